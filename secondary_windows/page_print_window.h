#pragma once
// The printed pages' window faces: Qt's print preview dialog (打印预览框)
// over the pages, from which they go to a printer; the file dialog of
// 导出为PDF/图片… and the box (导出错误框) that says why a file was not
// written. The pages are laid out by printing/ and drawn by
// secondary_windows/page_painter.h; the grid menu's handlers that join them
// are main_window/page_printing.cpp.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "printing/page_model.h"
#include "printing/paper.h"

class QPrinter;
class QWidget;

// PageLayOut: the pages laid out for a sheet: A4, Letter or A3, upright or
// on its side.
using PageLayOut = std::function<std::vector<Page>(Paper paper, bool landscape)>;

// ShowPrintPreview: the print preview dialog over `parent`, modal, on A4
// upright at first, the whole sheet printable (the pages keep their own
// margin); its Print button prints them. `title` names the document (the
// print queue's job). Each time the reader picks another paper or turns it,
// the pages are laid out again for it (PrintLaidOutPages).
void ShowPrintPreview(QWidget* parent, const PageLayOut& layOut, const QString& title);

// PrintLaidOutPages: the pages laid out for the printer's paper and drawn
// on it, a sheet each. A4, Letter and A3, either way up, have a layout of
// their own; the pages of any other sheet are laid out on A4 turned as the
// sheet is and drawn as large as the sheet holds, centred.
void PrintLaidOutPages(QPrinter* printer, const PageLayOut& layOut);

// ChoosePageFile: the file 导出为PDF/图片… writes, chosen in a save dialog
// over `parent` offering PDF and PNG, `suggested` its first name; a name
// without a suffix takes the chosen filter's (.pdf, .png). Or what the
// chooser set by SetPageFileChooser returns. Empty when the user cancels.
QString ChoosePageFile(QWidget* parent, const QString& suggested);

// SetPageFileChooser: what ChoosePageFile returns instead of asking
// (tests); an empty function puts the dialog back.
void SetPageFileChooser(std::function<QString()> chooser);

// ShowPageExportFailure: the box over `parent` saying the file was not
// written and why (`failure`, one line); a file already there is as it was.
void ShowPageExportFailure(QWidget* parent, const std::string& failure);
