# Desktop integration, the manual page and the bash completion. The Debian package (debian/)
# holds what these rules and the others of the tree install, nothing besides.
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
