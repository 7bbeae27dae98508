# Writes probe files into a scratch tree shaped like the repository's (WORK_DIR/Assets/Scripts,
# platform/core and its parts, app), compiles them with the game's own include folders
# (GAME_INCLUDES, "|"-separated) and runs the layering check (CHECK) on the tree. Fails when a
# probe that must be refused is let through.
string(REPLACE "|" ";" game_includes "${GAME_INCLUDES}")
set(include_flags "")
foreach(dir ${game_includes})
  list(APPEND include_flags "-I${dir}")
endforeach()
set(scripts ${WORK_DIR}/Assets/Scripts)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${scripts})
set(failures "")

# Compiles a probe holding the one include line; `outcome` is "built" or the compiler's message.
function(compile_probe name line outcome)
  file(WRITE ${scripts}/${name}.cpp "${line}\n")
  execute_process(
    COMMAND ${COMPILER} -std=c++${STANDARD} -fsyntax-only ${include_flags} ${scripts}/${name}.cpp
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    set(${outcome} "${out}" PARENT_SCOPE)
  else()
    set(${outcome} "built" PARENT_SCOPE)
  endif()
endfunction()

# The control: game code that includes the platform interface and the game builds, so the
# refusals below come from the folders and not from a broken command.
compile_probe(Allowed "#include \"platform/engine.h\"\n#include \"platform/saverecord.h\"\n#include \"Assets/Scripts/Game.h\"" outcome)
if(NOT outcome STREQUAL "built")
  list(APPEND failures "the game's own and the platform headers do not build:\n${outcome}")
endif()

# The engine's and the backends' own headers, and the program's: not found from game code.
set(private_headers
  platform/core/Engine.h platform/core/audio/AudioMixer.h platform/core/ui/UiTree.h platform/core/draw/DrawList.h
  platform/savecodec/NrbfReader.h
  platform/sdl/GameWindow.h platform/openal/OpenAlMixer.h platform/ads/HouseAdNetwork.h
  platform/posix/UrlOpener.h app/GameBoot.h)
set(index 0)
foreach(header ${private_headers})
  math(EXPR index "${index} + 1")
  compile_probe(Private${index} "#include \"${header}\"" outcome)
  if(outcome STREQUAL "built")
    list(APPEND failures "game code builds with #include \"${header}\"")
  elseif(NOT outcome MATCHES "${header}: No such file")
    list(APPEND failures "#include \"${header}\" fails for another reason than a missing file:\n${outcome}")
  endif()
endforeach()
file(REMOVE_RECURSE ${scripts})
file(MAKE_DIRECTORY ${scripts})

# What folders cannot stop: the check refuses each of these, naming the probe.
set(checked_lines
  "#include <SDL2/SDL.h>" "#include <SDL.h>" "#include <AL/al.h>" "#include <AL/alc.h>"
  "#include <cairo/cairo.h>" "#include <sndfile.h>" "#include \"../../platform/core/Engine.h\"")
set(index 0)
foreach(line ${checked_lines})
  math(EXPR index "${index} + 1")
  file(WRITE ${scripts}/Checked${index}.cpp "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT failed OR NOT out MATCHES "Assets/Scripts/Checked${index}.cpp")
    list(APPEND failures "the layering check lets through: ${line}\n${out}")
  endif()
  file(REMOVE ${scripts}/Checked${index}.cpp)
endforeach()

# The parts of the core: each reaches only the parts below it ("part|line"; core is the engine
# proper, platform/core itself). The ones it may reach pass, and every other is refused.
set(reaches_allowed
  "core|#include \"platform/core/scene/Scheduler.h\"" "core|#include \"platform/core/ui/PointerRouter.h\""
  "core|#include \"platform/core/draw/SpriteLibrary.h\"" "core|#include \"platform/core/audio/AudioMixer.h\""
  "ui|#include \"platform/core/scene/SceneHost.h\"" "draw|#include \"platform/core/ui/UiTree.h\"")
set(reaches_refused
  "scene|#include \"platform/core/Engine.h\"" "scene|#include \"platform/core/ui/UiTree.h\""
  "ui|#include \"platform/core/Engine.h\"" "ui|#include \"platform/core/draw/DrawList.h\""
  "draw|#include \"platform/core/Engine.h\"" "draw|#include \"platform/core/scene/SceneHost.h\""
  "draw|#include \"platform/core/audio/AudioMixer.h\"" "audio|#include \"platform/core/ui/UiTree.h\""
  "audio|#include <platform/core/scene/Scheduler.h>")
# Writes the probe of one "part|line" entry; `probe` is its path from WORK_DIR.
function(write_part_probe entry probe)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} part)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${entry}" ${after} -1 line)
  set(folder platform/core/${part})
  if(part STREQUAL "core")
    set(folder platform/core)
  endif()
  file(WRITE ${WORK_DIR}/${folder}/Probe.cpp "${line}\n")
  set(${probe} ${folder}/Probe.cpp PARENT_SCOPE)
endfunction()
foreach(entry ${reaches_allowed})
  write_part_probe("${entry}" probe)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    list(APPEND failures "the layering check refuses what the core's parts may include: ${entry}\n${out}")
  endif()
  file(REMOVE ${WORK_DIR}/${probe})
endforeach()
foreach(entry ${reaches_refused})
  write_part_probe("${entry}" probe)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT failed OR NOT out MATCHES "${probe}")
    list(APPEND failures "the layering check lets a part of the core through: ${entry}\n${out}")
  endif()
  file(REMOVE ${WORK_DIR}/${probe})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR}/platform/core/sound)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT failed OR NOT out MATCHES "platform/core/sound/")
  list(APPEND failures "the layering check lets through a part of the core it has no rule for\n${out}")
endif()
file(REMOVE_RECURSE ${WORK_DIR}/platform)

# The program's sources likewise, but for its entry points, which start the platform itself.
set(program ${WORK_DIR}/app)
file(MAKE_DIRECTORY ${program})
foreach(line "#include <SDL.h>" "#include <AL/al.h>" "#include <emscripten/html5.h>" "#include <dlfcn.h>")
  file(WRITE ${program}/Checked.cpp "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT failed OR NOT out MATCHES "app/Checked.cpp")
    list(APPEND failures "the layering check lets the program through: ${line}\n${out}")
  endif()
endforeach()
file(REMOVE ${program}/Checked.cpp)
file(WRITE ${program}/WebMain.cpp "#include <emscripten.h>\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  list(APPEND failures "the layering check refuses the browser's entry point:\n${out}")
endif()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "layering probes: refused as they should be")
