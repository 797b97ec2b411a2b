# The window program loads no Qt Network (nor anything that brings it): its
# one instance goes through the session bus, whose library Qt's GUI loads
# anyway, so that its start is not slowed by a library it does not use.
#
#   cmake -DPROGRAM=path/to/qorvel -P check_no_network.cmake
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries ERROR_VARIABLE error RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ldd ${PROGRAM} failed: ${error}")
endif()
string(REGEX MATCH "[^\n]*libQt6Network[^\n]*" network "${libraries}")
if(network)
  message(FATAL_ERROR "${PROGRAM} loads Qt Network:\n${network}")
endif()
