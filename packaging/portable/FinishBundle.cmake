# The last install step of the portable archive: strips the bundled libraries and the plugin
# (the dependency set is copied as found) and puts the Debian copyright file of the package
# each one came from under licences/.
# file(INSTALL) puts DESTDIR in front of the prefix itself; everything else needs it spelt out.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB bundled LIST_DIRECTORIES false
  "${root}/${MORVEK_LIB_DIR}/*.so*" "${root}/${MORVEK_PLUGIN_DIR}/*/*.so")

find_program(dpkg_query dpkg-query)
set(packages)
foreach(file IN LISTS bundled)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  execute_process(COMMAND "${MORVEK_STRIP}" --strip-unneeded "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not strip ${file}")
  endif()
  if(dpkg_query)
    # The bundle's folder is the system's: lib/ for x86_64-linux-gnu/, plugins/ for qt6/plugins/.
    file(RELATIVE_PATH name "${root}" "${file}")
    string(REGEX REPLACE "^${MORVEK_LIB_DIR}/" "x86_64-linux-gnu/" name "${name}")
    string(REGEX REPLACE "^${MORVEK_PLUGIN_DIR}/" "qt6/plugins/" name "${name}")
    execute_process(COMMAND "${dpkg_query}" --search "*/${name}"
      OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET)
    # "libfoo1:amd64: /usr/lib/x86_64-linux-gnu/libfoo.so.1.2"
    if(NOT failed AND owner MATCHES "^([^:,]+)")
      list(APPEND packages "${CMAKE_MATCH_1}")
    endif()
  endif()
endforeach()

if(NOT dpkg_query)
  message(WARNING "dpkg-query not found: the archive carries no licences of its libraries")
endif()
list(REMOVE_DUPLICATES packages)
foreach(package IN LISTS packages)
  set(copyright "/usr/share/doc/${package}/copyright")
  if(NOT EXISTS "${copyright}")
    message(FATAL_ERROR "${package} is bundled but has no ${copyright}")
  endif()
  # Packages of one source share a copyright file: the later ones link to the first.
  file(SHA256 "${copyright}" sum)
  if(DEFINED first_with_${sum})
    file(CREATE_LINK "${first_with_${sum}}" "${root}/licences/${package}" SYMBOLIC)
  else()
    file(INSTALL "${copyright}" DESTINATION "${CMAKE_INSTALL_PREFIX}/licences" RENAME "${package}")
    set(first_with_${sum} "${package}")
  endif()
endforeach()
