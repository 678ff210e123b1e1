# Checks the .deb that dpkg-buildpackage made: the Depends that only dpkg-shlibdeps finds, its
# files, and, unpacked, the binary, the AppStream metadata and the desktop entry.
# cmake -D DEB=.../morvek_VERSION_ARCH.deb -D SCRATCH=DIR -P CheckPackage.cmake   (scripts/package)
set(app_id org.example.Morvek)
set(bindir games)
set(datadir share)
set(mandir share/man)
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/FileList.cmake)
get_filename_component(deb_name ${DEB} NAME)

# The explicit one, and the Qt libraries that only dpkg-shlibdeps adds (Debian 13 names Qt Core
# libqt6core6t64, after the 64-bit time_t transition).
run("dpkg-deb --field Depends" dpkg-deb --field ${DEB} Depends)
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
run("dpkg-deb --contents" dpkg-deb --contents ${DEB})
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
file(REMOVE_RECURSE ${SCRATCH})
set(root ${SCRATCH}/root)
file(MAKE_DIRECTORY ${root})
run("dpkg-deb --extract" dpkg-deb --extract ${DEB} ${root})
run("appstream-check --tree" ${CMAKE_CURRENT_LIST_DIR}/../../packaging/appstream-check --tree ${root})
message(STATUS "${output}")

# No compiler version strings, which the C runtime's own objects bring.
run("readelf -S" readelf -SW ${root}/usr/${bindir}/morvek)
if(output MATCHES " \\.comment ")
  message(FATAL_ERROR "usr/${bindir}/morvek has a .comment section:\n${output}")
endif()

# Neither validator looks for the icon or the program the entry names.
file(STRINGS ${root}/usr/${datadir}/applications/${app_id}.desktop entry_lines REGEX "^(Icon|Exec)=")
if(NOT entry_lines STREQUAL "Icon=${app_id};Exec=morvek")
  message(FATAL_ERROR "the desktop entry should name icon ${app_id} and run morvek: ${entry_lines}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
