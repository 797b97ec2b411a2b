# The window program: qorvel.
add_executable(qorvel qorvel_main.cpp)
target_link_libraries(qorvel PRIVATE qorvel_main_window)
