# Fails when a source includes across the layers: game code (Assets/) may include only the
# platform interface headers, and the engine core only the standard library and itself.
set(violations "")

function(check_folder folder pattern why)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "${pattern}")
    foreach(line ${lines})
      file(RELATIVE_PATH rel ${SOURCE_DIR} ${source})
      list(APPEND violations "${rel}: ${line}  (${why})")
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

set(backend_headers "#include *[<\"](SDL|AL/|al\\.h|alc\\.h|cairo|sndfile)")
check_folder(Assets "${backend_headers}" "game code calls only platform/*.h")
check_folder(Assets "#include *\"platform/(core|sdl|openal|ads)/" "game code calls only platform/*.h")
check_folder(platform/core "${backend_headers}" "the core needs only the standard library")

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "layering broken:\n  ${text}")
endif()
message(STATUS "layering: ok")
