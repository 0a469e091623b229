# One static library per source folder; the folder's .cpp files are picked up as they are added.
function(ventas_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# One GoogleTest program per test folder (its own files only: a subfolder mirrors a source
# subfolder and is a program of its own); each TEST becomes one CTest case.
function(ventas_test name dir)
  file(GLOB _tests CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  if(NOT _tests)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/*.h)
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE -Wall -Wno-unused-parameter)
  target_link_libraries(${name} PRIVATE test_support ${ARGN})
  gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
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
