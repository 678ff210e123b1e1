# Builds the .deb with CPack into a scratch directory and checks its control fields, its files,
# and, unpacked, the AppStream metadata and the desktop entry.
# -D BUILD_DIR=... -D SCRATCH=... -D EXPECTED=Expected.cmake -D CPACK=... -D DPKG_DEB=... -D APPSTREAM_CHECK=packaging/appstream-check
# -D READELF=...
include(${EXPECTED})
include(${CMAKE_CURRENT_LIST_DIR}/FileList.cmake)

file(REMOVE_RECURSE ${SCRATCH})
run("cpack" ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${SCRATCH}/out)
file(GLOB debs ${SCRATCH}/out/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${SCRATCH}/out, found: ${debs}")
endif()
get_filename_component(deb_name ${debs} NAME)
if(NOT deb_name MATCHES "^morvek_${version}_[a-z0-9]+\\.deb$")
  message(FATAL_ERROR "unexpected package file name ${deb_name}")
endif()

# field, then the value it must have
set(exact_fields
  Package morvek
  Version ${version}
  Section games
  Maintainer "Morvek 开发组 <morvek@example.org>")
while(exact_fields)
  list(POP_FRONT exact_fields field want)
  run("dpkg-deb --field ${field}" ${DPKG_DEB} --field ${debs} ${field})
  string(STRIP "${output}" got)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${field} is '${got}', expected '${want}'")
  endif()
endwhile()

# The explicit ones, and the Qt libraries that only dpkg-shlibdeps adds (Debian 13 names Qt Core
# libqt6core6t64, after the 64-bit time_t transition).
run("dpkg-deb --field Depends" ${DPKG_DEB} --field ${debs} Depends)
string(STRIP "${output}" depends)
string(REPLACE ", " ";" depends_list "${depends}")
foreach(want "^qt6-qpa-plugins$" "^libqt6widgets6( |$)" "^libqt6gui6( |$)" "^libqt6core6(t64)?( |$)" "^libc6( |$)")
  set(matches ${depends_list})
  list(FILTER matches INCLUDE REGEX "${want}")
  if(NOT matches)
    message(FATAL_ERROR "Depends has nothing matching ${want}: ${depends}")
  endif()
endforeach()
# The program carries its own font, so it needs none installed.
if(depends MATCHES "fonts-")
  message(FATAL_ERROR "Depends names a font package: ${depends}")
endif()

# Regular files only; e.g. "-rwxr-xr-x root/root 81264 2026-12-18 10:52 ./usr/games/morvek".
run("dpkg-deb --contents" ${DPKG_DEB} --contents ${debs})
string(REPLACE "\n" ";" lines "${output}")
set(found)
foreach(line IN LISTS lines)
  if(line MATCHES "^-[^ ]+ +[^ ]+ .* \\./(.+)$")
    list(APPEND found ${CMAKE_MATCH_1})
  endif()
endforeach()
list(TRANSFORM installed_files PREPEND usr/ OUTPUT_VARIABLE expected_files)
expect_files("${found}" "${expected_files}" "files in ${deb_name}")
if(NOT output MATCHES "\n-rwxr-xr-x root/root [^\n]* \\./usr/${bindir}/morvek\n")
  message(FATAL_ERROR "usr/${bindir}/morvek is not an executable owned by root:\n${output}")
endif()

# validate-tree reads the metainfo and checks that its launchable desktop entry is there.
set(root ${SCRATCH}/root)
run("dpkg-deb --extract" ${DPKG_DEB} --extract ${debs} ${root})
run("appstream-check --tree" ${APPSTREAM_CHECK} --tree ${root})
message(STATUS "${output}")

# The strip leaves the compilers' version strings; the install rule takes them out.
run("readelf -S" ${READELF} -SW ${root}/usr/${bindir}/morvek)
if(output MATCHES " \\.comment ")
  message(FATAL_ERROR "usr/${bindir}/morvek has a .comment section:\n${output}")
endif()

# Neither validator looks for the icon or the program the entry names.
file(STRINGS ${root}/usr/${datadir}/applications/${app_id}.desktop entry_lines REGEX "^(Icon|Exec)=")
if(NOT entry_lines STREQUAL "Icon=${app_id};Exec=morvek")
  message(FATAL_ERROR "the desktop entry should name icon ${app_id} and run morvek: ${entry_lines}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
