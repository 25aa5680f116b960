# Installing on Linux: `cmake --install` lays the program out in the standard folders (GNUInstallDirs) and CPack
# makes a Debian package of the same tree (tools/linux/package.sh).
include(GNUInstallDirs)
set(LINUX_DIR ${CMAKE_SOURCE_DIR}/tools/linux)
set(LINUX_OUT ${CMAKE_BINARY_DIR}/linux)

# The icon at 48, 128 and 256 pixels, drawn by the asset kit.
add_custom_command(
  OUTPUT ${LINUX_OUT}/icons/256x256/apps/tolven2.png
  COMMAND assetgen --icons ${LINUX_OUT}/icons
  DEPENDS assetgen
  COMMENT "Drawing the program's icons")
# The version goes into the metainfo, the man page and the changelog; the man page and the changelog are stored
# compressed, without a time stamp, as Debian keeps them.
configure_file(${LINUX_DIR}/tolven2.metainfo.xml ${LINUX_OUT}/tolven2.metainfo.xml @ONLY)
configure_file(${LINUX_DIR}/tolven2.6 ${LINUX_OUT}/tolven2.6 @ONLY)
configure_file(${LINUX_DIR}/changelog ${LINUX_OUT}/changelog @ONLY)
add_custom_command(
  OUTPUT ${LINUX_OUT}/tolven2.6.gz ${LINUX_OUT}/changelog.gz
  COMMAND gzip -9nkf ${LINUX_OUT}/tolven2.6 ${LINUX_OUT}/changelog
  DEPENDS ${LINUX_OUT}/tolven2.6 ${LINUX_OUT}/changelog)
add_custom_target(linuxfiles ALL
  DEPENDS ${LINUX_OUT}/icons/256x256/apps/tolven2.png ${LINUX_OUT}/tolven2.6.gz ${LINUX_OUT}/changelog.gz)

install(TARGETS tolven2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${GAME_DIR}/GDF ${GAME_DIR}/SE DESTINATION ${CMAKE_INSTALL_DATADIR}/tolven2)
install(FILES ${LINUX_DIR}/tolven2.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${LINUX_OUT}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${LINUX_OUT}/tolven2.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${LINUX_OUT}/tolven2.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${LINUX_DIR}/copyright ${LINUX_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package. Its runtime dependencies are those dpkg-shlibdeps finds in the program, the FFmpeg libraries
# it opens itself when the first movie plays (by the major versions it was built against), and the font.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolven2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The TOLVEN2 developers <tolven2@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mouse-driven game of quiet contests on a commuter train")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The trial edition of a 2D game set on a commuter train: the opening, the
title and settings screens, and a ten-lesson tutorial that drives the real
mechanics (walking through a car, picking up items, changing cars,
turn-based encounters, levels, items and a save-slot screen).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${LINUX_DIR}/debian_layout.cmake)
set(ffmpeg_packages "")
foreach(library avformat avcodec avutil swscale swresample)
  string(REGEX MATCH "^[0-9]+" major "${FFMPEG_lib${library}_VERSION}")
  list(APPEND ffmpeg_packages "lib${library}${major}")
endforeach()
list(JOIN ffmpeg_packages ", " ffmpeg_packages)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${ffmpeg_packages}, fonts-ipafont-gothic")
include(CPack)
