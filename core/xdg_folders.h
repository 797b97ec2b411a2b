// The XDG base folders the program's files live under, by the XDG Base
// Directory rules (freedesktop.org), and the path of a file under one. No Qt.
//
// One rule for every variable: a value that is unset, empty or not an
// absolute path is ignored, and the default is used instead:
//   $XDG_DATA_HOME    ~/.local/share   (the user's holidays, anniversaries)
//   $XDG_CONFIG_HOME  ~/.config        (the autostart entry)
//   $XDG_STATE_HOME   ~/.local/state   (the reminders already sent)
//   $XDG_DATA_DIRS    /usr/local/share:/usr/share, each relative entry of a
//                     value that is set ignored on its own
// Folders come without trailing slashes ("/" stays "/").
#pragma once

#include <string>
#include <string_view>
#include <vector>

// XdgDataHome, XdgConfigHome, XdgStateHome: the user's folder.
//
// Given:    value  the variable's value, or null when unset
//           home   the value of HOME, or null when unset
// Returns:  the folder, or the empty text when the value is ignored and
//           HOME is not an absolute path either (the user has no such
//           folder; nothing is then read or written there)
std::string XdgDataHome(const char* value, const char* home);
std::string XdgConfigHome(const char* value, const char* home);
std::string XdgStateHome(const char* value, const char* home);

// XdgDataFolders: the data folders, the one that wins first: the user's
// (XdgDataHome, when there is one), then each folder of $XDG_DATA_DIRS in
// its order; a folder is named once.
std::vector<std::string> XdgDataFolders(const char* dataHome, const char* dataDirs, const char* home);

// XdgFilePath: the path of a file under a folder ("qorvel/holidays.tsv"
// under "/home/u/.local/share"), or the empty text when there is no folder.
std::string XdgFilePath(std::string_view folder, std::string_view relative);
