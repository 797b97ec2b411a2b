// The settings store: whole numbers kept for the user between runs.
//
// A path names a value as the calendar names it, segments joined by "\":
// "software\microsoft\windows\currentversion\gz" is the value gz under that
// key. The values live in the user's settings file of the desktop
// ($XDG_CONFIG_HOME/Qorvel/qorvel.conf on Linux), keys as written, "\" as
// the group separator.
#pragma once

#include <QString>

// ReadStoredInt: the number stored under path, or `missing` when there is
// none or the stored text is not a whole number.
int ReadStoredInt(const QString& path, int missing = 0);

// WriteStoredInt: stores value under path, replacing what was there.
void WriteStoredInt(const QString& path, int value);
