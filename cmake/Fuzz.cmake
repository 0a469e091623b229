# VENTAS_FUZZ: the whole build instrumented for libFuzzer with ASan and UBSan (clang only). Only
# scripts/fuzz turns it on, in a build folder of its own; the fuzz targets then are libFuzzer
# programs (fuzz/CMakeLists.txt).
option(VENTAS_FUZZ "Build the fuzz targets as libFuzzer programs with ASan and UBSan (clang)" OFF)
if(VENTAS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VENTAS_FUZZ needs clang (scripts/fuzz sets it)")
  endif()
  add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
