# What `cmake --install` puts in place (CMAKE_INSTALL_PREFIX, DESTDIR and the
# GNUInstallDirs folders apply):
#   bin/tavrin                                   the program
#   share/tavrin/                                its resources, toolbar icons,
#                                                licence texts and, in
#                                                "translations", its catalogues
#   share/applications/<app id>.desktop          the desktop entry
#   share/metainfo/<app id>.metainfo.xml         the AppStream metadata
#   share/icons/hicolor/<size>/apps/<app id>.png the application icon
#   share/doc/tavrin/copyright, changelog.gz     the copyright file and the
#                                                changelog (cmake/Package.cmake)
# The installed program finds share/tavrin from its own folder (the relative
# way from bin to it is compiled in), so a copy moved to another prefix, or
# installed into a DESTDIR, still reads its own files and never the build's.

include(GNUInstallDirs)

# The names and the version come from the program's own constants, so that
# the desktop entry, the metadata and the package say what the program says.
function(tavrin_constant out file name)
  file(STRINGS ${PROJECT_SOURCE_DIR}/${file} lines REGEX "[ \t]${name}[ \t]*(=|{)")
  if(lines MATCHES "\"([^\"]+)\"")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "The constant ${name} was not found in ${file}.")
  endif()
endfunction()
tavrin_constant(TAVRIN_APP_ID src/platform/constants.h LINUX_APP_ID)
tavrin_constant(tavrin_app_name_short src/platform/constants.h APP_NAME_SHORT)
# Package and folder names are lower case: the short name, as the program's.
string(TOLOWER ${tavrin_app_name_short} TAVRIN_SHORT_NAME)
tavrin_constant(TAVRIN_PLAYER_NAME src/app_base/constants.h PLAYER_NAME)
tavrin_constant(TAVRIN_VERSION src/app_base/constants.h VERSION)

# The program's own folder under share/, named like the program and the package.
set(TAVRIN_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/${TAVRIN_SHORT_NAME})
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
  OUTPUT_VARIABLE tavrin_data_from_bin)
cmake_path(APPEND tavrin_data_from_bin ${TAVRIN_SHORT_NAME} OUTPUT_VARIABLE TAVRIN_DATA_FROM_PROGRAM)
configure_file(${PROJECT_SOURCE_DIR}/src/platform/install_layout.h.in
  ${CMAKE_BINARY_DIR}/generated/platform/install_layout.h @ONLY)

# The command the program is started by; Qt names its windows' class after it.
get_target_property(TAVRIN_PROGRAM tavrin OUTPUT_NAME)
if(NOT TAVRIN_PROGRAM)
  set(TAVRIN_PROGRAM tavrin)
endif()
install(TARGETS tavrin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The resource folder as the build assembles it (cmake/Resources.cmake), file
# by file, so that nothing else a build or a test leaves there is installed.
foreach(file IN LISTS tavrin_resource_files)
  cmake_path(GET file PARENT_PATH folder)
  install(FILES ${TAVRIN_RESOURCE_DIR}/${file} DESTINATION ${TAVRIN_INSTALL_DATADIR}/${folder})
endforeach()
list(TRANSFORM tavrin_icon_names PREPEND ${TAVRIN_RESOURCE_DIR}/icons/ OUTPUT_VARIABLE tavrin_fetched_icon_files)
install(FILES ${tavrin_fetched_icon_files} DESTINATION ${TAVRIN_INSTALL_DATADIR}/icons)

# The catalogues, as app/CMakeLists.txt builds them.
file(GLOB tavrin_ts_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/quarvo_*.ts)
set(tavrin_qm_files)
foreach(ts IN LISTS tavrin_ts_sources)
  cmake_path(GET ts STEM stem)
  list(APPEND tavrin_qm_files ${CMAKE_BINARY_DIR}/app/translations/${stem}.qm)
endforeach()
install(FILES ${tavrin_qm_files} DESTINATION ${TAVRIN_INSTALL_DATADIR}/translations)

# The desktop's side: menu entry, software-centre metadata and icon theme.
set(tavrin_packaging ${PROJECT_SOURCE_DIR}/packaging/linux)
set(TAVRIN_SITE_URL "https://${TAVRIN_SITE_HOST}/")
set(TAVRIN_LICENSE "LicenseRef-proprietary" CACHE STRING
  "SPDX licence expression of the program, as the AppStream metadata states it")
# The day of the sources being built: the last commit's date, else today.
execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%cs
  OUTPUT_VARIABLE TAVRIN_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_status)
if(NOT git_status EQUAL 0 OR NOT TAVRIN_RELEASE_DATE MATCHES "^[0-9]+-[0-9]+-[0-9]+$")
  string(TIMESTAMP TAVRIN_RELEASE_DATE "%Y-%m-%d" UTC)
endif()
configure_file(${tavrin_packaging}/desktop.in ${CMAKE_BINARY_DIR}/packaging/${TAVRIN_APP_ID}.desktop @ONLY)
configure_file(${tavrin_packaging}/metainfo.xml.in ${CMAKE_BINARY_DIR}/packaging/${TAVRIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TAVRIN_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TAVRIN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/app.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME ${TAVRIN_APP_ID}.png)
foreach(size 32 48 64 128)
  install(FILES ${tavrin_packaging}/icons/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${TAVRIN_APP_ID}.png)
endforeach()
