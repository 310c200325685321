# Install rules and the Debian package. `cmake --install` puts the program and
# v3tool into bin/, and with them what a desktop needs: the menu entry, the
# AppStream metadata, the icon (PNG sizes and SVG, drawn by tools/gfx at build
# time), the German manual pages and v3tool's bash completion. `cpack -G DEB`
# packs the same files; the libraries the package depends on are found from
# the binaries by dpkg-shlibdeps (dpkg-dev).
include(GNUInstallDirs)

set(V3_PACKAGE_NAME voltaro3-editor)
set(V3_APP_ID de.voltaro3.Dateneditor)
set(V3_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(V3_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)
# The web address of the screenshot the software centres show; the picture is
# docs/hauptfenster.png of the repository, published where the project is.
set(V3_SCREENSHOT_URL "https://voltaro3.example.org/hauptfenster.png" CACHE STRING
    "Web address of the main window's screenshot in the AppStream metadata")

install(TARGETS v3tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET voltaro3-editor)
  install(TARGETS voltaro3-editor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${V3_PACKAGING_DIR}/${V3_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${V3_PACKAGING_DIR}/${V3_APP_ID}.metainfo.xml.in ${V3_PACKAGING_OUT}/${V3_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${V3_PACKAGING_OUT}/${V3_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # Drawn with the program's pictures (tools/gfx/gfx.cmake).
  install(DIRECTORY ${PROJECT_BINARY_DIR}/src/pictures/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

# Manual pages and the changelog, compressed as Debian ships them (gzip -9n:
# no name, no time stamp, the same bytes on every build).
set(V3_COMPRESSED)
function(v3_gzip source target)
  configure_file(${source} ${V3_PACKAGING_OUT}/${target} @ONLY)
  add_custom_command(OUTPUT ${V3_PACKAGING_OUT}/${target}.gz
    COMMAND gzip -9nf -k ${V3_PACKAGING_OUT}/${target}
    DEPENDS ${V3_PACKAGING_OUT}/${target} VERBATIM)
  set(V3_COMPRESSED ${V3_COMPRESSED} ${V3_PACKAGING_OUT}/${target}.gz PARENT_SCOPE)
endfunction()
set(V3_MAN_PAGES v3tool.1)
if(TARGET voltaro3-editor)
  list(APPEND V3_MAN_PAGES voltaro3-editor.1)
endif()
foreach(page IN LISTS V3_MAN_PAGES)
  v3_gzip(${V3_PACKAGING_DIR}/${page} ${page})
endforeach()
v3_gzip(${V3_PACKAGING_DIR}/changelog.in changelog)
add_custom_target(v3packaging ALL DEPENDS ${V3_COMPRESSED})

# The pages are German only; they go to the German folder and, as the only
# pages there are, to the default one.
foreach(page IN LISTS V3_MAN_PAGES)
  install(FILES ${V3_PACKAGING_OUT}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${V3_PACKAGING_OUT}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
endforeach()
install(FILES ${V3_PACKAGING_DIR}/v3tool.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME v3tool)
install(FILES ${V3_PACKAGING_DIR}/copyright ${V3_PACKAGING_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${V3_PACKAGE_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${V3_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VOLTARO 3 Dateneditor")
set(CPACK_PACKAGE_CONTACT "VOLTARO 3 Dateneditor <editor@voltaro3.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dateneditor für VOLTARO 3")
set(CPACK_PACKAGE_DESCRIPTION
    "Der Dateneditor bearbeitet den Datensatz einer VOLTARO 3-Installation: Vereine,\n"
    "Spieler, Kader, Trainer, Ligen, Spielpläne und Wettbewerbe. Dazu kommt v3tool,\n"
    "das Werkzeug für die Kommandozeile über demselben Kern.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE "")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries do not name: Qt's German texts, and the fonts the dialogs
# and the sponsors' boards are drawn with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
