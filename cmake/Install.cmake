# Install rules and the Debian package (cpack -G DEB; scripts/package builds it).
#
# /usr/bin                  ventas, consarticulos, ventas-renumera and the demo launcher ventas-demo
# /usr/lib/ventas           the demo's peers: fiscal controller, scale, tax web services, mail and FTP
# /usr/share/ventas         the schema (server dialect, for a server database), the demo company's
#                           rows and pictures, and the report layouts. The programs carry the same
#                           files inside; these are for the installer to read, copy or load.
# /usr/share/applications   the menu entries; /usr/share/icons/hicolor the icon.
include(GNUInstallDirs)

# Not the multiarch library folder: the launcher finds the peers at ../lib/ventas of its own.
set(VENTAS_LIBEXEC lib/ventas)
set(VENTAS_DATA ${CMAKE_INSTALL_DATADIR}/ventas)

install(TARGETS ventas consarticulos ventas-renumera RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS tools/ventas-demo DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS fiscal_sim scale_sim ws-sim RUNTIME DESTINATION ${VENTAS_LIBEXEC})
install(PROGRAMS tests/support/smtp_sink/smtp_sink.py tests/support/ftp_server/ftp_server.py DESTINATION ${VENTAS_LIBEXEC})

install(DIRECTORY db/schema DESTINATION ${VENTAS_DATA}/db FILES_MATCHING PATTERN "*.sql")
install(DIRECTORY db/demo DESTINATION ${VENTAS_DATA}/db)
install(DIRECTORY reports/ DESTINATION ${VENTAS_DATA}/reports)

install(FILES packaging/ventas.desktop packaging/ventas-demo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(_size 48 128 256)
  set(_png ${PROJECT_BINARY_DIR}/icon/${_size}/ventas.png)
  add_custom_command(OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icon/${_size}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:draw_icon> ${_png} ${_size}
      DEPENDS draw_icon VERBATIM)
  list(APPEND _icons ${_png})
  install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps)
endforeach()
add_custom_target(ventas_icons ALL DEPENDS ${_icons})

# Debian's changelog and copyright, which every package carries (the changelog compressed).
string(TIMESTAMP _fecha "%a, %d %b %Y %H:%M:%S +0000" UTC)
# The package's maintainer, in the changelog and the control file: the distributor sets its own.
set(VENTAS_PACKAGE_CONTACT "ventas developers <ventas@example.com>" CACHE STRING "Maintainer of the Debian package")
file(WRITE ${PROJECT_BINARY_DIR}/packaging/changelog
     "ventas (${PROJECT_VERSION}) unstable; urgency=medium\n\n  * Build ${PROJECT_VERSION}.\n\n"
     " -- ${VENTAS_PACKAGE_CONTACT}  ${_fecha}\n")
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND gzip -9nf -k ${PROJECT_BINARY_DIR}/packaging/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog VERBATIM)
add_custom_target(ventas_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME ventas)
set(CPACK_PACKAGE_VENDOR "ventas developers")
set(CPACK_PACKAGE_CONTACT "${VENTAS_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sales and point-of-sale program for Argentine businesses")
# The synopsis is the summary above; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Invoices, tickets on the fiscal controller, electronic invoices with the tax
authority's CAE, delivery notes, orders, quotations, collections and the cash
box's X and Z closings, on an embedded SQLite database or on SQL Server or
Oracle through ODBC. ventas-demo starts it on a demo company with simulators
of the fiscal controller, the scale and the tax authority's web services.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, from dpkg-shlibdeps; then what is loaded or run without
# linking: Qt's display plugins, the fonts the forms and layouts name, the demo's mail and FTP
# servers (Python, aiosmtpd, the openssl command for their certificates).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, python3, python3-aiosmtpd, openssl")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-es, x11-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "tdsodbc, sqlite3")
include(CPack)
