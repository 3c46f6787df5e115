# TAVRIN_SANITIZE builds everything with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer. Undefined behaviour aborts instead of printing and
# going on, so a test that meets it fails. scripts/test --sanitize builds such a
# tree in build-sanitize/ and runs the whole suite in it.
option(TAVRIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TAVRIN_SANITIZE)
  set(TAVRIN_SANITIZE_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${TAVRIN_SANITIZE_FLAGS})
  add_link_options(${TAVRIN_SANITIZE_FLAGS})
  # Some toolchains (Debian's GCC) link every named library when sanitizing,
  # where they otherwise keep only those the program uses; asking for the
  # usual rule keeps the instrumented program's libraries those of the
  # program shipped. The sanitizer runtimes are kept whatever this says.
  add_link_options(LINKER:--as-needed)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC's instrumented code gives false "may be used uninitialized"
    # warnings inside Qt's headers, which TAVRIN_WERROR would make fatal;
    # the normal build keeps the warning.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()
