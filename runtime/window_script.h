// The script of the window's texts: simplified, the calendar's own, or one
// OpenCC writes (traditional, Hong Kong, Taiwan) through the converter
// qorvel-cal writes with (script/script_converter.h).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "script/script_choice.h"

// SetWindowScript: the script the window writes from now on.
//
// Given:    script         the script asked for
//           configFolder   where OpenCC's configuration files are read;
//                          empty for OpenCC's own data folder
// Returns:  the script in force: `script`, or simplified when OpenCC's
//           configuration cannot be opened (then one warning goes to the
//           message log).
Script SetWindowScript(Script script, const std::string& configFolder = {});

// WindowScript: the script in force (simplified until one is set).
Script WindowScript();

// InWindowScript: a simplified text in the window's script. In simplified
// script it is the very text given; a text OpenCC cannot convert is given
// as it is. Each distinct text is converted once.
QString InWindowScript(const QString& text);

// InWindowScriptKeeping: a simplified text in the window's script, except
// the user's own texts inside it (anniversary names), which stay exactly as
// typed: only the system's text around them is converted.
//
// Given:    text   a system text with user texts written into it
//           kept   the user's texts that may occur in it (empty ones are
//                  passed over; where two overlap the longer wins)
// Notes:    The rule is qorvel-cal's (ScriptConverter::Keeping).
QString InWindowScriptKeeping(const QString& text, const QStringList& kept);

// KeepNamesAsTyped: the user's names (the anniversaries' names) that
// InWindowScriptKeepingNames keeps as typed from now on. The window hands
// them over each time its list of anniversaries changes
// (main_window/calendar_handlers.h: PutWindowAnniversaries).
void KeepNamesAsTyped(QStringList names);

// KeepHolidayNamesAsWritten: the holiday names of the region in force that
// InWindowScriptKeepingNames keeps as the region writes them
// (holidays/holiday_calendar.h: NamesKeptAsWritten); the window hands them
// over each time it loads a region's calendar.
void KeepHolidayNamesAsWritten(QStringList names);

// InWindowScriptKeepingNames: InWindowScriptKeeping with the names of
// KeepNamesAsTyped and KeepHolidayNamesAsWritten kept.
QString InWindowScriptKeepingNames(const QString& text);

// WhenScriptChanges: `rewrite` is called each time SetWindowScript changes
// the script in force, for as long as `owner` lives (a window open beside
// the main one, the tray), so it writes its texts again at once.
void WhenScriptChanges(QObject* owner, std::function<void()> rewrite);

// SetScriptText: writes a simplified text into a control (SetControlText)
// or a menu item (QAction::setText) in the window's script; the object
// keeps the simplified text, for RewriteScriptTexts.
void SetScriptText(QObject* target, const QString& simplified);

// KeepScriptText: marks the object's present text as a simplified text of
// the window (a label's caption, a menu item), for RewriteScriptTexts;
// writes nothing.
void KeepScriptText(QObject* target);

// RewriteScriptTexts: every object under root (root included) that holds a
// simplified text (SetScriptText, KeepScriptText) written again in the
// window's script.
void RewriteScriptTexts(QObject* root);
