# The window program: qorvel. Its entry (program_entry) starts the main
# window or the tray.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(qorvel_program STATIC program_entry.cpp program_entry.h)
target_include_directories(qorvel_program PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(qorvel_program PUBLIC qorvel_tray qorvel_main_window qorvel_calendar_window
  qorvel_secondary_windows qorvel_reminders qorvel_runtime qorvel_script Qt6::Widgets)

add_executable(qorvel qorvel_main.cpp)
target_link_libraries(qorvel PRIVATE qorvel_program)
