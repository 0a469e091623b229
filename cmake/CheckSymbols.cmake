# Fails when an external symbol is defined in two of the given libraries (static or shared): with hundreds of
# legacy names, two global definitions of one name are a silent one-definition fault.
# Run as: cmake -DNM=<nm> -DLIBS="a.a;b.a" -P CheckSymbols.cmake
# Weak and inline definitions (templates, inline functions, vtables of inline classes) are
# allowed to repeat, as the linker merges them.
if(NOT NM)
  set(NM nm)
endif()
set(dups "")
foreach(lib ${LIBS})
  execute_process(COMMAND ${NM} --defined-only --extern-only -P ${lib}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "CheckSymbols: ${NM} failed on ${lib}")
  endif()
  get_filename_component(name ${lib} NAME_WE)
  string(REPLACE "\n" ";" rows "${out}")
  foreach(row ${rows})
    # "symbol type value size"; strong definitions are T D B R (upper case).
    # A shared library also has the linker's own marks of its sections.
    if(row MATCHES "^([^ ]+) ([TDBR]) " AND NOT row MATCHES "^(__bss_start|_edata|_end|_init|_fini) ")
      string(REGEX REPLACE " .*" "" sym "${row}")
      string(MAKE_C_IDENTIFIER "${sym}" key)
      if(DEFINED seen_${key} AND NOT seen_${key} STREQUAL name)
        list(APPEND dups "${sym}: ${seen_${key}} and ${name}")
      else()
        set(seen_${key} ${name})
      endif()
    endif()
  endforeach()
endforeach()
if(dups)
  list(REMOVE_DUPLICATES dups)
  list(JOIN dups "\n" text)
  message(FATAL_ERROR "Symbols defined in two libraries:\n${text}")
endif()
list(LENGTH LIBS n)
message(STATUS "CheckSymbols: no symbol defined twice in ${n} libraries")
