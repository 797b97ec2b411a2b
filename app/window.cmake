# The window program: qorvel.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(qorvel qorvel_main.cpp)
target_link_libraries(qorvel PRIVATE qorvel_main_window)
