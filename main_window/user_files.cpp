#include "main_window/user_files.h"

#include "anniversaries/anniversary_store.h"
#include "holiday_import/update_source_choice.h"
#include "runtime/window_environment.h"

HolidayEnvironment WindowHolidayEnvironment() {
  const WindowEnvironment& e = WindowEnvironmentInForce();
  return {e.dataHome.c_str(), e.dataDirs.c_str(), e.home.c_str()};
}

std::string WindowAnniversaryFile() {
  const WindowEnvironment& e = WindowEnvironmentInForce();
  return AnniversaryFilePath(e.dataHome.c_str(), e.home.c_str());
}

std::string WindowSourceChoiceFile() {
  const WindowEnvironment& e = WindowEnvironmentInForce();
  return SourceChoiceFilePath(e.configHome.c_str(), e.home.c_str());
}
