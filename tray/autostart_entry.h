// The XDG autostart entry that starts Qorvel in the tray at login:
// $XDG_CONFIG_HOME/autostart/DESKTOP_ID.desktop (usually
// ~/.config/autostart/), running `qorvel --tray`. No Qt.
#pragma once

#include <string>

// AutostartPath: the entry's path, under the user's XDG configuration
// folder (core/xdg_folders.h); empty when the user has none.
std::string AutostartPath(const char* configHome, const char* home, const std::string& desktopId);

// AutostartEntryText: the entry's content, with the program's names and icon.
std::string AutostartEntryText(const std::string& desktopId);

// WriteAutostartEntry, RemoveAutostartEntry: the entry made (through a
// temporary file renamed over it) or removed, each all at once. Return the
// empty text, or why it failed (then the entry is as it was). Removing an
// entry that is not there succeeds.
std::string WriteAutostartEntry(const std::string& path, const std::string& desktopId);
std::string RemoveAutostartEntry(const std::string& path);

// AutostartEntryExists: a file is at the path.
bool AutostartEntryExists(const std::string& path);
