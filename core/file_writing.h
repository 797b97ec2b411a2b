// Writing a file whole: the steps both programs take so that a reader sees
// the old file or the new one, never a part, and a failed write leaves
// nothing behind. No Qt.
#pragma once

#include <string>
#include <string_view>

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
