# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it
# (`cpack -G DEB` in the build folder; setup/check-package builds, installs and starts it):
#   bin/revstand                                        the game
#   share/revstand/assets/                              its pictures, sounds and settings.ini
#   share/applications/io.brivanta.RevStand.desktop     the menu entry
#   share/icons/hicolor/<size>/apps/io.brivanta.RevStand.png   the icons the art generator draws
#   share/metainfo/io.brivanta.RevStand.metainfo.xml    what software centres show
# The game finds its assets from its own folder (app/CMakeLists.txt), so the tree can live under
# any prefix.
set(REVSTAND_APP_ID io.brivanta.RevStand)
# The date of this version's release, for the metadata: change it with the project's version.
set(REVSTAND_RELEASE_DATE 2026-12-24)

install(DIRECTORY ${REVSTAND_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/revstand/assets)
install(DIRECTORY ${REVSTAND_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${REVSTAND_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${REVSTAND_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${REVSTAND_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${REVSTAND_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME revstand)
set(CPACK_PACKAGE_VENDOR Brivanta)
set(CPACK_PACKAGE_CONTACT "Brivanta <games@brivanta.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "motorcycle engine game: rev the bikes on the stand")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Pick one of forty bikes in the garage, put it on the stand and hold the throttle: the engine\n"
  "climbs to the cut-off, the exhaust pops and throws flames, and held too long it blows.\n"
  "Revving earns the money for the next bike.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://brivanta.example/)
set(CPACK_PACKAGE_INSTALL_DIRECTORY revstand)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the game links are found by dpkg-shlibdeps (from dpkg-dev); the font is opened by
# its path at run time, and xdg-open only opens the outside pages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
