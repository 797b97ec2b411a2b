// Reading and writing a file whole: the steps both programs take so that a
// reader sees the old file or the new one, never a part, a failed write
// leaves nothing behind, and a user's file that is missing, unreadable or
// not a file at all is told apart from its content. No Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// kLargestFile: the most Qorvel reads of a file: a user's holiday or
// anniversary file, the record of sent reminders, a holiday arrangement to
// import. A year's arrangement is a few KiB and 10,000 anniversaries about
// 300 KiB; a larger file is none of these, and would only hold the
// programs up.
constexpr std::size_t kLargestFile = 4 * 1024 * 1024;

// TooLargeReason: what a file over kLargestFile is refused with, naming the
// limit: "larger than 4 MiB, the most Qorvel reads of a file".
std::string TooLargeReason();

// WriteAll: the whole of content to an open file descriptor, however many
// writes it takes. Returns false on a failure (errno tells which).
bool WriteAll(int fd, std::string_view content);

// DefaultFileMode: the permission bits of a new file: 0666 less the umask.
unsigned DefaultFileMode();

// WriteThroughTemporary: content into a temporary file in path's folder
// with the permission bits `mode`, flushed to the disk, then renamed over
// path.
// Returns:  0, or the errno of the step that failed; then path is as it was
//           and the temporary file is removed.
int WriteThroughTemporary(const std::string& path, std::string_view content, unsigned mode);

// ReplaceFile: puts new content in a file all at once, or not at all.
//
// Given:    path     the file (created with its folder when missing)
//           content  the whole new content
// Returns:  the empty text on success, else a one-line reason ("cannot
//           write PATH: Permission denied"); on failure the file is as it
//           was and no temporary file is left behind.
// Notes:    Written through WriteThroughTemporary, so a reader sees the old
//           or the new file, never a part. The new file keeps the old one's
//           permission bits (a new file: DefaultFileMode). A symbolic link
//           is followed: its target is replaced and the link stays.
std::string ReplaceFile(const std::string& path, std::string_view content);

struct WholeFile {
  std::string text;       // the content; empty when there is no file or it cannot be read
  std::string error;      // "cannot read PATH: REASON" when the file exists but cannot be read
  bool tooLarge = false;  // the reason is its size (TooLargeReason)
};

// ReadWholeFile: the content of a regular file, as a user's file is read.
//
// Given:    path   the file (a symbolic link is followed)
// Returns:  its bytes as they are; no file (or a dangling link) reads as
//           empty with no error; a file that exists but cannot be read
//           (no permission, a folder, a pipe, a device, a failed read)
//           reads as empty with the reason in `error`; so does a file
//           over kLargestFile, never read in part.
// Notes:    Opened without blocking and checked on the open descriptor, so
//           a pipe in the file's place cannot hang the program and a file
//           swapped in between the check and the read is not read.
WholeFile ReadWholeFile(const std::string& path);
