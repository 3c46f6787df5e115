# TAVRIN_FUZZ builds the libFuzzer targets of fuzz/ (and, for them, every
# library with coverage, AddressSanitizer and UndefinedBehaviorSanitizer). It
# needs clang; scripts/fuzz configures such a tree in build-fuzz/. The normal
# build leaves fuzz/ out and needs no clang.
option(TAVRIN_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(TAVRIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TAVRIN_FUZZ needs clang (libFuzzer): configure with CXX=clang++-19 CC=clang-19")
  endif()
  if(TAVRIN_SANITIZE)
    message(FATAL_ERROR "TAVRIN_FUZZ brings its own sanitizers; leave TAVRIN_SANITIZE off")
  endif()
  set(TAVRIN_FUZZ_FLAGS
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${TAVRIN_FUZZ_FLAGS})
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(tavrin_fuzzers)
endif()

# tavrin_fuzz(<name> SOURCES ... [DEPS tavrin_<area> ...])
# One libFuzzer program, fuzz_<name>, whose seed inputs live in
# fuzz/corpus/<name>/. scripts/fuzz runs every target listed in
# fuzz_targets.txt of the build folder.
function(tavrin_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(fuzz_${name} ${A_SOURCES})
  target_link_libraries(fuzz_${name} PRIVATE tavrin_deps ${A_DEPS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(tavrin_fuzzers fuzz_${name})
  set_property(GLOBAL APPEND PROPERTY TAVRIN_FUZZ_TARGETS ${name})
endfunction()

# Called after fuzz/ is read: the list scripts/fuzz runs.
function(tavrin_finish_fuzz)
  get_property(names GLOBAL PROPERTY TAVRIN_FUZZ_TARGETS)
  list(JOIN names "\n" text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fuzz_targets.txt CONTENT "${text}\n")
endfunction()
