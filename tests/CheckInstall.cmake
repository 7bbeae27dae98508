# Installs the build under a fresh prefix and checks what a desktop needs of it: every file in its
# place, each icon the size its folder says, the menu entry and the metadata valid, and the
# installed game starting from there, far from the build's asset folder, and finding its own.
# setup/check-package does the same with the Debian package, as root; this needs neither.
# Usage: cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder to be> -P CheckInstall.cmake
set(app_id io.brivanta.RevStand)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET ERROR_VARIABLE install_errors RESULT_VARIABLE install_failed)
if(install_failed)
  message(FATAL_ERROR "install: cmake --install failed: ${install_errors}")
endif()

set(missing "")
foreach(file games/revstand share/man/man6/revstand.6.gz share/revstand/assets/settings.ini
             share/revstand/assets/icon.png
             share/applications/${app_id}.desktop share/metainfo/${app_id}.metainfo.xml)
  if(NOT EXISTS ${PREFIX}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
if(NOT IS_DIRECTORY ${PREFIX}/share/revstand/assets/sprites OR NOT IS_DIRECTORY ${PREFIX}/share/revstand/assets/sounds)
  list(APPEND missing "share/revstand/assets/{sprites,sounds}")
endif()
if(missing)
  message(FATAL_ERROR "install: not installed under ${PREFIX}: ${missing}")
endif()

# A PNG's width and height are the two big-endian words at bytes 16 to 23.
foreach(size 16 32 48 64 128 256 512)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "install: no ${size} px icon (${icon})")
  endif()
  file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width_hex)
  string(SUBSTRING ${header} 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "install: ${icon} is ${width}x${height}, not ${size}x${size}")
  endif()
endforeach()

find_program(desktop_file_validate desktop-file-validate REQUIRED)
find_program(appstreamcli appstreamcli REQUIRED)
execute_process(COMMAND ${desktop_file_validate} ${PREFIX}/share/applications/${app_id}.desktop
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE refused)
if(refused)
  message(FATAL_ERROR "install: desktop-file-validate refuses the menu entry: ${said}")
endif()
execute_process(COMMAND ${appstreamcli} validate --no-net ${PREFIX}/share/metainfo/${app_id}.metainfo.xml
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE refused)
if(refused)
  message(FATAL_ERROR "install: appstreamcli refuses the metadata: ${said}")
endif()

# The installed game with no settings named: it reads settings.ini from the asset folder it finds,
# and without one it refuses to start.
file(WRITE ${PREFIX}/check.script "frames 2\nstate ${PREFIX}/state.json\nquit\n")
execute_process(COMMAND ${PREFIX}/games/revstand --headless --quiet --data-dir ${PREFIX}/data --script ${PREFIX}/check.script
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${PREFIX}/state.json)
  message(FATAL_ERROR "install: the installed game did not start (status ${status}): ${said}")
endif()
file(REMOVE_RECURSE ${PREFIX})
