# qorvel_library_soname(OUT LINK_LIBRARIES NAME): the soname of the shared
# library NAME (libical.so, libopencc.so) among the paths pkg-config gave in
# LINK_LIBRARIES, read from its dynamic section. The programs open libical and
# OpenCC by this name when first used instead of linking them, so that a
# start that needs neither never loads them (nor the ICU that libical loads).
# The library's path is added to the global property
# QORVEL_OPENED_LIBRARIES, from which the Debian package takes the
# dependencies that dpkg-shlibdeps cannot see (packaging/debian_package.cmake).
function(qorvel_library_soname out link_libraries name)
  foreach(path IN LISTS link_libraries)
    get_filename_component(file "${path}" NAME)
    if(file STREQUAL name)
      execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${path}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
      string(REGEX MATCH "SONAME +([^ \r\n]+)" found "${dump}")
      if(failed OR NOT found)
        message(FATAL_ERROR "cannot read the soname of ${path}")
      endif()
      set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      set_property(GLOBAL APPEND PROPERTY QORVEL_OPENED_LIBRARIES "${path}")
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${name} is not among ${link_libraries}")
endfunction()
