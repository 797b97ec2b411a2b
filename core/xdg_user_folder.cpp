#include "core/xdg_user_folder.h"

namespace {

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string WithoutTrailingSlashes(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

std::string XdgUserFolder(const char* variable, const char* home, std::string_view underHome) {
  if (Absolute(variable)) return WithoutTrailingSlashes(variable);
  if (Absolute(home)) return WithoutTrailingSlashes(home) + "/" + std::string(underHome);
  return {};
}
