# Fails when a source includes across the layers. The include folders already keep game code
# (Assets/) from finding the engine's and the backends' own headers; this check covers what
# folders cannot stop: headers of the backends' libraries found in the system's folders, paths
# that climb out with "..", absolute paths. The engine core and the save codec need only the
# standard library, the platform interface and themselves; the program (app/) reaches the system's
# libraries only through the backends, but for its entry points. Within the core, the engine proper
# (platform/core itself) stands on the scene's objects (scene/), the interface (ui/), drawing
# (draw/) and sound (audio/); drawing on the interface, and the interface on the scene.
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

# check_core_part(PART WHY [REACHED...]): the core's part (core for the engine proper, the files of
# platform/core itself) includes of the core only itself and the parts it may reach.
set(core_parts core scene ui draw audio)
function(check_core_part part why)
  set(folder platform/core)
  if(NOT part STREQUAL "core")
    set(folder platform/core/${part})
  endif()
  file(GLOB sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "${include}platform/core/")
    foreach(line ${lines})
      set(reached core)
      if(line MATCHES "platform/core/([^/\">]+)/")
        set(reached ${CMAKE_MATCH_1})
      endif()
      list(FIND ARGN ${reached} allowed)
      if(NOT reached STREQUAL part AND allowed EQUAL -1)
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${source})
        list(APPEND violations "${rel}: ${line}  (${why})")
      endif()
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()
check_core_part(core "the engine proper stands on the other parts" scene ui draw audio)
check_core_part(scene "the scene stands on no other part of the core: it asks the engine through SceneHost.h")
check_core_part(ui "the interface stands on the scene alone" scene)
check_core_part(draw "drawing stands on the interface alone" ui)
check_core_part(audio "sound stands on no other part of the core")
# A part the rules above do not name would be checked by none of them.
file(GLOB core_entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/platform/core ${SOURCE_DIR}/platform/core/*)
foreach(entry ${core_entries})
  list(FIND core_parts ${entry} known)
  if(IS_DIRECTORY ${SOURCE_DIR}/platform/core/${entry} AND known EQUAL -1)
    list(APPEND violations "platform/core/${entry}/  (a part of the core with no rule here)")
  endif()
endforeach()

check_folder(app "${backend_headers}" "the program calls the system's libraries through platform/" main.cpp WebMain.cpp)

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "layering broken:\n  ${text}")
endif()
message(STATUS "layering: ok")
