// XdgDataFolders: the data folders of the XDG base-directory rules, the one
// that wins first: the user's $XDG_DATA_HOME (~/.local/share when unset or
// empty), then each folder of $XDG_DATA_DIRS (/usr/local/share:/usr/share
// when unset or empty).
//
// Given:    dataHome, dataDirs, home   the three variables, or null when unset
// Returns:  the folders without a trailing slash ("/" stays "/"), each named
//           once; XdgUserDataFolder the user's alone, or the empty text
// Notes:    A relative folder is ignored, as the XDG rules have it, also a
//           relative $XDG_DATA_HOME (then the user has no data folder).
#pragma once

#include <string>
#include <vector>

std::vector<std::string> XdgDataFolders(const char* dataHome, const char* dataDirs, const char* home);

std::string XdgUserDataFolder(const char* dataHome, const char* home);
