# Fails when a C++ source is not laid out as .clang-format says, naming the files. The layout
# differs between clang-format versions, so only major version 14 (Debian 12's clang-format
# package, which setup/install-deps installs) is accepted; a missing one is an error too.
# Usage: cmake -DSOURCE_DIR=<repository> -P CheckFormat.cmake
set(wanted_major 14)

find_program(clang_format NAMES clang-format-${wanted_major} clang-format)
if(NOT clang_format)
  message(FATAL_ERROR "format: clang-format is not installed; setup/install-deps installs it "
                      "(Debian package clang-format, version ${wanted_major})")
endif()
execute_process(COMMAND ${clang_format} --version OUTPUT_VARIABLE version_text
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version_text MATCHES "clang-format version ([0-9]+)\\.")
  message(FATAL_ERROR "format: cannot read the version of ${clang_format}: '${version_text}'")
endif()
if(NOT CMAKE_MATCH_1 EQUAL wanted_major)
  message(FATAL_ERROR "format: ${clang_format} is version ${CMAKE_MATCH_1} ('${version_text}'); the "
                      "layout is settled by version ${wanted_major}, and other versions lay out the same "
                      "file differently. Install Debian's clang-format ${wanted_major} (setup/install-deps).")
endif()

# The sources git knows: build folders and their generated headers are not the project's text. A
# tree that is no git checkout (an unpacked archive) has every C++ file outside its build folders,
# which are the folders that hold a CMakeCache.txt.
execute_process(COMMAND git ls-files -- "*.cpp" "*.h"
                WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE listed RESULT_VARIABLE git_failed
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT git_failed)
  string(REPLACE "\n" ";" sources "${listed}")
else()
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
  file(GLOB_RECURSE caches RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/CMakeCache.txt)
  foreach(cache ${caches})
    get_filename_component(build_dir ${cache} DIRECTORY)
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" build_dir_pattern "${build_dir}")
    list(FILTER sources EXCLUDE REGEX "^${build_dir_pattern}/")
  endforeach()
  message(STATUS "format: no git checkout here; checking the C++ files outside the build folders")
endif()

execute_process(COMMAND ${clang_format} --dry-run --Werror --style=file ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE failed ERROR_VARIABLE report)
if(failed)
  # One line per misplaced span; name each file once.
  string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" spans "${report}")
  set(files "")
  foreach(span ${spans})
    string(REGEX REPLACE ":[0-9]+:[0-9]+: error: .*" "" file "${span}")
    list(APPEND files ${file})
  endforeach()
  list(REMOVE_DUPLICATES files)
  if(NOT files)
    message(FATAL_ERROR "format: clang-format failed:\n${report}")
  endif()
  list(LENGTH files count)
  list(JOIN files "\n  " text)
  if(count LESS_EQUAL 10)
    list(JOIN files " " args)
  else()
    set(args "$(git ls-files '*.cpp' '*.h')")
  endif()
  message(FATAL_ERROR "format: ${count} file(s) not laid out as .clang-format says:\n  ${text}\n"
                      "Lay them out, from the repository's root: clang-format -i ${args}")
endif()
list(LENGTH sources count)
message(STATUS "format: ok (${count} files, ${version_text})")
