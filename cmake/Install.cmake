# Install rules and the Debian package (cpack -G DEB; scripts/package builds it).
#
# /usr/bin                  ventas, consarticulos, ventas-renumera and the demo launcher ventas-demo
# /usr/lib/ventas           the demo's peers: fiscal controller, scale, tax web services, mail and FTP
# /usr/share/ventas         the schema (server dialect, for a server database), the demo company's
#                           rows and pictures, and the report layouts. The programs carry the same
#                           files inside; these are for the installer to read, copy or load.
# /usr/share/applications   the menu entries; /usr/share/icons/hicolor the icon.
# /usr/share/doc/ventas     README.md and the operator's pages of docs/; /usr/share/man/man1 the
#                           programs' manual pages, made from their --help.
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
# A shop's own database: the starting rows (the programs carry them too) and the commented file of
# the shop's rows the installer copies and edits (README, "A shop's own database").
install(DIRECTORY db/inicial DESTINATION ${VENTAS_DATA}/db FILES_MATCHING PATTERN "*.sql")
install(FILES db/negocio.sql DESTINATION ${VENTAS_DATA}/db)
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

# The operator's and installer's guide and every page of docs/ it links to, where their links
# still lead (docs/... beside README.md). The README names the developer's pages without linking
# them, so they stay in the sources; the check Leeme.CadaEnlaceSeInstala fails on a link that
# would not lead anywhere in the package.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(READ ${PROJECT_SOURCE_DIR}/README.md _readme)
string(REGEX MATCHALL "\\(docs/[A-Za-z0-9_/.-]+\\.md\\)" _enlaces "${_readme}")
set(_paginas)
foreach(_e ${_enlaces})
  string(REGEX REPLACE "^\\((.*)\\)$" "\\1" _p "${_e}")
  get_filename_component(_d ${_p} DIRECTORY)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${_p} AND NOT _p IN_LIST _paginas)
    list(APPEND _paginas ${_p})
    install(FILES ${_p} DESTINATION ${CMAKE_INSTALL_DOCDIR}/${_d})
  endif()
endforeach()

# A manual page for each program, from its own --help.
set(_manuales)
foreach(_m "ventas|$<TARGET_FILE:ventas>|programa de ventas y punto de venta"
           "consarticulos|$<TARGET_FILE:consarticulos>|consulta de articulos"
           "ventas-renumera|$<TARGET_FILE:ventas-renumera>|renumeracion de comprobantes"
           "ventas-demo|${PROJECT_SOURCE_DIR}/tools/ventas-demo|ventas sobre la empresa de demostracion y sus simuladores")
  string(REPLACE "|" ";" _m "${_m}")
  list(GET _m 0 _nombre)
  list(GET _m 1 _programa)
  list(GET _m 2 _resumen)
  set(_pagina ${PROJECT_BINARY_DIR}/man/${_nombre}.1)
  set(_dependencias ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake)
  if(TARGET ${_nombre})
    list(APPEND _dependencias ${_nombre})
  else()
    list(APPEND _dependencias ${_programa})
  endif()
  add_custom_command(OUTPUT ${_pagina}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
              ${CMAKE_COMMAND} -DPROGRAMA=${_programa} -DNOMBRE=${_nombre} "-DRESUMEN=${_resumen}"
              -DVERSION=${PROJECT_VERSION} -DSALIDA=${_pagina} -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
      DEPENDS ${_dependencias} VERBATIM)
  list(APPEND _manuales ${_pagina}.gz)
  install(FILES ${_pagina}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(ventas_manuales ALL DEPENDS ${_manuales})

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
# xdg-utils: the desktop's browser for the "Whatsapp" hand-off (without it the operator is told).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-es, x11-utils, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "tdsodbc, sqlite3")
include(CPack)
