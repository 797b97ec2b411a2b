# qorvel-cal, the terminal companion: a thin entry over the qorvel_cli library.
if(NOT TARGET qorvel_cli)
  return()
endif()

add_executable(qorvel-cal ${CMAKE_CURRENT_LIST_DIR}/qorvel_cal.cpp)
target_link_libraries(qorvel-cal PRIVATE qorvel_cli)
