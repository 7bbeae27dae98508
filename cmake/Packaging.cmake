# What `cmake --install` puts under the prefix, and the two Debian packages CPack makes of it
# (`cpack -G DEB` in the build folder; setup/check-package makes, checks, installs and starts them):
#   games/revstand                                  the game                          revstand
#   share/man/man6/revstand.6.gz                    its manual page                   revstand
#   share/applications/io.brivanta.RevStand.desktop the menu entry                    revstand
#   share/icons/hicolor/<size>/apps/io.brivanta.RevStand.png  its icons          revstand
#   share/metainfo/io.brivanta.RevStand.metainfo.xml  what software centres show      revstand
#   share/revstand/assets/                          its pictures, sounds, settings.ini: the same
#                                                   on every architecture             revstand-data
#   share/doc/<package>/, share/lintian/overrides/<package>   each package's own papers, only in
#                                                   the packages
# The game finds its assets from its own folder (app/CMakeLists.txt), so the tree can live under
# any prefix.
set(REVSTAND_PACKAGE_RELEASE 1)
set(REVSTAND_PACKAGE_VERSION ${PROJECT_VERSION}-${REVSTAND_PACKAGE_RELEASE})

# The changelog's latest entry is this version's release: it must name the package's version, and
# its date is the release date the metadata and the manual page show.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian)
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog.Debian changelog)
list(GET changelog 0 latest_entry)
string(FIND "${latest_entry}" "revstand (${REVSTAND_PACKAGE_VERSION}) " at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "packaging/changelog.Debian: the latest entry is not revstand (${REVSTAND_PACKAGE_VERSION}): "
    "add one for this version")
endif()
list(FILTER changelog INCLUDE REGEX "^ -- ")
list(GET changelog 0 latest_signature)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(JOIN months "|" month_names)
if(NOT latest_signature MATCHES ">  [A-Z][a-z][a-z], ([0-9]+) (${month_names}) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog.Debian: no date in '${latest_signature}'")
endif()
set(day ${CMAKE_MATCH_1})
list(FIND months ${CMAKE_MATCH_2} month)
set(year ${CMAKE_MATCH_3})
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(REVSTAND_RELEASE_DATE ${year}-${month}-${day})

# Debian reads manual pages and changelogs compressed with gzip at its best, without a name or a
# time in the header, so that the same page makes the same package.
find_program(REVSTAND_GZIP gzip REQUIRED)
function(revstand_gzip source output)
  cmake_path(REMOVE_EXTENSION output LAST_ONLY OUTPUT_VARIABLE plain)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${REVSTAND_GZIP} -9nf ${plain}
    DEPENDS ${source} VERBATIM)
endfunction()
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/revstand.6.in ${packaging_out}/page/revstand.6 @ONLY)
revstand_gzip(${packaging_out}/page/revstand.6 ${packaging_out}/revstand.6.gz)
revstand_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog.Debian ${packaging_out}/changelog.Debian.gz)
add_custom_target(revstand_packaging ALL DEPENDS ${packaging_out}/revstand.6.gz ${packaging_out}/changelog.Debian.gz)

install(TARGETS revstand RUNTIME DESTINATION ${REVSTAND_INSTALL_GAMEDIR} COMPONENT game)
# CPack's strip leaves the compiler's notes (.comment, .note), which a stripped binary carries
# for nothing: dh_strip's two sections, removed the same way.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${REVSTAND_INSTALL_GAMEDIR}/revstand\" COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT game)
install(FILES ${packaging_out}/revstand.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(DIRECTORY ${REVSTAND_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${REVSTAND_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  COMPONENT game)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${REVSTAND_APP_ID}.metainfo.xml.in
  ${packaging_out}/${REVSTAND_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_out}/${REVSTAND_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(DIRECTORY ${REVSTAND_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/revstand/assets COMPONENT data)
# Debian's own papers, one set for each package (and what lintian is told of them); a plain
# install under a prefix goes without them.
set(components game data)
set(packages revstand revstand-data)
foreach(component package IN ZIP_LISTS components packages)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${packaging_out}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME ${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_PACKAGE_NAME revstand)
set(CPACK_PACKAGE_VENDOR Brivanta)
set(CPACK_PACKAGE_CONTACT "Brivanta <games@brivanta.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://brivanta.example/)
set(CPACK_PACKAGE_INSTALL_DIRECTORY revstand)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${REVSTAND_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Each package's summary is its description's first line, as CPack takes it when no summary of
# the whole project is set (that one would head both). Extended lines stay within 80 columns.
string(CONCAT CPACK_COMPONENT_GAME_DESCRIPTION
  "motorcycle engine game: rev the bikes on the stand\n"
  "Pick one of forty bikes in the garage, put it on the stand and hold the\n"
  "throttle: the engine climbs to the cut-off, the exhaust pops and throws\n"
  "flames, and held too long it blows. Revving earns the money for the next bike.")
string(CONCAT CPACK_COMPONENT_DATA_DESCRIPTION
  "motorcycle engine game: rev the bikes on the stand (data)\n"
  "The pictures, sounds and settings of Rev Stand, a game of motorcycle\n"
  "engines revved on a stand. The game itself is in the revstand package.")
set(CPACK_DEBIAN_GAME_PACKAGE_NAME revstand)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME revstand-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
# The game needs its data of the same version: the two are built together.
set(CPACK_COMPONENT_GAME_DEPENDS data)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# The libraries the game links are found by dpkg-shlibdeps (from dpkg-dev); the font is opened by
# its path at run time, and xdg-open only opens the outside pages.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
