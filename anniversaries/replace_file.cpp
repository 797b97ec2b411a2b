#include "anniversaries/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_writing.h"

namespace {

std::string Reason(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}

}  // namespace

std::string ReplaceFile(const std::string& given, std::string_view content) {
  std::error_code ec;
  std::string path = given;
  if (std::filesystem::is_symlink(given, ec)) {
    const std::filesystem::path target = std::filesystem::weakly_canonical(given, ec);
    if (!ec) path = target.string();
  }

  unsigned mode = 0;
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) return "cannot write " + given + ": not a regular file";
    mode = old.st_mode & 07777;
  } else {
    mode = DefaultFileMode();
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot create " + folder.string() + ": " + ec.message();
  }
  if (const int error = WriteThroughTemporary(path, content, mode); error != 0) {
    return Reason("cannot write", given, error);
  }
  return {};
}

std::string ReadWholeFile(const std::string& path, bool& missing, std::string& error) {
  missing = false;
  error.clear();
  // O_NONBLOCK: a pipe in its place must not hang the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) missing = true;
    else error = Reason("cannot read", path, errno);
    return {};
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = "cannot read " + path + ": not a regular file";
    return {};
  }
  std::string text;
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = Reason("cannot read", path, errno);
      text.clear();
      break;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}
