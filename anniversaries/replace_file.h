// ReplaceFile: puts new content in a file all at once, or not at all.
//
// Given:    path     the file (created with its folder when missing)
//           content  the whole new content
// Returns:  the empty text on success, else a one-line reason ("cannot
//           write PATH: Permission denied"); on failure the file is as it
//           was and no temporary file is left behind.
// Notes:    The content goes to a temporary file in the file's own folder,
//           is flushed to the disk and renamed over the file, so a reader
//           sees the old or the new file, never a part. The new file keeps
//           the old one's permission bits (a new file: 0666 less the umask).
//           A symbolic link is followed: its target is replaced and the link
//           stays.
#pragma once

#include <string>
#include <string_view>

std::string ReplaceFile(const std::string& path, std::string_view content);

// ReadWholeFile: the content of a regular file; `missing` is set when there
// is none (no file, a dangling link). Returns the empty text with a reason
// in `error` when the file exists but cannot be read or is not a regular file.
std::string ReadWholeFile(const std::string& path, bool& missing, std::string& error);
