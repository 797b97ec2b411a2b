#include "tray/autostart_entry.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "core/file_writing.h"
#include "core/xdg_folders.h"

std::string AutostartPath(const char* configHome, const char* home, const std::string& desktopId) {
  return XdgFilePath(XdgConfigHome(configHome, home), "autostart/" + desktopId + ".desktop");
}

std::string AutostartEntryText(const std::string& desktopId) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Qorvel\n"
         "Name[zh_CN]=万年历\n"
         "Comment=The calendar in the tray: today's date and reminders\n"
         "Comment[zh_CN]=托盘里的万年历：今天的日期与提醒\n"
         "Icon=" + desktopId + "\n"
         "Exec=qorvel --tray\n"
         "TryExec=qorvel\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

std::string WriteAutostartEntry(const std::string& path, const std::string& desktopId) {
  if (path.empty()) return "no folder for the autostart entry (neither XDG_CONFIG_HOME nor HOME is set)";
  return ReplaceFile(path, AutostartEntryText(desktopId));
}

std::string RemoveAutostartEntry(const std::string& path) {
  if (path.empty() || ::unlink(path.c_str()) == 0 || errno == ENOENT) return "";
  return "cannot remove " + path + ": " + std::strerror(errno);
}

bool AutostartEntryExists(const std::string& path) {
  struct stat s {};
  return !path.empty() && ::stat(path.c_str(), &s) == 0;
}
