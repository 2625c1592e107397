# The Debian package (make package): both programs, the help pages, the
# desktop entry, the icon, the project file type, the AppStream data and the
# manual pages, with the dependencies dpkg-shlibdeps finds in the programs
# and the run-time plugins and tools it cannot see.
include(GNUInstallDirs)

set(korvane_doc ${CMAKE_INSTALL_DATADIR}/doc/korvane-ese)
set(compressed ${CMAKE_BINARY_DIR}/compressed)
file(MAKE_DIRECTORY ${compressed})
# Manual pages and the changelog go compressed, without a time stamp, as
# Debian expects them.
foreach(source man/korvane-ese.1 man/korvane-ese-cli.1 changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${compressed}/${name}.gz
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/data/${source} > ${compressed}/${name}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${source} VERBATIM)
  list(APPEND compressed_files ${compressed}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed_files})

install(FILES ${compressed}/korvane-ese.1.gz ${compressed}/korvane-ese-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${compressed}/changelog.gz ${PROJECT_SOURCE_DIR}/data/copyright
        DESTINATION ${korvane_doc})
install(FILES ${PROJECT_SOURCE_DIR}/data/korvane-ese.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME com.korvane.ese.metainfo.xml)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane-ese)
set(CPACK_PACKAGE_VERSION 0.01.00)
set(CPACK_PACKAGE_VENDOR KORVANE)
set(CPACK_PACKAGE_CONTACT "KORVANE Software <software@korvane.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "estimates what variable-frequency drives save on fans and pumps")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The KORVANE Energy Savings Estimator shows a customer what running fans,
pumps and cooling-tower fans through a variable-frequency drive saves
against throttling them (outlet damper, inlet vanes, throttling valve) or
running them across the line: energy, money, peak demand and CO2,
incentives, simple payback and a five-year cash flow, for one system or up
to 250, with charts and a report to preview, print, e-mail or export as PDF,
RTF, HTML or pictures.

The package holds the desktop program korvane-ese and the command-line tool
korvane-ese-cli, which checks, calculates and reports projects without a
window.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: Qt's window-system
# and picture plugins, the font the report is laid out for, and the desktop
# tools for e-mail and opening files.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-image-formats-plugins, fonts-liberation2, xdg-utils")
# What lets a file manager know the project files and offer the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, shared-mime-info, libfile-mimeinfo-perl")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
