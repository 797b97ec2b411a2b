# qorvel-cal, the terminal companion: a thin entry over the qorvel_cli library.
add_executable(qorvel-cal ${CMAKE_CURRENT_LIST_DIR}/qorvel_cal.cpp)
target_link_libraries(qorvel-cal PRIVATE qorvel_cli)
