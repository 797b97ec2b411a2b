# Where the shells look for completion scripts, relative to the install
# prefix where possible:
#   QORVEL_BASH_COMPLETION_DIR  as bash-completion's pkg-config file says
#   QORVEL_FISH_COMPLETION_DIR  as fish's pkg-config file says
#   QORVEL_ZSH_COMPLETION_DIR   empty: chosen at install time (packaging.cmake)
# The pkg-config files give absolute paths under /usr; asking them with
# datadir set to a marker gives the part below the data folder, which is
# then placed under CMAKE_INSTALL_DATADIR, so that the prefix and DESTDIR hold.

find_package(PkgConfig QUIET)

function(qorvel_completion_dir variable package fallback)
  set(dir ${fallback})
  if(PKG_CONFIG_FOUND)
    execute_process(
      COMMAND ${PKG_CONFIG_EXECUTABLE} --define-variable=datadir=@DATADIR@ --variable=completionsdir ${package}
      OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND found MATCHES "^@DATADIR@/(.+)$")
      set(dir ${CMAKE_INSTALL_DATADIR}/${CMAKE_MATCH_1})
    elseif(status EQUAL 0 AND IS_ABSOLUTE "${found}")
      set(dir ${found})
    endif()
  endif()
  set(${variable} ${dir} CACHE PATH "Where ${package} completion scripts are installed")
endfunction()

qorvel_completion_dir(QORVEL_BASH_COMPLETION_DIR bash-completion
                      ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
qorvel_completion_dir(QORVEL_FISH_COMPLETION_DIR fish ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
set(QORVEL_ZSH_COMPLETION_DIR "" CACHE PATH
    "Where the zsh completion is installed (empty: vendor-completions under /usr, else site-functions)")
