#include "core/file_writing.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason(const std::string& what, const std::string& path, int error) {
  return what + " " + path + ": " + std::strerror(error);
}

}  // namespace

std::string TooLargeReason() {
  return "larger than " + std::to_string(kLargestFile / (1024 * 1024)) + " MiB, the most Qorvel reads of a file";
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

unsigned DefaultFileMode() {
  // The umask can only be read by setting it; it is put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int WriteThroughTemporary(const std::string& path, std::string_view content, unsigned mode) {
  const std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return errno;

  bool ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(name.data(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (ok) return 0;
  ::unlink(name.data());
  return error;
}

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

WholeFile ReadWholeFile(const std::string& path) {
  WholeFile file;
  // O_NONBLOCK: a pipe in its place must not hang the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) file.error = Reason("cannot read", path, errno);
    return file;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    file.error = "cannot read " + path + ": not a regular file";
    return file;
  }
  auto refuseAsTooLarge = [&] {
    file.text.clear();
    file.error = "cannot read " + path + ": " + TooLargeReason();
    file.tooLarge = true;
  };
  if (static_cast<unsigned long long>(info.st_size) > kLargestFile) {
    ::close(fd);
    refuseAsTooLarge();
    return file;
  }
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      file.error = Reason("cannot read", path, errno);
      file.text.clear();
      break;
    }
    if (n == 0) break;
    file.text.append(buffer, static_cast<std::size_t>(n));
    if (file.text.size() > kLargestFile) {  // it grew while being read
      refuseAsTooLarge();
      break;
    }
  }
  ::close(fd);
  return file;
}
