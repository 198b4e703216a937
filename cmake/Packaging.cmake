# Desktop integration, the manual page, the bash completion and the Debian package
# (cpack -G DEB).
install(FILES ${PROJECT_SOURCE_DIR}/resources/tendrilo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tendrilo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# With the folders this build installs to, compressed, as Debian keeps its manual pages (-n: the
# same bytes on every build).
set(TENDRILO_MODULE_FOLDER ${CMAKE_INSTALL_PREFIX}/${TENDRILO_MODULE_INSTALL_DIR})
set(TENDRILO_DATA_FOLDER ${CMAKE_INSTALL_FULL_DATADIR}/tendrilo)
# The English page, and the Chinese one that `man -L zh_CN tendrilo` finds.
set(man_pages)
foreach(language en zh_CN)
    if(language STREQUAL en)
        set(man_source ${PROJECT_SOURCE_DIR}/resources/tendrilo.1.in)
        set(man_folder man1)
    else()
        set(man_source ${PROJECT_SOURCE_DIR}/resources/tendrilo.${language}.1.in)
        set(man_folder ${language}/man1)
    endif()
    set(man_page ${PROJECT_BINARY_DIR}/man/${man_folder}/tendrilo.1)
    configure_file(${man_source} ${PROJECT_BINARY_DIR}/man-source/${man_folder}/tendrilo.1 @ONLY)
    add_custom_command(
        OUTPUT ${man_page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man/${man_folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/man-source/${man_folder}/tendrilo.1
                ${man_page}
        COMMAND gzip -9 -n -f ${man_page}
        DEPENDS ${PROJECT_BINARY_DIR}/man-source/${man_folder}/tendrilo.1
        VERBATIM)
    list(APPEND man_pages ${man_page}.gz)
    install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${man_folder})
endforeach()
add_custom_target(tendrilo_man_page ALL DEPENDS ${man_pages})
# Where bash-completion loads a command's completion from when the command is first completed.
install(FILES ${PROJECT_SOURCE_DIR}/resources/tendrilo-completion.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tendrilo)

# Software centres list the program from its AppStream description.
install(FILES ${PROJECT_SOURCE_DIR}/resources/example.tendrilo.Tendrilo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Bitmap icons beside the scalable one, for the menus and software centres that want them.
set(icon_sizes 48 128 256)
set(icon_dir ${PROJECT_BINARY_DIR}/icons)
set(icon_pictures)
foreach(size ${icon_sizes})
    list(APPEND icon_pictures ${icon_dir}/${size}x${size}/tendrilo.png)
    install(FILES ${icon_dir}/${size}x${size}/tendrilo.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(
    OUTPUT ${icon_pictures}
    COMMAND tendrilo_icons ${PROJECT_SOURCE_DIR}/resources/icons/tendrilo.svg ${icon_dir}
            ${icon_sizes}
    DEPENDS tendrilo_icons ${PROJECT_SOURCE_DIR}/resources/icons/tendrilo.svg
    VERBATIM)
add_custom_target(tendrilo_png_icons ALL DEPENDS ${icon_pictures})

# Debian's copyright file: the program's licence and, in full, the fonts' licence.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tendrilo)
file(READ ${PROJECT_SOURCE_DIR}/resources/fonts/LICENSE font_licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/fonts/LICENSE)
string(REGEX REPLACE "^.*(SIL OPEN FONT LICENSE)" "\\1" OFL_TEXT "${font_licence}")
string(REGEX REPLACE "\n+$" "" OFL_TEXT "${OFL_TEXT}")
string(REGEX REPLACE "\n\n" "\n.\n" OFL_TEXT "${OFL_TEXT}")
string(REGEX REPLACE "\n" "\n " OFL_TEXT " ${OFL_TEXT}")
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright.in
               ${PROJECT_BINARY_DIR}/debian/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright DESTINATION ${doc_dir})
# The changelog compressed, as Debian keeps it (-n: the same bytes on every build).
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/resources/debian/changelog >
            ${PROJECT_BINARY_DIR}/debian/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/debian/changelog
    VERBATIM)
add_custom_target(tendrilo_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz DESTINATION ${doc_dir})

set(CPACK_PACKAGE_NAME tendrilo)
set(CPACK_PACKAGE_VENDOR "Tendrilo")
set(CPACK_PACKAGE_CONTACT "Tendrilo developers <maintainers@tendrilo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Helper for players of an online farming game")
set(CPACK_PACKAGE_DESCRIPTION
    "Harvest forecasts and steal-time calculations from built-in growth tables,\n"
    "a steal order list with an alarm and export to a workbook, and a friend\n"
    "list. It speaks English and Chinese, following the language of the desktop.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tendrilo.example/")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The prefix compiled into the program (see the top CMakeLists.txt).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Plugins that Qt loads at run time do not show up in the binary's own links: the SQLite driver
# is named here. The rest come with libraries that the program or its sound module link, which
# dpkg-shlibdeps finds: the xcb and offscreen platforms with libqt6gui6, the audio output (over
# PulseAudio) with libqt6multimedia6, the decoders of .wav, .ogg, .flac and .mp3 with libsndfile1,
# which the sound module links, the SVG image and icon engines with libqt6svg6. The windows speak
# Chinese unless the desktop asks for English, so they want a CJK font, and an emoji font for the
# characters players put in their tags; Qt's own dialogs speak Chinese with Qt's translations; Wayland sessions get a native
# window with qt6-wayland and XWayland without it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-cjk | fonts-wqy-microhei, fonts-noto-color-emoji, qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion")
# A source package holds the sources, not the build trees beside them.
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
