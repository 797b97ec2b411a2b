// The settings store: whole numbers and short texts kept between runs, by
// value name.
//
// The values live in an INI file: the user's ($XDG_CONFIG_HOME/Qorvel/
// qorvel.ini on Linux) is read first and is the one written; the
// machine-wide one ($XDG_CONFIG_DIRS/Qorvel/qorvel.ini, /etc/xdg by default)
// is read only when the user's file has no such value. An ordinary user
// cannot write the machine-wide scope, so values are written where they can
// persist.
//
// A user's file that Qt finds malformed counts as holding no values; the
// next write rewrites it in good form, keeping whatever other value could
// still be read from it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// ReadStoredInts: the number stored under each name, or `missing` where
// neither file has it or the stored text is not a whole number. Each file is
// opened once for all the names: Qt keeps what it parsed of a malformed file
// and reports the fault only to the first reader, so names read one at a
// time would see a malformed file as good after the first.
QList<int> ReadStoredInts(const QStringList& names, int missing = 0);

// ReadStoredInt: ReadStoredInts for one name.
int ReadStoredInt(const QString& name, int missing = 0);

// WriteStoredInt: stores value under name in the user's file; returns false
// when the file could not be written (callers may ignore it).
bool WriteStoredInt(const QString& name, int value);

// ReadStoredText: the text stored under name (trimmed), from the user's file
// or, where it has no such value, the machine-wide one; the empty text where
// neither has it. Which texts are good is the caller's to judge.
QString ReadStoredText(const QString& name);

// WriteStoredText: stores text under name in the user's file; false when the
// file could not be written (callers may ignore it).
bool WriteStoredText(const QString& name, const QString& text);
