# Build helpers shared by every area, test and benchmark.
#
# Every area under src/ is one static library named tavrin_<area>. The areas
# call into each other (MainWindow's members live in the area that owns them),
# so programs link them all as one rescanned group through tavrin_all.

add_compile_options(-Wall -Wextra)

# Where a run from the build tree finds its resource files (cmake/Resources.cmake
# fills it).
set(TAVRIN_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)

# One set of dependencies for every area, so that one precompiled header fits all.
add_library(tavrin_deps INTERFACE)
target_link_libraries(tavrin_deps INTERFACE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets Qt6::Svg Qt6::DBus
  nlohmann_json::nlohmann_json)
target_include_directories(tavrin_deps INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(tavrin_deps INTERFACE
  QT_NO_KEYWORDS_FIX QT_USE_QSTRINGBUILDER
  TAVRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  TAVRIN_RESOURCE_DIR="${TAVRIN_RESOURCE_DIR}"
  $<$<BOOL:${TAVRIN_STANDALONE}>:TAVRIN_STANDALONE=1>)

set(TAVRIN_PCH_HEADERS
  <algorithm> <chrono> <expected> <functional> <map> <memory> <optional>
  <string> <string_view> <vector>
  <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>
  <nlohmann/json.hpp>)

# Written only when it changes, so configuring again rebuilds nothing.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch_dummy.cpp CONTENT "// precompiled header carrier\n")
add_library(tavrin_pch STATIC ${CMAKE_BINARY_DIR}/pch_dummy.cpp)
target_link_libraries(tavrin_pch PUBLIC tavrin_deps)
target_precompile_headers(tavrin_pch PRIVATE ${TAVRIN_PCH_HEADERS})

# Qt Test defines its source and build folders per target, which would make
# every test's precompiled header differ; tests use one fixed pair instead.
add_library(tavrin_qttest INTERFACE)
get_target_property(qttest_includes Qt6::Test INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(tavrin_qttest SYSTEM INTERFACE ${qttest_includes})
target_link_libraries(tavrin_qttest INTERFACE $<TARGET_LINKER_FILE:Qt6::Test> tavrin_deps)
target_compile_definitions(tavrin_qttest INTERFACE QT_TESTLIB_LIB
  QT_TESTCASE_BUILDDIR="${CMAKE_BINARY_DIR}" QT_TESTCASE_SOURCEDIR="${PROJECT_SOURCE_DIR}")

add_library(tavrin_test_pch STATIC ${CMAKE_BINARY_DIR}/pch_dummy.cpp)
target_link_libraries(tavrin_test_pch PUBLIC tavrin_deps tavrin_qttest)
target_precompile_headers(tavrin_test_pch PRIVATE ${TAVRIN_PCH_HEADERS} <QtTest/QtTest>)

# tavrin_area(<name> SOURCES ... [DEPS ...])
function(tavrin_area name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(tavrin_${name} STATIC ${A_SOURCES})
  target_link_libraries(tavrin_${name} PUBLIC tavrin_deps ${A_DEPS})
  target_precompile_headers(tavrin_${name} REUSE_FROM tavrin_pch)
  set_property(GLOBAL APPEND PROPERTY TAVRIN_AREAS tavrin_${name})
  # Libraries from outside the areas, linked after the group by tavrin_all
  # (the group itself does not carry its members' own dependencies).
  foreach(dep IN LISTS A_DEPS)
    if(NOT dep MATCHES "^tavrin_")
      set_property(GLOBAL APPEND PROPERTY TAVRIN_AREA_EXTERNAL_DEPS ${dep})
    endif()
  endforeach()
endfunction()

# Called once all areas are known: tavrin_all links every area as one group.
function(tavrin_finish_areas)
  get_property(areas GLOBAL PROPERTY TAVRIN_AREAS)
  list(JOIN areas "," joined)
  add_library(tavrin_all INTERFACE)
  get_property(external GLOBAL PROPERTY TAVRIN_AREA_EXTERNAL_DEPS)
  if(external)
    list(REMOVE_DUPLICATES external)
  endif()
  target_link_libraries(tavrin_all INTERFACE "$<LINK_GROUP:RESCAN,${joined}>" tavrin_deps ${external})
endfunction()

# tavrin_test(<name> SOURCES ... [DEPS tavrin_<area> ...] [ALL] [ENV VAR=value ...] [TIMEOUT s] [OFFSCREEN])
# A test links the shared test support and the areas it names (their own
# dependencies follow); ALL links every area, for tests of the whole window.
function(tavrin_test name)
  cmake_parse_arguments(A "OFFSCREEN;ALL" "TIMEOUT" "SOURCES;DEPS;ENV" ${ARGN})
  add_executable(test_${name} ${A_SOURCES})
  target_link_libraries(test_${name} PRIVATE tavrin_test_support tavrin_qttest ${A_DEPS})
  if(A_ALL)
    target_link_libraries(test_${name} PRIVATE tavrin_all)
  endif()
  target_precompile_headers(test_${name} REUSE_FROM tavrin_test_pch)
  add_test(NAME ${name} COMMAND test_${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set(env "TAVRIN_TEST_CLIPS=${CMAKE_BINARY_DIR}/clips" ${A_ENV})
  if(A_OFFSCREEN)
    list(APPEND env QT_QPA_PLATFORM=offscreen)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${env}")
  if(TARGET tavrin_clips)
    add_dependencies(test_${name} tavrin_clips)
  endif()
  add_dependencies(test_${name} tavrin_resources)
endfunction()

# tavrin_bench(<name> SOURCES ... [DEPS ...])
function(tavrin_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${A_SOURCES})
  target_link_libraries(bench_${name} PRIVATE tavrin_all ${A_DEPS})
  target_precompile_headers(bench_${name} REUSE_FROM tavrin_pch)
  add_dependencies(bench_${name} tavrin_resources)
endfunction()
