# The calendar's handlers of the main window: information panel, date entry,
# display preferences, the holiday table, the user's anniversaries, solar-term line and the start-up
# steps that draw.
# Included by main_window/CMakeLists.txt.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_library(qorvel_calendar_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/accessible_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/almanac_opening.cpp
  ${CMAKE_CURRENT_LIST_DIR}/anniversary_editing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calendar_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calendar_controls.h
  ${CMAKE_CURRENT_LIST_DIR}/calendar_handlers.h
  ${CMAKE_CURRENT_LIST_DIR}/date_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_preferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_numbers.h
  ${CMAKE_CURRENT_LIST_DIR}/holiday_import.cpp
  ${CMAKE_CURRENT_LIST_DIR}/holiday_loading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/holiday_update.cpp
  ${CMAKE_CURRENT_LIST_DIR}/holiday_update.h
  ${CMAKE_CURRENT_LIST_DIR}/holiday_update_fetch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/holiday_update_fetch.h
  ${CMAKE_CURRENT_LIST_DIR}/grid_navigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/info_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_printing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_printing.h
  ${CMAKE_CURRENT_LIST_DIR}/program_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_tables.h
  ${CMAKE_CURRENT_LIST_DIR}/region_preference.cpp
  ${CMAKE_CURRENT_LIST_DIR}/region_preference.h
  ${CMAKE_CURRENT_LIST_DIR}/script_preference.cpp
  ${CMAKE_CURRENT_LIST_DIR}/script_preference.h
  ${CMAKE_CURRENT_LIST_DIR}/solar_term_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_sequence.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_files.h
  ${CMAKE_CURRENT_LIST_DIR}/window_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_clock.h
)
target_include_directories(qorvel_calendar_window PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(qorvel_calendar_window PUBLIC qorvel_almanac qorvel_month_view qorvel_grid_steps qorvel_runtime
  qorvel_holidays qorvel_holiday_import qorvel_anniversaries qorvel_lunar_service qorvel_printing qorvel_script qorvel_core
  qorvel_secondary_windows Qt6::Widgets)
