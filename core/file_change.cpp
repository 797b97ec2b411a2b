#include "core/file_change.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/file_writing.h"

namespace {

using std::chrono::milliseconds;

// OpenLockFile: the lock file, made when missing; for reading alone when
// the folder takes no new file but the lock file is there (flock needs no
// write access). -1 with errno when neither works.
int OpenLockFile(const std::string& lockPath) {
  // O_NONBLOCK: a pipe put in its place must not hang the writer.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd >= 0 || (errno != EACCES && errno != EROFS && errno != EPERM)) return fd;
  const int error = errno;
  const int readOnly = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (readOnly < 0) errno = error;  // the reason the file could not be made
  return readOnly;
}

enum class Locking { Held, Busy, Unsupported };

// TakeLock: an exclusive flock on fd, tried again after short sleeps (1 ms
// doubling to 20 ms) until `wait` is spent. A file system that keeps no
// locks (EINVAL, ENOLCK, EOPNOTSUPP) is written without one, as before
// there were locks.
Locking TakeLock(int fd, milliseconds wait) {
  milliseconds slept{0}, step{1};
  while (true) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Locking::Held;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return Locking::Unsupported;
    if (slept >= wait) return Locking::Busy;
    const milliseconds pause = std::min(step, wait - slept);
    std::this_thread::sleep_for(pause);
    slept += pause;
    step = std::min(step * 2, milliseconds{20});
  }
}

std::string WaitText(milliseconds wait) {
  if (wait.count() % 1000 == 0) return std::to_string(wait.count() / 1000) + " s";
  return std::to_string(wait.count()) + " ms";
}

// Closed at the end of the change, letting go of the lock.
struct OpenFile {
  int fd;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string LockFilePath(const std::string& path) { return path + ".lock"; }

std::string ChangeFile(const std::string& path, const std::function<FileEdit(std::string_view text)>& edit,
                       milliseconds wait) {
  if (path.empty()) return "no file to change";
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create " + folder.string() + ": " + ec.message();

  const OpenFile lock{OpenLockFile(LockFilePath(path))};
  if (lock.fd < 0) return "cannot write " + path + ": " + std::strerror(errno);
  if (TakeLock(lock.fd, wait) == Locking::Busy) {
    return path + " is busy: another program is changing it and did not finish within " + WaitText(wait);
  }

  const WholeFile file = ReadWholeFile(path);
  if (!file.error.empty()) return file.error;
  const FileEdit edited = edit(file.text);
  if (!edited.error.empty()) return edited.error;
  if (!edited.text) return {};
  return ReplaceFile(path, *edited.text);
}
