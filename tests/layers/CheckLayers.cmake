# Fails unless rules/ includes only the standard library and itself, look/ only the standard
# library, rules/ and itself, form/ only the standard library, rules/, look/ and itself, and
# their libraries link nothing else: no Qt, no X11, no Win32.
# -D SOURCE_DIR, RULES_LINKS, LOOK_LINKS, FORM_LINKS, LOOK_TESTS_LINKS

# The C++20 standard library's headers, and the C library's in their C++ form.
cmake_minimum_required(VERSION 3.25)

set(standard_headers
  algorithm any array atomic barrier bit bitset charconv chrono compare complex concepts
  condition_variable coroutine deque exception execution expected filesystem format forward_list
  fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch
  limits list locale map memory memory_resource mutex new numbers numeric optional ostream queue
  random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span
  sstream stack stdexcept stop_token streambuf string string_view syncstream system_error thread
  tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant
  vector version
  cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg
  cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype)

set(failures "")
function(check_layer layer allowed_prefixes)
  set(found "")
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  if(NOT sources)
    string(APPEND found "\n${layer}/ has no sources")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "<([^>]+)>")
        if(NOT CMAKE_MATCH_1 IN_LIST standard_headers)
          string(APPEND found "\n${source}: <${CMAKE_MATCH_1}> is not the standard library's")
        endif()
      elseif(line MATCHES "\"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        set(known FALSE)
        foreach(prefix IN LISTS allowed_prefixes)
          string(FIND "${header}" "${prefix}" at)
          if(at EQUAL 0)
            set(known TRUE)
          endif()
        endforeach()
        if(NOT known)
          string(APPEND found "\n${source}: \"${header}\" is outside ${allowed_prefixes}")
        endif()
      else()
        string(APPEND found "\n${source}: cannot read '${line}'")
      endif()
    endforeach()
  endforeach()
  set(failures "${failures}${found}" PARENT_SCOPE)
endfunction()

function(check_links what links expected)
  if(NOT "${links}" STREQUAL "${expected}")
    set(failures "${failures}\n${what} links '${links}', expected '${expected}'" PARENT_SCOPE)
  endif()
endfunction()

check_layer(rules "rules/")
check_layer(look "rules/;look/")
check_layer(form "rules/;look/;form/")
check_links(rules "${RULES_LINKS}" "")
check_links(look "${LOOK_LINKS}" "rules")
check_links(form "${FORM_LINKS}" "look")
check_links(look_tests "${LOOK_TESTS_LINKS}" "look;GTest::gtest_main")

if(failures)
  message(FATAL_ERROR "The layers reach further than they may:${failures}")
endif()
message(STATUS "rules/, look/ and form/ include only the standard library and the layers below; they link nothing else")
