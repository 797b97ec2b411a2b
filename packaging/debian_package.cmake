# The Debian package: `cpack -G DEB` in the build folder makes
# qorvel_VERSION_ARCH.deb of everything `cmake --install` installs, under /usr.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${QORVEL_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${QORVEL_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Debian ships programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QORVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QORVEL_MAKER_URL}")
# The libraries the programs link come from dpkg-shlibdeps. Qt loads its
# platform plugins at run time, where dpkg-shlibdeps cannot see them, and
# the window cannot open without one; the Song face draws its Chinese text.
# qorvel-cal --script reads OpenCC's configurations (s2t.json, s2hk.json,
# s2tw.json, from libopencc-data) at run time; the dictionaries they name
# (*.ocd2) come with the library, libopencc1.1, a dependency added below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libopencc-data")
# libical, OpenCC, cairo, Pango and libcurl are opened when first used, not linked
# (cmake/library_soname.cmake), so dpkg-shlibdeps does not see them: their
# packages' own shlibs lines give the dependency it would have written.
get_property(qorvel_opened_libraries GLOBAL PROPERTY QORVEL_OPENED_LIBRARIES)
foreach(library IN LISTS qorvel_opened_libraries)
  get_filename_component(library_file "${library}" REALPATH)
  execute_process(COMMAND dpkg-query -S "${library_file}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET)
  # "libical3:amd64: /usr/lib/...", or without the architecture.
  string(REGEX MATCH "^([^: ]+)(:[a-z0-9_-]+)?:" found "${owner}")
  set(package "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  if(NOT failed AND found)
    execute_process(COMMAND dpkg-query --control-show "${package}" shlibs OUTPUT_VARIABLE shlibs ERROR_QUIET)
    # libical.so.3 -> "libical 3 libical3 (>= 3.0.16)"; libopencc.so.1.1 -> "libopencc 1.1 ...".
    get_filename_component(library_name "${library}" NAME)
    string(REGEX REPLACE "\\.so$" "" library_name "${library_name}")
    string(REGEX MATCH "(^|\n)${library_name} [^ \n]+ ([^\n]+)" line "${shlibs}")
    if(line)
      string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_2}")
    endif()
  endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-arphic-uming)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "perpetual Chinese calendar with lunar dates and solar terms")
set(CPACK_PACKAGE_DESCRIPTION [[
A desktop perpetual calendar for Chinese-speaking users. One window shows a
Gregorian month with the lunar date of every day, solar terms, lunar and
Gregorian festivals, stem-branch pairs and day officers; a panel beside it
describes one selected date and time.

The Chinese calendar is computed from the Sun and the Moon for the years
100 to 9999. The terminal program qorvel-cal prints the same months and
days, lists the solar terms of a year to the second and exports days as
TSV, JSON or an iCalendar file.]])

include(CPack)
