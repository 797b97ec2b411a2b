#include "core/xdg_data_folders.h"

#include <algorithm>

namespace {

bool Set(const char* value) { return value != nullptr && value[0] != '\0'; }

// Absolute: the folder without trailing slashes, or the empty text for a
// relative (invalid) one.
std::string Absolute(std::string folder) {
  if (folder.empty() || folder.front() != '/') return {};
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

std::string XdgUserDataFolder(const char* dataHome, const char* home) {
  if (Set(dataHome)) return Absolute(dataHome);
  if (Set(home)) return Absolute(std::string(home) + "/.local/share");
  return {};
}

std::vector<std::string> XdgDataFolders(const char* dataHome, const char* dataDirs, const char* home) {
  std::vector<std::string> folders;
  if (std::string user = XdgUserDataFolder(dataHome, home); !user.empty()) folders.push_back(std::move(user));

  const std::string dirs = Set(dataDirs) ? dataDirs : "/usr/local/share/:/usr/share/";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
    std::string folder = Absolute(dirs.substr(start, colon - start));
    if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      folders.push_back(std::move(folder));
    }
    start = colon + 1;
  }
  return folders;
}
