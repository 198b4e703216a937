# Desktop integration, the manual page, the bash completion and the Debian package
# (cpack -G DEB).
install(FILES ${PROJECT_SOURCE_DIR}/resources/tendrilo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tendrilo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Compressed, as Debian keeps its manual pages (-n: the same bytes on every build).
set(man_page ${PROJECT_BINARY_DIR}/man/tendrilo.1)
add_custom_command(
    OUTPUT ${man_page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/tendrilo.1 ${man_page}
    COMMAND gzip -9 -n -f ${man_page}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/tendrilo.1
    VERBATIM)
add_custom_target(tendrilo_man_page ALL DEPENDS ${man_page}.gz)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Where bash-completion loads a command's completion from when the command is first completed.
install(FILES ${PROJECT_SOURCE_DIR}/resources/tendrilo-completion.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tendrilo)

set(CPACK_PACKAGE_NAME tendrilo)
set(CPACK_PACKAGE_VENDOR "Tendrilo")
set(CPACK_PACKAGE_CONTACT "Tendrilo developers <tendrilo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Helper for players of an online farming game")
set(CPACK_PACKAGE_DESCRIPTION
    "Harvest forecasts, steal-time calculations, a steal order list with an alarm and export to a workbook, and a friend list.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Plugins that Qt loads at run time do not show up in the binary's own links: the SQLite driver
# is named here. The rest come with libraries that the program or its sound module link, which
# dpkg-shlibdeps finds: the xcb and offscreen platforms with libqt6gui6, the sound backends with
# libqt6multimedia6, the SVG image and icon engines with libqt6svg6. The windows are Chinese
# throughout, so they want a CJK font; Wayland sessions get a native window with qt6-wayland
# and XWayland without it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-wqy-microhei, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
# A source package holds the sources, not the build trees beside them.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
