# Build helpers shared by every area, test and benchmark.
#
# Every area under src/ builds its window-free code as one static library
# named tavrin_<area> that links no Widgets (unless it is made of widgets, as
# the video player and window fitting are: WIDGETS). The area objects and
# their widgets, which call each other, join one library, tavrin_gui, made
# last. Dependencies are one-way and link without rescanning, so a new cycle
# fails to link.

add_compile_options(-Wall -Wextra -Wshadow)
option(TAVRIN_WERROR "Treat compiler warnings as errors" OFF)
if(TAVRIN_WERROR)
  add_compile_options(-Werror)
endif()

# The resource folder of a run from the build tree (cmake/Resources.cmake fills
# it). A program finds its files from its own location only: the folder
# "resources" beside it, which tavrin_resources_beside() links to this one.
# The definitions below are for the tests' own checks; the program must not use
# them (the package test finds no path of the build machine in it).
set(TAVRIN_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)

# Links "resources" in the current build folder to the build's resource folder,
# for the programs built there.
function(tavrin_resources_beside)
  if(NOT CMAKE_CURRENT_BINARY_DIR STREQUAL TAVRIN_RESOURCE_DIR)
    file(CREATE_LINK ${TAVRIN_RESOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/resources SYMBOLIC)
  endif()
endfunction()

# The dependencies of window-free code, and those of widget code.
add_library(tavrin_deps INTERFACE)
target_link_libraries(tavrin_deps INTERFACE Qt6::Core Qt6::Gui Qt6::DBus nlohmann_json::nlohmann_json)
target_include_directories(tavrin_deps INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(tavrin_deps INTERFACE
  QT_USE_QSTRINGBUILDER
  TAVRIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  TAVRIN_RESOURCE_DIR="${TAVRIN_RESOURCE_DIR}"
  $<$<BOOL:${TAVRIN_STANDALONE}>:TAVRIN_STANDALONE=1>)
add_library(tavrin_widget_deps INTERFACE)
target_link_libraries(tavrin_widget_deps INTERFACE tavrin_deps
  Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets Qt6::Svg)

set(TAVRIN_PCH_HEADERS
  <algorithm> <chrono> <expected> <functional> <map> <memory> <optional>
  <string> <string_view> <vector>
  <QtCore/QtCore> <QtGui/QtGui>
  <nlohmann/json.hpp>)

# One precompiled header for each family of targets, so that it fits all;
# written only when it changes, so configuring again rebuilds nothing.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch_dummy.cpp CONTENT "// precompiled header carrier\n")
add_library(tavrin_pch STATIC ${CMAKE_BINARY_DIR}/pch_dummy.cpp)
target_link_libraries(tavrin_pch PUBLIC tavrin_deps)
target_precompile_headers(tavrin_pch PRIVATE ${TAVRIN_PCH_HEADERS})
add_library(tavrin_pch_widgets STATIC ${CMAKE_BINARY_DIR}/pch_dummy.cpp)
target_link_libraries(tavrin_pch_widgets PUBLIC tavrin_widget_deps)
target_precompile_headers(tavrin_pch_widgets PRIVATE ${TAVRIN_PCH_HEADERS} <QtWidgets/QtWidgets>)

# Qt Test defines its source and build folders per target, which would make
# every test's precompiled header differ; tests use one fixed pair instead.
add_library(tavrin_qttest INTERFACE)
get_target_property(qttest_includes Qt6::Test INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(tavrin_qttest SYSTEM INTERFACE ${qttest_includes})
target_link_libraries(tavrin_qttest INTERFACE $<TARGET_LINKER_FILE:Qt6::Test> tavrin_widget_deps)
target_compile_definitions(tavrin_qttest INTERFACE QT_TESTLIB_LIB
  QT_TESTCASE_BUILDDIR="${CMAKE_BINARY_DIR}" QT_TESTCASE_SOURCEDIR="${PROJECT_SOURCE_DIR}")

add_library(tavrin_test_pch STATIC ${CMAKE_BINARY_DIR}/pch_dummy.cpp)
target_link_libraries(tavrin_test_pch PUBLIC tavrin_widget_deps tavrin_qttest)
target_precompile_headers(tavrin_test_pch PRIVATE ${TAVRIN_PCH_HEADERS} <QtWidgets/QtWidgets> <QtTest/QtTest>)
# Test sources are compiled for quick builds: their own code is thin, and
# optimising the instantiations of Qt Test and the JSON library took about
# half of a clean build. The code under test keeps the build's own flags.
# The precompiled header takes the same flags, or it could not be used.
set(TAVRIN_TEST_COMPILE_OPTIONS "$<$<NOT:$<CONFIG:Debug>>:-O1;-g1>")
target_compile_options(tavrin_test_pch PRIVATE ${TAVRIN_TEST_COMPILE_OPTIONS})

# tavrin_area(<name> SOURCES ... [DEPS ...] [WIDGETS])
function(tavrin_area name)
  cmake_parse_arguments(A "WIDGETS" "" "SOURCES;DEPS" ${ARGN})
  add_library(tavrin_${name} STATIC ${A_SOURCES})
  if(A_WIDGETS)
    target_link_libraries(tavrin_${name} PUBLIC tavrin_widget_deps ${A_DEPS})
    target_precompile_headers(tavrin_${name} REUSE_FROM tavrin_pch_widgets)
  else()
    target_link_libraries(tavrin_${name} PUBLIC tavrin_deps ${A_DEPS})
    target_precompile_headers(tavrin_${name} REUSE_FROM tavrin_pch)
  endif()
endfunction()

# tavrin_gui_sources(<file> ... [DEPS ...]): an area's object and widgets,
# which join tavrin_gui with the window.
function(tavrin_gui_sources)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  foreach(file IN LISTS A_UNPARSED_ARGUMENTS)
    set_property(GLOBAL APPEND PROPERTY TAVRIN_GUI_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(TARGET tavrin_${area})
    set_property(GLOBAL APPEND PROPERTY TAVRIN_GUI_DEPS tavrin_${area})
  endif()
  set_property(GLOBAL APPEND PROPERTY TAVRIN_GUI_DEPS ${A_DEPS})
endfunction()

# Called once all areas are known: the GUI library of every area object.
function(tavrin_finish_areas)
  get_property(sources GLOBAL PROPERTY TAVRIN_GUI_SOURCES)
  get_property(deps GLOBAL PROPERTY TAVRIN_GUI_DEPS)
  list(REMOVE_DUPLICATES deps)
  add_library(tavrin_gui STATIC ${sources})
  target_link_libraries(tavrin_gui PUBLIC tavrin_widget_deps ${deps})
  target_precompile_headers(tavrin_gui REUSE_FROM tavrin_pch_widgets)
endfunction()

# tavrin_test(<name> SOURCES ... [DEPS tavrin_<area> ...] [ALL] [ENV VAR=value ...] [TIMEOUT s] [OFFSCREEN])
# A test links the shared test support and the areas it names (their own
# dependencies follow); ALL links the GUI library with every area, for tests of
# the whole window.
function(tavrin_test name)
  cmake_parse_arguments(A "OFFSCREEN;ALL" "TIMEOUT" "SOURCES;DEPS;ENV" ${ARGN})
  add_executable(test_${name} ${A_SOURCES})
  target_link_libraries(test_${name} PRIVATE tavrin_test_support tavrin_qttest ${A_DEPS})
  if(A_ALL)
    target_link_libraries(test_${name} PRIVATE tavrin_gui)
  endif()
  target_precompile_headers(test_${name} REUSE_FROM tavrin_test_pch)
  target_compile_options(test_${name} PRIVATE ${TAVRIN_TEST_COMPILE_OPTIONS})
  if(A_OFFSCREEN)
    add_test(NAME ${name} COMMAND test_${name})
  else()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/own_display.sh $<TARGET_FILE:test_${name}>)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set(env "TAVRIN_TEST_CLIPS=${CMAKE_BINARY_DIR}/clips" ${A_ENV})
  if(TAVRIN_SANITIZE)
    # Instrumented code runs a few times slower.
    math(EXPR A_TIMEOUT "${A_TIMEOUT} * 3")
    list(APPEND env "LD_PRELOAD=$<TARGET_FILE:tavrin_keep_loaded>")
    add_dependencies(test_${name} tavrin_keep_loaded)
  endif()
  if(A_OFFSCREEN)
    list(APPEND env QT_QPA_PLATFORM=offscreen)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${env}")
  if(TARGET tavrin_clips)
    add_dependencies(test_${name} tavrin_clips)
  endif()
  add_dependencies(test_${name} tavrin_resources)
  tavrin_resources_beside()
endfunction()

# tavrin_bench(<name> SOURCES ... [DEPS ...])
function(tavrin_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${A_SOURCES})
  target_link_libraries(bench_${name} PRIVATE tavrin_gui ${A_DEPS})
  target_precompile_headers(bench_${name} REUSE_FROM tavrin_pch_widgets)
  add_dependencies(bench_${name} tavrin_resources)
  tavrin_resources_beside()
endfunction()
