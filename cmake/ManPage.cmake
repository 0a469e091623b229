# A program's manual page from its own --help: cmake -DPROGRAMA=... -DNOMBRE=... -DRESUMEN=...
# -DVERSION=... -DSALIDA=file.1 -P ManPage.cmake (the page written, then gzip -9n beside it).
execute_process(COMMAND ${PROGRAMA} --help OUTPUT_VARIABLE _ayuda RESULT_VARIABLE _rc ERROR_QUIET)
if(NOT _rc EQUAL 0 OR _ayuda STREQUAL "")
  message(FATAL_ERROR "${PROGRAMA} --help no respondió (${_rc})")
endif()
# troff: a backslash is written \e; a line that begins with "." or "'" would be a request.
string(REPLACE "\\" "\\e" _ayuda "${_ayuda}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" _ayuda "${_ayuda}")
string(REGEX REPLACE "\n$" "" _ayuda "${_ayuda}")
string(TOUPPER "${NOMBRE}" _titulo)
string(REPLACE "-" "\\-" _nombre "${NOMBRE}")
file(WRITE ${SALIDA}
".\\\" -*- coding: UTF-8 -*-\n.TH ${_titulo} 1 \"\" \"ventas ${VERSION}\" \"Comandos de usuario\"\n"
".SH NOMBRE\n${_nombre} \\- ${RESUMEN}\n"
".SH SINOPSIS Y DESCRIPCION\n.nf\n${_ayuda}\n.fi\n"
".SH VEA TAMBIEN\nLa guia del operador y del instalador: /usr/share/doc/ventas/README.md\n")
execute_process(COMMAND gzip -9nf ${SALIDA} RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "gzip ${SALIDA}: ${_rc}")
endif()
