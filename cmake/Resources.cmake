# The resource folder of a run from the build tree, laid out as a package
# lays it out: the checked-in files of resources/ and, in its "icons" folder,
# the toolbar icons fetched from the Font Awesome Free npm package. Everything
# is made inside the build folder; the source tree stays as checked in.
#
# The program and the tests find the folder through TAVRIN_RESOURCE_DIR
# (cmake/Tavrin.cmake); targets that need it depend on tavrin_resources.

set(TAVRIN_FONTAWESOME_CACHE ${CMAKE_BINARY_DIR}/fontawesome)

# Without npm and without an earlier download there is no way to the icons:
# say so now rather than build a player without its toolbar icons.
find_program(TAVRIN_NPM npm)
file(GLOB tavrin_fetched_icons ${TAVRIN_FONTAWESOME_CACHE}/*/package/svgs/solid)
if(NOT TAVRIN_NPM AND NOT tavrin_fetched_icons)
  message(FATAL_ERROR
    "npm was not found. The toolbar icons come from the Font Awesome Free 6.7.2 npm package "
    "and the build cannot go on without them. Run scripts/setup (it installs npm), "
    "or install npm and configure again.")
endif()

set(fetch_icons ${PROJECT_SOURCE_DIR}/scripts/fetch_icons.sh)
execute_process(COMMAND ${fetch_icons} --list
  OUTPUT_VARIABLE tavrin_icon_names OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" tavrin_icon_names "${tavrin_icon_names}")

# The checked-in files, without the folder's notes and without icons that
# builds of earlier versions left in the source tree (fetched ones win).
file(GLOB_RECURSE tavrin_resource_files CONFIGURE_DEPENDS
  RELATIVE ${PROJECT_SOURCE_DIR}/resources ${PROJECT_SOURCE_DIR}/resources/*)
list(REMOVE_ITEM tavrin_resource_files README.md .gitignore)
foreach(name IN LISTS tavrin_icon_names)
  list(REMOVE_ITEM tavrin_resource_files icons/${name})
endforeach()
set(tavrin_resource_outputs)
foreach(file IN LISTS tavrin_resource_files)
  set(from ${PROJECT_SOURCE_DIR}/resources/${file})
  set(to ${TAVRIN_RESOURCE_DIR}/${file})
  add_custom_command(OUTPUT ${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${to}
    DEPENDS ${from}
    VERBATIM)
  list(APPEND tavrin_resource_outputs ${to})
endforeach()

set(tavrin_icon_outputs)
foreach(name IN LISTS tavrin_icon_names)
  list(APPEND tavrin_icon_outputs ${TAVRIN_RESOURCE_DIR}/icons/${name})
endforeach()
add_custom_command(OUTPUT ${tavrin_icon_outputs}
  COMMAND ${fetch_icons} ${TAVRIN_RESOURCE_DIR}/icons ${TAVRIN_FONTAWESOME_CACHE}
  DEPENDS ${fetch_icons}
  COMMENT "Toolbar icons from Font Awesome Free 6.7.2"
  VERBATIM)

add_custom_target(tavrin_resources ALL DEPENDS ${tavrin_resource_outputs} ${tavrin_icon_outputs})
