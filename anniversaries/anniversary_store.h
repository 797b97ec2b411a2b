// The user's anniversary file on disk: where it is, reading it, and adding
// or removing one anniversary.
//
// The file is qorvel/anniversaries.tsv in the user's XDG data folder
// ($XDG_DATA_HOME, else ~/.local/share; core/xdg_folders.h). Every
// change takes the file's lock, reads the file as it is now, edits its text
// (anniversary_file.h) and replaces it whole (ChangeFile,
// core/file_change.h), so a line another program added meanwhile, a
// comment or a malformed line is kept byte for byte, and two changes at
// once both land.
#pragma once

#include <string>
#include <vector>

#include "anniversaries/anniversary.h"
#include "core/malformed_lines.h"

// AnniversaryFilePath: the file's path, or the empty text when the user has
// no data folder (neither $XDG_DATA_HOME nor $HOME is an absolute path).
std::string AnniversaryFilePath(const char* dataHome, const char* home);

struct LoadedAnniversaries {
  std::vector<Anniversary> anniversaries;
  // One per malformed line, "<path>:<line>: <problem>; line skipped", and
  // one for a file that exists but cannot be read.
  std::vector<std::string> warnings;
  // The malformed lines, for a change made later from what was read
  // (core/malformed_lines.h).
  MalformedLines malformed;
};

// LoadAnniversaries: the anniversaries of the file; a missing file (or an
// empty path) holds none and is no error.
LoadedAnniversaries LoadAnniversaries(const std::string& path);

// AddAnniversary, RemoveAnniversary: the file with the line of `a` added,
// or without the first line that names it.
// Given:    seen   the malformed lines of the file as the caller's reading
//                  found them (LoadedAnniversaries::malformed), or null
// Returns:  the empty text on success, else a one-line reason; then the
//           file is unchanged: it cannot be read, another writer holds it
//           past the wait, no line names `a` any more (remove), `seen`
//           is given and the file has a malformed line not among it (the
//           file changed since it was read and would be replaced in a
//           state its reader never saw), or it cannot be written.
std::string AddAnniversary(const std::string& path, const Anniversary& a, const MalformedLines* seen = nullptr);
std::string RemoveAnniversary(const std::string& path, const Anniversary& a, const MalformedLines* seen = nullptr);
