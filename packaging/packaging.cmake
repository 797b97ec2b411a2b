# Packaging: what `cmake --install` puts where, by the freedesktop and
# Debian conventions, and the Debian package `cpack -G DEB` makes from it.
# Included by the top-level CMakeLists.txt after every area, so that the
# targets exist; GNUInstallDirs is already included.

# The program's id, the reverse-DNS name of the maker's domain
# (qorvel.example.org): the file name of the desktop entry and the icons,
# the AppStream id and the window's desktop file name.
set(QORVEL_APP_ID org.example.qorvel.Qorvel)
# The date of this release (PROJECT_VERSION), for AppStream, the manual
# pages and the Debian changelog.
set(QORVEL_RELEASE_DATE 2026-12-13)

include(${CMAKE_CURRENT_LIST_DIR}/maker_values.cmake)

# The window tells the desktop which entry it belongs to.
if(TARGET qorvel_program)
  target_compile_definitions(qorvel_program PRIVATE QORVEL_DESKTOP_ID="${QORVEL_APP_ID}")
endif()

set(qorvel_packaging_dir ${PROJECT_BINARY_DIR}/packaging)
set(qorvel_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/qorvel)

# The programs.
foreach(program IN ITEMS qorvel qorvel-cal)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The menu entry, its icons and the AppStream metadata: only with the window.
if(TARGET qorvel)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/qorvel.desktop.in ${qorvel_packaging_dir}/${QORVEL_APP_ID}.desktop @ONLY)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/qorvel.metainfo.xml.in
                 ${qorvel_packaging_dir}/${QORVEL_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${qorvel_packaging_dir}/${QORVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The D-Bus service beside the entry (DBusActivatable=true): for a call to
  # the program's name the session bus starts `qorvel --service`. Its Exec
  # names the program by the path it is installed at, known only when
  # installing (cpack installs into /usr whatever the build's prefix).
  install(CODE "
    set(QORVEL_APP_ID ${QORVEL_APP_ID})
    set(QORVEL_INSTALLED_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    if(NOT IS_ABSOLUTE \"\${QORVEL_INSTALLED_BINDIR}\")
      set(QORVEL_INSTALLED_BINDIR \"\${CMAKE_INSTALL_PREFIX}/\${QORVEL_INSTALLED_BINDIR}\")
    endif()
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/qorvel.service.in\"
                   \"${qorvel_packaging_dir}/dbus-1/${QORVEL_APP_ID}.service\" @ONLY)
    file(INSTALL \"${qorvel_packaging_dir}/dbus-1/${QORVEL_APP_ID}.service\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/dbus-1/services\")")
  install(FILES ${qorvel_packaging_dir}/${QORVEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/program_icon_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${QORVEL_APP_ID}.png)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/assets/program_icon.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${QORVEL_APP_ID}.svg)
endif()

# The manual pages, compressed as Debian installs them (gzip -n: no name
# and no time stamp inside, so that the same page gives the same bytes).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(man_pages)
foreach(page IN ITEMS qorvel qorvel-cal)
  if(TARGET ${page})
    configure_file(${CMAKE_CURRENT_LIST_DIR}/man/${page}.1.in ${qorvel_packaging_dir}/man/${page}.1 @ONLY)
    add_custom_command(OUTPUT ${qorvel_packaging_dir}/man/${page}.1.gz
      COMMAND ${GZIP_PROGRAM} -9nf -k ${qorvel_packaging_dir}/man/${page}.1
      DEPENDS ${qorvel_packaging_dir}/man/${page}.1
      COMMENT "Compressing the manual page ${page}.1")
    list(APPEND man_pages ${qorvel_packaging_dir}/man/${page}.1.gz)
  endif()
endforeach()
add_custom_target(qorvel_man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Shell completion of qorvel-cal.
if(TARGET qorvel-cal)
  include(${CMAKE_CURRENT_LIST_DIR}/completion_dirs.cmake)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/completions/qorvel-cal.bash
          DESTINATION ${QORVEL_BASH_COMPLETION_DIR} RENAME qorvel-cal)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/completions/qorvel-cal.fish
          DESTINATION ${QORVEL_FISH_COMPLETION_DIR})
  # zsh reads packages' completions from vendor-completions under /usr and
  # from site-functions elsewhere; the prefix is only known at install time
  # (cpack installs into /usr whatever the build's prefix).
  install(CODE "
    set(zsh_dir \"${QORVEL_ZSH_COMPLETION_DIR}\")
    if(NOT zsh_dir)
      set(zsh_dir ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
      if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
        set(zsh_dir ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
      endif()
    endif()
    if(NOT IS_ABSOLUTE \"\${zsh_dir}\")
      set(zsh_dir \"\${CMAKE_INSTALL_PREFIX}/\${zsh_dir}\")
    endif()
    file(INSTALL \"${CMAKE_CURRENT_LIST_DIR}/completions/_qorvel-cal\" DESTINATION \"\${zsh_dir}\"
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)")
endif()

# The copyright file and the changelog, where Debian keeps them. Qorvel's
# own licence is LICENSE, written once: its copyright line and its text are
# set into the copyright file in Debian's form (each line indented by one
# space, a blank line written as " .").
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licence_lines)
set(QORVEL_COPYRIGHT)
set(QORVEL_LICENCE_TEXT)
set(in_text FALSE)
foreach(line IN LISTS licence_lines)
  if(line MATCHES "^Copyright \\(c\\) (.+)$")
    set(QORVEL_COPYRIGHT "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^Permission ")
    set(in_text TRUE)
  endif()
  if(in_text)
    if(line STREQUAL "")
      string(APPEND QORVEL_LICENCE_TEXT "\n .")
    else()
      string(APPEND QORVEL_LICENCE_TEXT "\n ${line}")
    endif()
  endif()
endforeach()
if(NOT QORVEL_COPYRIGHT OR NOT QORVEL_LICENCE_TEXT)
  message(FATAL_ERROR "LICENSE holds no copyright line or no licence text")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${qorvel_packaging_dir}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${qorvel_packaging_dir}/changelog @ONLY)
add_custom_command(OUTPUT ${qorvel_packaging_dir}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nf -k ${qorvel_packaging_dir}/changelog
  DEPENDS ${qorvel_packaging_dir}/changelog)
add_custom_target(qorvel_changelog ALL DEPENDS ${qorvel_packaging_dir}/changelog.gz)
install(FILES ${qorvel_packaging_dir}/copyright ${qorvel_packaging_dir}/changelog.gz DESTINATION ${qorvel_doc_dir})

# What the tests in tests/install need to know of the packaging.
file(CONFIGURE OUTPUT ${qorvel_packaging_dir}/packaging.env CONTENT [[
QORVEL_APP_ID=@QORVEL_APP_ID@
QORVEL_VERSION=@PROJECT_VERSION@
QORVEL_SOURCE_DIR='@PROJECT_SOURCE_DIR@'
]] @ONLY)

include(${CMAKE_CURRENT_LIST_DIR}/debian_package.cmake)
