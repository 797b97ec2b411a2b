# qorvel-cal, the terminal companion: a thin entry over the qorvel_cli library.
add_executable(qorvel-cal ${CMAKE_CURRENT_LIST_DIR}/qorvel_cal.cpp)
target_link_libraries(qorvel-cal PRIVATE qorvel_cli qorvel_core)
# qorvel-cal runs often and briefly (a status bar runs `qorvel-cal today`
# every few seconds), and loading and relocating the shared C++ library is
# then a third of its run: it takes the C++ library and GCC's runtime in
# statically. The window links Qt, which brings the shared ones anyway. Not
# in the sanitizer builds, whose run-time libraries take over the C++
# library's functions from the shared one.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT QORVEL_SANITIZE AND NOT QORVEL_FUZZ)
  target_link_options(qorvel-cal PRIVATE -static-libstdc++ -static-libgcc)
endif()
