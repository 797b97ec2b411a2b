// Changing a user's file that other writers may be changing too: another
// qorvel-cal, the window, the tray of another session. No Qt.
//
// Every change of a user's file (the holiday files, the anniversary file,
// the record of sent reminders) is made by ChangeFile, in three steps under
// one lock: the file is read as it is now, the caller's edit turns that
// text into the new one, and the file is replaced atomically
// (ReplaceFile, core/file_writing.h). A writer that came between an
// earlier read and the write is therefore never written over: its lines are
// in the text the edit is given.
//
// The lock is an advisory flock(2) on a lock file beside the data, PATH.lock
// (empty, left in place: removing it would let one waiter lock a file that
// is gone while another locks its successor). flock's lock belongs to the
// open file, so threads of one process exclude each other as processes do,
// and a writer that dies, however it dies, lets go of the lock with it.
// A text editor takes no lock; its save lands before or after a change,
// never inside one, since the change reads and replaces the file whole.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// How long a writer waits for another to finish before it gives up: a
// change takes milliseconds, so a longer wait means a writer that is stuck
// (stopped, or waiting on its user).
inline constexpr std::chrono::milliseconds kFileLockWait{5000};

// FileEdit: what an edit makes of the file's text.
struct FileEdit {
  std::string error;                // set: the change is refused and nothing is written
  std::optional<std::string> text;  // the new content; none: the file stays as it is
};

// LockFilePath: the lock file of `path`: PATH.lock, in the same folder.
std::string LockFilePath(const std::string& path);

// ChangeFile: a change of a user's file, safe against other writers.
//
// Given:    path   the file (it and its folder are made when missing)
//           edit   called once, with the lock held, with the file's
//                  content as it is then (empty when there is no file)
//           wait   how long to wait for the lock
// Returns:  the empty text when the edit's text was written (or the edit
//           left the file as it was); else one line, and the file is as it
//           was: the edit's error; why the file cannot be read (the edit is
//           not called: a file that cannot be read whole is never
//           replaced, core/file_writing.h); "PATH is busy: another program
//           is changing it and did not finish within 5 s"; or why it
//           cannot be written.
// Notes:    The wait is a bounded series of attempts with short sleeps in
//           between, not a clock: a lock held past it is the other
//           writer's problem, not one to wait out. A folder the lock file
//           cannot be made in cannot take the data's new file either: the
//           answer is then "cannot write PATH: REASON".
std::string ChangeFile(const std::string& path, const std::function<FileEdit(std::string_view text)>& edit,
                       std::chrono::milliseconds wait = kFileLockWait);
