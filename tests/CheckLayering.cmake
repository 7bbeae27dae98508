# Fails when a source includes across the layers. The include folders already keep game code
# (Assets/) from finding the engine's and the backends' own headers; this check covers what
# folders cannot stop: headers of the backends' libraries found in the system's folders, paths
# that climb out with "..", absolute paths. The engine core and the save codec need only the
# standard library, the platform interface and themselves; the program (app/) reaches the system's
# libraries only through the backends, but for its entry points.
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckLayering.cmake (the tree may be a probe's).
set(violations "")

# check_folder(FOLDER PATTERN WHY [FILE...]): the files named after WHY are left out.
function(check_folder folder pattern why)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(spared ${ARGN})
    list(REMOVE_ITEM sources ${SOURCE_DIR}/${folder}/${spared})
  endforeach()
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "${pattern}")
    foreach(line ${lines})
      file(RELATIVE_PATH rel ${SOURCE_DIR} ${source})
      list(APPEND violations "${rel}: ${line}  (${why})")
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

set(include "^[ \t]*#[ \t]*include[ \t]*[<\"]")
set(backend_headers "${include}(SDL|AL/|al\\.h|alc\\.h|cairo|sndfile|emscripten|GLES|stb_|dlfcn|alsa/)")
set(climbing "${include}([^\">]*/)?\\.\\.(/|[\">])")
set(absolute "${include}/")
foreach(folder Assets platform/core platform/savecodec)
  check_folder(${folder} "${climbing}" "includes name their folder from the top, without \"..\"")
  check_folder(${folder} "${absolute}" "includes name their folder from the top, not from /")
endforeach()
check_folder(Assets "${backend_headers}" "game code calls only platform/*.h")
check_folder(Assets "${include}platform/(core|savecodec|sdl|openal|ads|posix|web)/" "game code calls only platform/*.h")
check_folder(platform/core "${backend_headers}" "the core needs only the standard library")
check_folder(platform/core "${include}platform/(savecodec|sdl|openal|ads|posix|web)/" "the core stands on no other module")
check_folder(platform/savecodec "${backend_headers}" "the save codec needs only the standard library")
check_folder(platform/savecodec "${include}platform/(core|sdl|openal|ads|posix|web)/" "the save codec stands on no other module")
check_folder(app "${backend_headers}" "the program calls the system's libraries through platform/" main.cpp WebMain.cpp)

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "layering broken:\n  ${text}")
endif()
message(STATUS "layering: ok")
