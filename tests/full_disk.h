// FullDisk: while it lives, every write that would make a file larger than
// a few bytes fails with EFBIG, as on a full disk (a file-size limit, its
// signal ignored). The limit and the signal's handling are put back when it
// goes. For tests of what a program does when it cannot write.
#pragma once

#include <csignal>

#include <sys/resource.h>

class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 8) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved_;
    tiny.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};
