# cmake --install with a prefix of its own and a DESTDIR: exactly the expected files, all under
# DESTDIR, and nothing at the prefix itself.
# -D BUILD_DIR=... -D SCRATCH=... -D EXPECTED=Expected.cmake
include(${EXPECTED})
include(${CMAKE_CURRENT_LIST_DIR}/FileList.cmake)

set(prefix /nonexistent/morvek-install-check)
set(root ${SCRATCH}/root)
file(REMOVE_RECURSE ${SCRATCH})
if(EXISTS ${prefix})
  message(FATAL_ERROR "${prefix} exists already: an earlier install ignored DESTDIR")
endif()

run("cmake --install" ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
if(EXISTS ${prefix})
  message(FATAL_ERROR "the install wrote to ${prefix}: it ignored DESTDIR")
endif()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${root}${prefix} ${root}/*)
expect_files("${found}" "${installed_files}" "files installed under ${root}${prefix}")
run("the installed morvek is executable" test -x ${root}${prefix}/${bindir}/morvek)
file(REMOVE_RECURSE ${SCRATCH})
