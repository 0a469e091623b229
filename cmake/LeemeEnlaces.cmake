# Every link of the README (cmake -DLEEME=README.md -P LeemeEnlaces.cmake) leads to a page the
# package installs beside it: a Markdown page of docs/ that exists. A web address or an anchor
# is not looked at; a link to anything else (a source file, a developer's page left out) fails.
file(READ ${LEEME} _texto)
get_filename_component(_raiz ${LEEME} DIRECTORY)
# Brackets and semicolons would cut CMake's lists where the text has none.
string(REPLACE "[" "<" _texto "${_texto}")
string(REPLACE "]" ">" _texto "${_texto}")
string(REPLACE ";" "," _texto "${_texto}")
string(REGEX MATCHALL ">\\([^)]+\\)" _enlaces "${_texto}")
set(_malos)
foreach(_e ${_enlaces})
  string(REGEX REPLACE "^>\\((.*)\\)$" "\\1" _p "${_e}")
  string(REGEX REPLACE "#.*$" "" _p "${_p}")
  if(_p STREQUAL "" OR _p MATCHES "^[a-z]+:")
    continue()
  endif()
  if(NOT _p MATCHES "^docs/[A-Za-z0-9_/.-]+\\.md$" OR NOT EXISTS ${_raiz}/${_p})
    list(APPEND _malos ${_p})
  endif()
endforeach()
if(_malos)
  message(FATAL_ERROR "El README enlaza lo que el paquete no instala: ${_malos}")
endif()
