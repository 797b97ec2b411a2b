#pragma once
// The holiday import's window faces: the file dialog that chooses the
// arrangements to import, and the box (节假日导入框) that says what the import
// did or why it did nothing. The import itself is holiday_import/holiday_import.h;
// the grid menu's handler that joins them is main_window/holiday_import.cpp.
#include <QStringList>
#include <functional>
#include <string>

#include "holiday_import/holiday_import.h"

class QWidget;

// ChooseHolidayFiles: the files of 导入节假日安排 chosen in a file dialog over
// `parent`, or what the chooser set by SetHolidayFileChooser returns.
// Returns an empty list when the user cancels.
QStringList ChooseHolidayFiles(QWidget* parent);

// SetHolidayFileChooser: what ChooseHolidayFiles returns instead of asking
// (tests); an empty function puts the dialog back.
void SetHolidayFileChooser(std::function<QStringList()> chooser);

// HandHolidayFiles: files handed to the program from outside (the desktop's
// Open, runtime/single_instance.h), which the next ChooseHolidayFiles
// returns, once, without asking.
void HandHolidayFiles(QStringList files);

// ShowHolidayImportFailure: the box over `parent` saying nothing was imported
// and why (`failure`, one line from the import); the file is as it was.
void ShowHolidayImportFailure(QWidget* parent, const std::string& failure);

// ShowHolidayImportSummary: the box over `parent` naming each file's year and
// days, the make-up days skipped, and how many days were added, removed and
// changed in which file, or that nothing had to change.
void ShowHolidayImportSummary(QWidget* parent, const HolidayImportPlan& plan);
