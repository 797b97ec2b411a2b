#include "core/xdg_folders.h"

#include <algorithm>

namespace {

// Absolute: the folder without trailing slashes, or the empty text for an
// empty or relative one, which the XDG rules ignore.
std::string Absolute(std::string_view folder) {
  if (folder.empty() || folder.front() != '/') return {};
  while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
  return std::string(folder);
}

std::string UserFolder(const char* value, const char* home, std::string_view underHome) {
  if (std::string folder = Absolute(value != nullptr ? value : ""); !folder.empty()) return folder;
  return XdgFilePath(Absolute(home != nullptr ? home : ""), underHome);
}

}  // namespace

std::string XdgDataHome(const char* value, const char* home) { return UserFolder(value, home, ".local/share"); }
std::string XdgConfigHome(const char* value, const char* home) { return UserFolder(value, home, ".config"); }
std::string XdgStateHome(const char* value, const char* home) { return UserFolder(value, home, ".local/state"); }

std::vector<std::string> XdgDataFolders(const char* dataHome, const char* dataDirs, const char* home) {
  std::vector<std::string> folders;
  if (std::string user = XdgDataHome(dataHome, home); !user.empty()) folders.push_back(std::move(user));

  const std::string_view dirs = dataDirs != nullptr && dataDirs[0] != '\0' ? dataDirs : "/usr/local/share/:/usr/share/";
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

std::string XdgFilePath(std::string_view folder, std::string_view relative) {
  if (folder.empty()) return {};
  std::string path(folder);
  if (path.back() != '/') path += '/';
  return path += relative;
}
