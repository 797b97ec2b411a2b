#include "cli/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/cli_error.h"
#include "core/file_writing.h"

namespace {

std::string SystemError(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

}  // namespace

void WriteOutput(const std::string& path, std::string_view content, std::ostream& stdoutStream) {
  if (path.empty() || path == "-") {
    stdoutStream.write(content.data(), static_cast<std::streamsize>(content.size()));
    stdoutStream.flush();
    if (!stdoutStream) throw CliError("cannot write standard output");
    return;
  }

  struct stat target {};
  if (::stat(path.c_str(), &target) == 0) {
    if (S_ISDIR(target.st_mode)) throw CliError("cannot write " + path + ": it is a directory");
    // A device, pipe or socket (/dev/null, /dev/stdout, a FIFO) is written in
    // place: renaming a file over it would replace the special file itself.
    if (!S_ISREG(target.st_mode)) {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd < 0) throw CliError(SystemError("cannot write " + path, errno));
      const bool ok = WriteAll(fd, content);
      const int error = errno;
      if (::close(fd) != 0 || !ok) throw CliError(SystemError("cannot write " + path, ok ? errno : error));
      return;
    }
  }

  if (const int error = WriteThroughTemporary(path, content, DefaultFileMode()); error != 0) {
    throw CliError(SystemError("cannot write " + path, error));
  }
}
