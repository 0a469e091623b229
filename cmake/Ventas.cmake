# Unity batches: a library's or test program's .cpp files are compiled several to one translation
# unit, so the Qt, GoogleTest and standard headers and their inline code are compiled once per
# batch instead of once per file.
option(VENTAS_UNITY_BUILD "Compile each library's and test program's sources in unity batches" ON)
set(VENTAS_UNITY_BATCH_SIZE 16 CACHE STRING "Source files per unity batch")

# Our .cpp files keep their helpers file-local (anonymous namespace, one per file), and two files
# often have a helper of one name; in one batch they would clash. So two files share no batch
# when one defines, at the left margin, a name that the other defines, or that a header the other
# includes with quotes defines (a header included by both is fine: it is read once). The scan is
# generic: new and moved files are looked at as they come; a clash it misses shows as a
# "redefinition" error, and -DVENTAS_UNITY_BUILD=OFF builds without batches.

# A header's declarations of functions are not definitions: there only inline ones count.
# All-capital names are left out (SQL in raw strings), and so are forward declarations.
function(_ventas_unity_names file header out)
  file(READ ${file} _text)
  # A test file whose names live in a namespace of its own (its name, lower case: Demo_test.cpp
  # in demo_test) clashes with no other file by them, only by its macros; a header's function of
  # the same name of the global namespace still does, as a call finds both by its arguments'
  # namespace. Such names are kept as "name=*"; a header's functions of the global namespace are
  # also listed in <out>_functions.
  get_filename_component(_stem ${file} NAME_WE)
  string(TOLOWER "${_stem}" _stem)
  set(_own_ns FALSE)
  set(_functions)
  set(_directives)
  if(NOT header AND _stem MATCHES "_test$" AND _text MATCHES "\nnamespace ${_stem} {")
    set(_own_ns TRUE)
  endif()
  string(REPLACE ";" "<SC>" _text "${_text}")
  string(REPLACE "[" "<LB>" _text "${_text}")
  string(REPLACE "]" "<RB>" _text "${_text}")
  # Lines at the left margin that start a declaration (not code inside a function).
  string(REGEX MATCHALL "\n[A-Za-z_#<}][^\n]*" _lines "\n${_text}")
  set(_names)
  set(_in_namespace FALSE)
  foreach(_line IN LISTS _lines)
    string(STRIP "${_line}" _line)
    if(_line MATCHES "^namespace [A-Za-z_][A-Za-z0-9_:]* {")
      set(_in_namespace TRUE)
    elseif(_line MATCHES "^}  // namespace [A-Za-z_]")
      set(_in_namespace FALSE)
    endif()
    if(_line MATCHES "^}")
      continue()
    endif()
    string(REGEX REPLACE "^<LB><LB>[a-z_]+<RB><RB> " "" _line "${_line}")
    set(_n)
    if(NOT _own_ns AND _line MATCHES "^using namespace ([A-Za-z_][A-Za-z0-9_:]*) *<SC>")
      list(APPEND _directives ${CMAKE_MATCH_1})
      continue()
    elseif(NOT _own_ns AND _line MATCHES "^namespace ([A-Za-z_][A-Za-z0-9_]*) *= *([A-Za-z_][A-Za-z0-9_:]*) *<SC>")
      # An alias may be declared again only for the same namespace.
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_2}" _target)
      list(APPEND _names "${CMAKE_MATCH_1}=${_target}")
      continue()
    elseif(_line MATCHES "^(namespace|template|extern|using namespace|Q_[A-Z_]+\\(|TEST|#define [A-Z_]+_H$)")
      continue()
    elseif(_line MATCHES "^#define ([A-Za-z_][A-Za-z0-9_]*)")
      set(_n ${CMAKE_MATCH_1})
    elseif(_line MATCHES "^(class|struct|union|enum class|enum struct|enum) ([A-Za-z_][A-Za-z0-9_]*)( *<SC>|::)")
      continue()
    elseif(_line MATCHES "^(class|struct|union|enum class|enum struct|enum) ([A-Za-z_][A-Za-z0-9_]*)")
      set(_n ${CMAKE_MATCH_2})
    elseif(_line MATCHES "^using ([A-Za-z_][A-Za-z0-9_]*) *=")
      set(_n ${CMAKE_MATCH_1})
    elseif(_line MATCHES "^using (common::([A-Za-z_][A-Za-z0-9_]*::)*([A-Za-z_][A-Za-z0-9_]*)) *<SC>")
      # A shared helper taken in one of its flavours (common/Codigos.h): two files that take
      # different ones would make its calls ambiguous in one batch, two that take the same one
      # are fine (a using-declaration may be repeated). Kept as "name=flavour".
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" _flavour)
      if(_own_ns)
        set(_flavour "*")
      endif()
      list(APPEND _names "${CMAKE_MATCH_3}=${_flavour}")
      continue()
    elseif(header AND (NOT _line MATCHES "^(inline|static|constexpr|const) " OR _line MATCHES "\\)[a-z ]*<SC> *(//.*)?$"))
      continue()
    elseif(_line MATCHES "^([A-Za-z_][A-Za-z0-9_:<>,*& ]*[ *&])([A-Za-z_][A-Za-z0-9_]*) *(<LB>[^=(]*)?(=|{|\\(|<SC>)")
      # A function, a constant or a variable (not a member: "Class::name" doesn't match); with
      # "a = 1, b = 2" every name.
      set(_n ${CMAKE_MATCH_2})
      if(CMAKE_MATCH_4 STREQUAL "(" AND NOT _in_namespace)
        list(APPEND _functions ${CMAKE_MATCH_2})
      endif()
      if(_line MATCHES "^([^(\"]*)=")
        string(REGEX MATCHALL ", *[A-Za-z_][A-Za-z0-9_]* *=" _more "${CMAKE_MATCH_1}")
        foreach(_m IN LISTS _more)
          string(REGEX REPLACE "[, =]" "" _m "${_m}")
          list(APPEND _n ${_m})
        endforeach()
      endif()
    endif()
    foreach(_m IN LISTS _n)
      string(TOUPPER "${_m}" _upper)
      if(NOT _m STREQUAL _upper AND NOT _m MATCHES "^(const|operator|return|override|noexcept|final)$")
        if(_own_ns AND NOT _line MATCHES "^#define")
          set(_m "${_m}=*")
        endif()
        list(APPEND _names ${_m})
      endif()
    endforeach()
  endforeach()
  # A using-directive at the left margin reaches the files after it in the batch: a file goes only
  # with files that have the same ones, or none.
  if(_directives AND NOT header)
    list(SORT _directives)
    list(REMOVE_DUPLICATES _directives)
    string(MAKE_C_IDENTIFIER "${_directives}" _set)
    list(APPEND _names "using_namespace=${_set}")
  endif()
  if(_names)
    list(REMOVE_DUPLICATES _names)
  endif()
  set(${out} ${_names} PARENT_SCOPE)
  set(${out}_functions ${_functions} PARENT_SCOPE)
