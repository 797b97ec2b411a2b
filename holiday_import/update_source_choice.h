// The user's choice of where a region's arrangement is fetched from, kept
// between runs and shared by both programs: qorvel-cal holidays source
// (and update) and the window's 从网上更新… read the same file. No Qt.
//
// The file is qorvel/holiday-sources.tsv in the user's XDG configuration
// folder ($XDG_CONFIG_HOME, else ~/.config; core/xdg_folders.h): qorvel-cal
// has no other preferences, and a plain file is what it can read without
// Qt. One line a region, two columns separated by a tab: the region's code
// (CN, HK, MO, TW, SG, MY, any case) and the address template
// (source_address.h). Empty lines and lines starting with # are skipped; a
// line without a tab or with another code is skipped with a warning; when a
// region has two lines the last one counts. A change takes the file's lock,
// reads it again and replaces it whole (core/file_change.h), so every
// other line and comment stays byte for byte.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "holidays/region.h"

// SourceChoiceFilePath: the file's path, or the empty text when the user
// has no configuration folder.
//
// Given:    configHome  $XDG_CONFIG_HOME, null when unset
//           home        $HOME, null when unset
std::string SourceChoiceFilePath(const char* configHome, const char* home);

struct SourceChoices {
  std::map<Region, std::string> addresses;  // as written, checked only when used
  std::vector<std::string> warnings;        // "PATH:LINE: PROBLEM; line skipped"
  std::string error;                        // the file exists but cannot be read (or is over 4 MiB)
};

// ReadSourceChoices: the choices the file holds; a missing file holds none.
SourceChoices ReadSourceChoices(const std::string& path);

// KeepSourceChoice: the region's line of the file replaced by `address`
// (added at the end when there is none; the file and its folder made when
// missing), or, for an empty `address`, the region's lines removed.
//
// Returns:  the empty text, or one line why the file is as it was: the
//           address is refused (SourceAddressOf), no configuration folder,
//           the file cannot be read or written, another writer holds it.
std::string KeepSourceChoice(const std::string& path, Region region, std::string_view address);

// UpdateSourceInUse: the address a fetch of the region uses and where it
// comes from.
struct SourceInUse {
  std::string address;  // the template; empty when there is none
  std::string from;     // "--from", "your choice in PATH" or "the default"
};

// ChosenSource: `given` (--from) when not empty, else the region's line of
// the file, else the region's default (update_sources.h), else none.
SourceInUse ChosenSource(Region region, std::string_view given, const SourceChoices& choices,
                         const std::string& choicePath);
