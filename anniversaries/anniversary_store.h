// The user's anniversary file on disk: where it is, reading it, and adding
// or removing one anniversary.
//
// The file is qorvel/anniversaries.tsv in the user's XDG data folder
// ($XDG_DATA_HOME, else ~/.local/share; core/xdg_folders.h). Every
// change reads the file as it is now, edits its text (anniversary_file.h)
// and replaces it whole (ReplaceFile, core/file_writing.h), so a line
// another program added meanwhile, a comment or a malformed line is kept
// byte for byte.
#pragma once

#include <string>
#include <vector>

#include "anniversaries/anniversary.h"

// AnniversaryFilePath: the file's path, or the empty text when the user has
// no data folder (neither $XDG_DATA_HOME nor $HOME is an absolute path).
std::string AnniversaryFilePath(const char* dataHome, const char* home);

struct LoadedAnniversaries {
  std::vector<Anniversary> anniversaries;
  // One per malformed line, "<path>:<line>: <problem>; line skipped", and
  // one for a file that exists but cannot be read.
  std::vector<std::string> warnings;
};

// LoadAnniversaries: the anniversaries of the file; a missing file (or an
// empty path) holds none and is no error.
LoadedAnniversaries LoadAnniversaries(const std::string& path);

// AddAnniversary, RemoveAnniversary: the file with the line of `a` added,
// or without the first line that names it.
// Returns:  the empty text on success, else a one-line reason; then the
//           file is unchanged.
std::string AddAnniversary(const std::string& path, const Anniversary& a);
std::string RemoveAnniversary(const std::string& path, const Anniversary& a);