endfunction()

# A file's own name: what a batch records for it is the file (a definition: it goes with no other
# file's) or the flavour it takes (a using-declaration: it goes with the same one).
function(_ventas_unity_entry entry src name value)
  if(entry MATCHES "^([^=]+)=(.*)$")
    set(${name} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${value} ${CMAKE_MATCH_2} PARENT_SCOPE)
  else()
    set(${name} ${entry} PARENT_SCOPE)
    set(${value} ${src} PARENT_SCOPE)
  endif()
endfunction()

function(_ventas_unity target)
  if(NOT VENTAS_UNITY_BUILD)
    return()
  endif()
  get_target_property(_srcs ${target} SOURCES)
  # The libraries' headers are made to be included together; test helper headers are not.
  set(_src_root ${PROJECT_SOURCE_DIR}/src)
  set(_pending)
  foreach(_src ${_srcs})
    if(NOT _src MATCHES "\\.cpp$")
      continue()
    endif()
    get_source_file_property(_defs ${_src} COMPILE_DEFINITIONS)
    if(_defs)  # CMake compiles such a file on its own anyway
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${_src}" _id)
    _ventas_unity_names(${_src} FALSE _own_${_id})
    # The file's quoted headers (test helper headers followed into theirs).
    set(_headers_${_id})
    set(_todo ${_src})
    while(_todo)
      list(POP_FRONT _todo _f)
      get_filename_component(_dir ${_f} DIRECTORY)
      file(STRINGS ${_f} _incs REGEX "^#include \"")
      foreach(_inc IN LISTS _incs)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" _inc "${_inc}")
        foreach(_root ${_dir} ${PROJECT_SOURCE_DIR}/tests ${_src_root})
          if(EXISTS ${_root}/${_inc})
            get_filename_component(_h ${_root}/${_inc} ABSOLUTE)
            if(NOT _h IN_LIST _headers_${_id})
              list(APPEND _headers_${_id} ${_h})
              if(NOT _h MATCHES "^${_src_root}/")
                list(APPEND _todo ${_h})
              endif()
              string(MAKE_C_IDENTIFIER "${_h}" _hid)
              if(NOT DEFINED _hnames_${_hid})
                _ventas_unity_names(${_h} TRUE _hnames_${_hid})
              endif()
            endif()
            break()
          endif()
        endforeach()
      endforeach()
    endwhile()
    list(APPEND _pending ${_src})
  endforeach()

  # Each file goes to the first batch that has room and holds no file it clashes with; a new
  # batch is opened when none does. (_b<batch>_<name> is the file or header that brought a name.)
  set(_batches 0)
  foreach(_src IN LISTS _pending)
    string(MAKE_C_IDENTIFIER "${_src}" _id)
    set(_b 0)
    while(_b LESS _batches)
      set(_clash FALSE)
      if(VENTAS_UNITY_BATCH_SIZE GREATER 0 AND NOT _size_${_b} LESS VENTAS_UNITY_BATCH_SIZE)
        set(_clash TRUE)
      endif()
      foreach(_e IN LISTS _own_${_id})
        _ventas_unity_entry("${_e}" ${_src} _n _v)
        if(_clash)
          break()
        elseif(_v STREQUAL "*")
          # In the file's own namespace: only a header's function of the same name clashes.
          if(DEFINED _f${_b}_${_n})
            set(_clash TRUE)
          endif()
        elseif(DEFINED _b${_b}_${_n} AND NOT _b${_b}_${_n} STREQUAL _v)
          set(_clash TRUE)
        endif()
      endforeach()
      foreach(_h IN LISTS _headers_${_id})
        if(_clash)
          break()
        endif()
        string(MAKE_C_IDENTIFIER "${_h}" _hid)
        foreach(_n IN LISTS _hnames_${_hid})
          # A library header goes with any other header, and so does a header the file itself
          # includes (the file compiles alone with both); a file's own name goes with none.
          if((DEFINED _b${_b}_${_n} AND NOT _b${_b}_${_n} IN_LIST _headers_${_id}
              AND (_b${_b}_${_n} MATCHES "\\.cpp$" OR NOT _b${_b}_${_n} MATCHES "^${_src_root}/"))
             OR (DEFINED _w${_b}_${_n} AND _n IN_LIST _hnames_${_hid}_functions))
            set(_clash TRUE)
            break()
          endif()
        endforeach()
      endforeach()
      if(NOT _clash)
        break()
      endif()
      math(EXPR _b "${_b} + 1")
    endwhile()
    if(_b EQUAL _batches)
      set(_size_${_b} 0)
      math(EXPR _batches "${_batches} + 1")
    endif()
    foreach(_e IN LISTS _own_${_id})
      _ventas_unity_entry("${_e}" ${_src} _n _v)
      if(_v STREQUAL "*")
        set(_w${_b}_${_n} ${_src})
      else()
        set(_b${_b}_${_n} ${_v})
      endif()
    endforeach()
    foreach(_h IN LISTS _headers_${_id})
      string(MAKE_C_IDENTIFIER "${_h}" _hid)
      foreach(_n IN LISTS _hnames_${_hid})
        set(_b${_b}_${_n} ${_h})
      endforeach()
      foreach(_n IN LISTS _hnames_${_hid}_functions)
        set(_f${_b}_${_n} ${_h})
      endforeach()
    endforeach()
    math(EXPR _size_${_b} "${_size_${_b}} + 1")
    set_source_files_properties(${_src} PROPERTIES UNITY_GROUP "${_b}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes the .cpp files a batch includes for headers, and warns about their file-local types.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# CI's build links the folders' libraries as shared ones: each of the hundred test and benchmark
# programs would otherwise hold its own copy of most of them (about a gigabyte in all).
option(VENTAS_SHARED_LIBS "Build each source folder's library as a shared library" OFF)

# Every source file and every header compiles alone: each .cpp without its unity batch, each
# header in a translation unit of its own that includes only it (CI's build), for the libraries,
# the test support, the simulator's library, the benchmarks, the fuzz targets and the test
# programs' headers. Clang compiles them for their diagnostics only (cmake/compile-alone), so the
# check also proves that clang compiles every one of those files, and without the precompiled
# header, which would hide a missing include; they cost about 3 s of processor time a file
# (docs/building.md). A header that one of the .cpp files checked with it includes first is not
# compiled once more: that file's compile shows it alone.
option(VENTAS_ALONE_CHECK "Compile each source and header alone with clang, for the diagnostics only" OFF)
if(VENTAS_ALONE_CHECK)
  find_program(VENTAS_CLANGXX NAMES clang++ clang++-14)
  if(NOT VENTAS_CLANGXX)
    message(FATAL_ERROR "VENTAS_ALONE_CHECK compiles with clang++: install clang (scripts/setup does)")
  endif()
endif()
# The test programs' own .cpp files (about 500) would cost CI more than the rest of the check
# together: by default only their headers are checked; a developer turns them on.
option(VENTAS_ALONE_CHECK_TESTS "With VENTAS_ALONE_CHECK, the test programs' .cpp files too" OFF)
set(_ventas_warnings -Wall -Wextra -Wno-unused-parameter -Werror=delete-incomplete)

# The check target `name`_alone of `files` (.cpp and .h); the headers' translation units are
# generated under alone/`name`.
function(_ventas_alone_target name)
  set(_cpps)
  set(_headers)
  set(_firsts)
  foreach(_f ${ARGN})
    if(_f MATCHES "\\.cpp$")
      list(APPEND _cpps ${_f})
      file(STRINGS ${_f} _inc LIMIT_COUNT 1 REGEX "^#include [<\"]")
      if(_inc MATCHES "^#include \"([^\"]+)\"")
        set(_first ${CMAKE_MATCH_1})
        get_filename_component(_dir ${_f} DIRECTORY)
        foreach(_root ${_dir} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/bench)
          if(EXISTS ${_root}/${_first})
            get_filename_component(_h ${_root}/${_first} ABSOLUTE)
            list(APPEND _firsts ${_h})
            break()
          endif()
        endforeach()
      endif()
    elseif(_f MATCHES "\\.h$")
      list(APPEND _headers ${_f})
    endif()
  endforeach()
  set(_tus)
  foreach(_h ${_headers})
    get_filename_component(_h ${_h} ABSOLUTE)
    if(_h IN_LIST _firsts)
      continue()
    endif()
    file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_h})
    string(MAKE_C_IDENTIFIER "${_rel}" _id)
    set(_tu ${PROJECT_BINARY_DIR}/alone/${name}/${_id}.cpp)
    file(GENERATE OUTPUT ${_tu} CONTENT "#include \"${_h}\"\n")
    list(APPEND _tus ${_tu})
  endforeach()
  if(NOT _cpps AND NOT _tus)
    return()
  endif()
  add_library(${name}_alone OBJECT ${_cpps} ${_tus})
  set_target_properties(${name}_alone PROPERTIES AUTOMOC OFF UNITY_BUILD OFF
      CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/compile-alone;${VENTAS_CLANGXX}")
endfunction()

function(_ventas_alone name dir)
  if(NOT VENTAS_ALONE_CHECK)
    return()
  endif()
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  _ventas_alone_target(${name} ${_files})
  target_link_libraries(${name}_alone PRIVATE ${name})
  target_compile_options(${name}_alone PRIVATE ${_ventas_warnings})
endfunction()

# A test or benchmark program's own files (or the test support's): compiled with the program's
# include directories, definitions and options.
function(ventas_alone_program name)
  if(NOT VENTAS_ALONE_CHECK)
    return()
  endif()
  _ventas_alone_target(${name} ${ARGN})
  if(NOT TARGET ${name}_alone)
    return()
  endif()
  target_include_directories(${name}_alone PRIVATE $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${name}_alone PRIVATE $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
  target_compile_options(${name}_alone PRIVATE $<TARGET_PROPERTY:${name},COMPILE_OPTIONS> -Werror=delete-incomplete)
  # Generated headers of the libraries come first.
  add_dependencies(${name}_alone ${name})
endfunction()

# One library per source folder; the folder's .cpp files are picked up as they are added.
function(ventas_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(VENTAS_SHARED_LIBS)
    add_library(${name} SHARED ${srcs})
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${_ventas_warnings})
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
  target_link_libraries(${name} PUBLIC ${ARGN})
  _ventas_unity(${name})
  _ventas_pch_library(${name} ${ARGN})
  _ventas_alone(${name} ${dir})
endfunction()

# Precompiled headers (the "ci" preset): the Qt, GoogleTest and standard headers that nearly every
# test file includes are parsed once into one header that all test programs load, and likewise one
# for all benchmarks and one for the libraries that use widgets. A batch of one file spends about
# 70% of its compile parsing them; loading the precompiled header instead takes about 1 s, so each
# batch saves 2-4 s of processor time. One per program would cost more than it saves (building
# one takes 8-20 s), so the programs of a kind reuse one, which needs their compile flags and
# defines to match. Off by default: the compiler cache leaves compiles that use one uncached
# unless configured for them, and a file that misses an include of its own must still fail in a
# developer's build.
option(VENTAS_PCH "Reuse one precompiled header of the system headers per kind of program" OFF)
set(_ventas_pch_common <QApplication> <QCheckBox> <QComboBox> <QDate> <QDir> <QFile> <QLabel>
    <QLineEdit> <QPushButton> <QStringList> <QTabWidget> <QTemporaryDir> <functional> <map>
    <memory> <optional> <string> <vector>)
# The test programs' holds only what every test file includes itself: their .cpp files are not
# checked alone, and a Qt header held there would let a file that misses its include build here and
# fail in the default preset's build, which has none (the README's `scripts/test`).
set(VENTAS_PCH_TESTS <gtest/gtest.h>)
set(VENTAS_PCH_BENCH <benchmark/benchmark.h> ${_ventas_pch_common})
set(VENTAS_PCH_LIBS <QVariant> ${_ventas_pch_common})

# `owner` builds the precompiled header of `headers`; the other targets given load it.
function(ventas_pch owner headers)
  if(NOT VENTAS_PCH)
    return()
  endif()
  get_target_property(_has ${owner} PRECOMPILE_HEADERS)
  if(NOT _has)
    target_precompile_headers(${owner} PRIVATE ${${headers}})
  endif()
  foreach(_t ${ARGN})
    if(NOT _t STREQUAL owner)
      target_precompile_headers(${_t} REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()

# The libraries that use widgets load one of their own (they compile optimized, unlike the test
# code): it is built with the defines they all share (Core and Gui), which the compiler requires.
function(_ventas_pch_library name)
  if(NOT VENTAS_PCH)
    return()
  endif()
  set(_todo ${ARGN})
  set(_widgets FALSE)
  set(_seen)
  while(_todo)
    list(POP_FRONT _todo _dep)
    if(_dep STREQUAL "Qt6::Widgets")
      set(_widgets TRUE)
    elseif(TARGET ${_dep} AND NOT _dep MATCHES "::" AND NOT _dep IN_LIST _seen)
      list(APPEND _seen ${_dep})
      get_target_property(_more ${_dep} INTERFACE_LINK_LIBRARIES)
      if(_more)
        list(APPEND _todo ${_more})
      endif()
    endif()
  endwhile()
  if(NOT _widgets)
    return()
  endif()
  if(NOT TARGET ventas_pch_libs)
    file(WRITE ${PROJECT_BINARY_DIR}/ventas_pch_libs.cpp "// Only the precompiled header of the libraries.\n")
    add_library(ventas_pch_libs OBJECT ${PROJECT_BINARY_DIR}/ventas_pch_libs.cpp)
    target_link_libraries(ventas_pch_libs PRIVATE Qt6::Core Qt6::Gui)
    target_include_directories(ventas_pch_libs SYSTEM PRIVATE
        $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(ventas_pch_libs PRIVATE QT_NO_KEYWORDS)
    set_target_properties(ventas_pch_libs PROPERTIES AUTOMOC OFF)
  endif()
  ventas_pch(ventas_pch_libs VENTAS_PCH_LIBS ${name})
endfunction()

# Test code (not the libraries it tests, which keep the build type's flags): not optimized, which
# compiles in about half the time of -O2 and keeps the full debug information.
function(ventas_test_code name)
  target_compile_options(${name} PRIVATE -O0)
endfunction()

# Each test program runs in CTest as a few processes ("lotes"), each taking every n-th of its tests
# (GoogleTest's sharding), so that Qt's start-up and the test template's copy are paid once per
# lote, not once per test. In a lote a passing test's output is dropped and a failing one's is
# printed whole under its name (tests/support/test_main.cpp); a hung test is the last one the
# lote names. Every test is also a CTest case of its own, labelled "caso" and left out of the
# plain run, which `scripts/test -R Name` selects (scripts/test-selection).
set(VENTAS_TESTS_PER_LOTE 40 CACHE STRING "Tests of one program that one CTest process runs")

function(_ventas_test_lotes name)
  set(_count 0)
  foreach(_src ${ARGN})
    file(STRINGS ${_src} _tests REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
    list(LENGTH _tests _n)
    math(EXPR _count "${_count} + ${_n}")
  endforeach()
  math(EXPR _lotes "(${_count} + ${VENTAS_TESTS_PER_LOTE} - 1) / ${VENTAS_TESTS_PER_LOTE}")
  if(_lotes LESS 1)
    set(_lotes 1)
  endif()
  math(EXPR _last "${_lotes} - 1")
  foreach(_i RANGE ${_last})
    add_test(NAME ${name}/${_i} COMMAND ${name})
    set_tests_properties(${name}/${_i} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=${_qpa};LC_ALL=C.UTF-8;GTEST_TOTAL_SHARDS=${_lotes};GTEST_SHARD_INDEX=${_i};VENTAS_TEST_LOTE=1"
        LABELS "lote;${name}" TIMEOUT 900)
  endforeach()
endfunction()

# Most test programs declare no QObject: they get no moc step. Where only their .cpp files do,
# the moc output is included by those files and the program's own moc file stays empty, so it
# does not load the precompiled header.
function(_ventas_test_moc name)
  set(_moc_cpp FALSE)
  set(_moc_h FALSE)
  foreach(_src ${ARGN})
    file(STRINGS ${_src} _q REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
    if(_q AND _src MATCHES "\\.h$")
      set(_moc_h TRUE)
    elseif(_q)
      set(_moc_cpp TRUE)
    endif()
  endforeach()
  if(NOT _moc_cpp AND NOT _moc_h)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  elseif(NOT _moc_h)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# One GoogleTest program per test folder (its own files only: a subfolder mirrors a source
# subfolder and is a program of its own).
# A program whose windows are measured on a given screen names its platform (with its options)
# in VENTAS_TEST_QPA_<program>; the rest run offscreen on the plugin's default screen.
function(ventas_test name dir)
  set(_qpa offscreen)
  if(DEFINED VENTAS_TEST_QPA_${name})
    set(_qpa "${VENTAS_TEST_QPA_${name}}")
  endif()
  file(GLOB _tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT _tests)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/*.h)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE -Wall -Wno-unused-parameter)
  target_link_libraries(${name} PRIVATE test_support ${ARGN})
  ventas_test_code(${name})
  _ventas_unity(${name})
  ventas_pch(test_support VENTAS_PCH_TESTS ${name})
  _ventas_test_moc(${name} ${srcs})
  if(VENTAS_ALONE_CHECK_TESTS)
    ventas_alone_program(${name} ${srcs})
  else()
    file(GLOB _headers CONFIGURE_DEPENDS ${dir}/*.h)
    ventas_alone_program(${name} ${_headers})
  endif()
  _ventas_test_lotes(${name} ${_tests})
  gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      # One value per property: a list would be split into more properties.
      PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=${_qpa} ENVIRONMENT_MODIFICATION LC_ALL=set:C.UTF-8
                 TIMEOUT 300 LABELS caso)
endfunction()

# A folder that has no sources yet gets no library; later folders link it only when it exists.
function(ventas_library_if_any name dir)
  file(GLOB_RECURSE _any CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _any)
    return()
  endif()
  set(_deps)
  foreach(dep ${ARGN})
    if(TARGET ${dep} OR dep MATCHES "::")
      list(APPEND _deps ${dep})
    endif()
  endforeach()
  ventas_library(${name} ${dir} ${_deps})
endfunction()
