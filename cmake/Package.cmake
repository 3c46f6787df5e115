# A Debian package of what cmake/Install.cmake installs, under /usr:
# `cpack -G DEB` in the build folder (scripts/package does it) writes
# <name>_<version>_<architecture>.deb. Its dependencies are those of the
# libraries the program links (dpkg-shlibdeps) plus what it needs but does not
# link: libmpv, which it loads at run time, Qt's SVG plugins, which draw its
# icons, and Qt's platform plugins (the X11 one moved there in later Debian
# releases; without it no window opens).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TAVRIN_SHORT_NAME})
set(CPACK_PACKAGE_VERSION ${TAVRIN_VERSION})
set(CPACK_PACKAGE_VENDOR ${tavrin_app_name_short})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${TAVRIN_PLAYER_NAME}: a desktop player for internet television")
set(CPACK_PACKAGE_DESCRIPTION
  "Plays live channels, movies and series episodes from M3U/M3U8 playlists and\n"
  "Xtream-style server accounts, with XMLTV programme guides, a multi-view grid\n"
  "of up to twelve streams, recording and screenshots.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${TAVRIN_SITE_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

set(TAVRIN_PACKAGE_MAINTAINER "${tavrin_app_name_short} <packages@${TAVRIN_SITE_HOST}>" CACHE STRING
  "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TAVRIN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ca-certificates: libcurl verifies every https:// address against the system's
# CA file, which a minimal system lacks without it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libmpv2, libqt6svg6, qt6-qpa-plugins, ca-certificates")
# Qt's own texts (standard buttons, file dialogs) in the interface's language,
# and the emoji font of the star that marks favourites.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-color-emoji")

# The package's documentation, as Debian's policy asks for it: the copyright
# file (machine-readable: the program's licence setting, what ships in it under
# other licences, and the notices of the libraries it links) and the changelog
# of this version, compressed the way dpkg tools expect (gzip -9n).
set(tavrin_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${TAVRIN_SHORT_NAME})
execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%cD
  OUTPUT_VARIABLE TAVRIN_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_status)
if(NOT git_status EQUAL 0 OR TAVRIN_RELEASE_TIME STREQUAL "")
  string(TIMESTAMP TAVRIN_RELEASE_TIME "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
string(SUBSTRING ${TAVRIN_RELEASE_DATE} 0 4 TAVRIN_RELEASE_YEAR)
configure_file(${tavrin_packaging}/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
execute_process(COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/changelog
  OUTPUT_FILE ${CMAKE_BINARY_DIR}/packaging/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${tavrin_doc_dir})

# The copyright file names the folder of the licence texts where this
# installation puts them, which only the installation knows (its --prefix,
# cpack's /usr): the rest is filled in now, that folder as it installs.
set(tavrin_licenses_dir "@tavrin_licenses_dir@")
configure_file(${tavrin_packaging}/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright.in @ONLY)
foreach(dir IN ITEMS licenses doc)
  if(dir STREQUAL "licenses")
    set(relative ${TAVRIN_INSTALL_DATADIR}/licenses)
  else()
    set(relative ${tavrin_doc_dir})
  endif()
  if(IS_ABSOLUTE "${relative}")
    set(tavrin_installed_${dir} "${relative}")
  else()
    set(tavrin_installed_${dir} "\${CMAKE_INSTALL_PREFIX}/${relative}")
  endif()
endforeach()
install(CODE "
  set(tavrin_licenses_dir \"${tavrin_installed_licenses}\")
  set(tavrin_copyright \"\$ENV{DESTDIR}${tavrin_installed_doc}/copyright\")
  message(STATUS \"Installing: \${tavrin_copyright}\")
  configure_file(\"${CMAKE_BINARY_DIR}/packaging/copyright.in\" \"\${tavrin_copyright}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${tavrin_copyright}\")
")

include(CPack)
