// XdgUserFolder: one of the user's XDG base folders whose variable falls
// back to HOME when it is not an absolute path, as Qt's own folders do:
// $XDG_CONFIG_HOME (~/.config), $XDG_STATE_HOME (~/.local/state).
//
// Given:    variable   the variable's value, or null when unset
//           home       the value of HOME, or null when unset
//           underHome  the folder under HOME otherwise (".config")
// Returns:  the folder without a trailing slash, or the empty text when
//           neither the variable nor HOME is an absolute path
// Notes:    The data folders keep their own rule (xdg_data_folders.h): a
//           relative $XDG_DATA_HOME gives no user data folder at all.
#pragma once

#include <string>
#include <string_view>

std::string XdgUserFolder(const char* variable, const char* home, std::string_view underHome);
