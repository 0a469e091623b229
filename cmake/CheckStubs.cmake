# Fails when a least form of src/voucher/services/ forwards to, or stands in for, a routine its
# owning library already declares: once the library has it, the form's callers call the library.
# Run as: cmake -DROOT=<tree> -P CheckStubs.cmake
# A least form is a virtual member declared in a header of src/voucher/services/. A library's
# routine is a function declared at namespace scope (unindented) in a header of any other folder
# of src/. A least form forwards when a source of src/voucher/services/ calls lib::<its name>.
# Fails listing every case.

# Least forms whose tests still fake them in place of the library: each goes when its tests
# answer through the library (a row in the test database, a fake of the library's own seam).
# An entry that is no longer a case is reported too, so the list only shrinks.
set(waiting
    TieneControladorFiscal        # forwards to fiscal::; the form's tests fake the member
    AsignarCom                    # likewise
    CierraControladorFiscal       # likewise
    MuestraUtilidadesFiscal       # likewise
    ObtieneFechaFiscal            # the controller query's least form; the discount tests fake it
    ObtieneIdUnidad               # forwards to stock::; the line's tests fake the member
    AplicaCoeficiente             # likewise
    ConvierteGrillaUnidadBase     # likewise
    ControlStock                  # faked by the article line's validation tests
    IdArticuloTieneEquivalencias  # faked by the line's pricing tests
    ObtieneDepositoDefault        # faked by the header, customer change and reset tests
    ObtieneSaldoCuenta            # faked by the side windows' tests
    MsgBox                        # likewise
    MuestraMensajeTemporalIcono)  # likewise

if(NOT ROOT)
  message(FATAL_ERROR "CheckStubs: ROOT not given")
endif()

# The least forms and the header each is declared in.
set(forms "")
file(GLOB headers RELATIVE ${ROOT} ${ROOT}/src/voucher/services/*.h)
foreach(h ${headers})
  file(STRINGS ${ROOT}/${h} lines REGEX "^[ \t]*virtual[ \t]")
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*virtual[ \t]+[^(]*[ \t*&]([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
      set(n ${CMAKE_MATCH_1})
      if(NOT DEFINED form_${n})
        set(form_${n} ${h})
        list(APPEND forms ${n})
      endif()
    endif()
  endforeach()
endforeach()

# The libraries' routines: namespace-scope declarations in the headers of every other folder;
# and the namespaces those headers open.
file(GLOB_RECURSE lib_headers RELATIVE ${ROOT} ${ROOT}/src/*.h)
set(libs "")
foreach(h ${lib_headers})
  if(h MATCHES "^src/voucher/")
    continue()
  endif()
  file(STRINGS ${ROOT}/${h} spaces REGEX "^namespace [a-z_]+")
  foreach(line ${spaces})
    if(line MATCHES "^namespace ([a-z_]+)")
      list(APPEND libs ${CMAKE_MATCH_1})
    endif()
  endforeach()
  file(STRINGS ${ROOT}/${h} lines REGEX "^[A-Za-z_][^(;#/]*[ \t*&][A-Za-z_][A-Za-z0-9_]*[ \t]*\\(")
  foreach(line ${lines})
    if(line MATCHES "^(class|struct|namespace|using|return|typedef|enum)[ \t]")
      continue()
    endif()
    if(line MATCHES "^[A-Za-z_][^(;#/]*[ \t*&]([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
      set(n ${CMAKE_MATCH_1})
      if(DEFINED form_${n} AND NOT DEFINED owner_${n})
        set(owner_${n} ${h})
      endif()
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES libs)
list(JOIN libs "|" libs_alt)

set(cases "")
set(offences "")
foreach(n ${forms})
  if(DEFINED owner_${n})
    list(APPEND cases ${n})
    list(APPEND offences "${form_${n}}: least form ${n} stands in for the routine declared in ${owner_${n}}")
  endif()
endforeach()
file(GLOB sources RELATIVE ${ROOT} ${ROOT}/src/voucher/services/*.cpp)
foreach(c ${sources})
  file(STRINGS ${ROOT}/${c} lines REGEX "(${libs_alt})::[A-Za-z_][A-Za-z0-9_]*[ \t]*\\(")
  foreach(line ${lines})
    string(REGEX MATCHALL "(${libs_alt})::[A-Za-z_][A-Za-z0-9_]*[ \t]*\\(" calls "${line}")
    foreach(call ${calls})
      if(call MATCHES "^([a-z_]+)::([A-Za-z_][A-Za-z0-9_]*)")
        set(n ${CMAKE_MATCH_2})
        if(DEFINED form_${n})
          list(APPEND cases ${n})
          list(APPEND offences "${c}: least form ${n} forwards to ${CMAKE_MATCH_1}::${n}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

set(reported "")
foreach(o ${offences})
  if(o MATCHES "least form ([A-Za-z0-9_]+) ")
    list(FIND waiting ${CMAKE_MATCH_1} i)
    if(i EQUAL -1)
      list(APPEND reported "${o}")
    endif()
  endif()
endforeach()
foreach(n ${waiting})
  list(FIND cases ${n} i)
  if(i EQUAL -1)
    list(APPEND reported "${n}: listed as waiting in CheckStubs.cmake but no longer a case: drop it from the list")
  endif()
endforeach()
if(reported)
  list(REMOVE_DUPLICATES reported)
  list(JOIN reported "\n  " text)
  message(FATAL_ERROR "Least forms where the library has the routine:\n  ${text}")
endif()
message(STATUS "CheckStubs: ${ROOT}: no least form stands in for a library's routine")
