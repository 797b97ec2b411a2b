// The grid menu's printing: the submenu 打印 (the shown month, the year on
// one page, or the year's twelve month pages, each in Qt's print preview)
// and 导出为PDF/图片… (the shown month's page as a PDF or PNG file). The
// pages are laid out by printing/ as qorvel-cal print lays them out, in the
// window's script, region and week; the window only draws them
// (secondary_windows/page_painter.h).
#pragma once

class QAction;
class QMenu;

enum class PrintedPages { ShownMonth, Year, YearMonths };

// PrintMenuItems: the items AddPrintMenu put in the grid's menu.
struct PrintMenuItems {
  QAction* shownMonth = nullptr;  // 打印本月…        (打印本月菜单项)
  QAction* year = nullptr;        // 打印全年…        (打印全年菜单项)
  QAction* yearMonths = nullptr;  // 打印全年各月…    (打印各月菜单项)
  QAction* exportPage = nullptr;  // 导出为PDF/图片…  (导出页面菜单项)
};

// AddPrintMenu: the submenu 打印 (object name 打印菜单, its own item
// 打印菜单项) with the three print items, and 导出为PDF/图片…, added to the
// grid's menu in the window's script.
PrintMenuItems AddPrintMenu(QMenu& menu);

// CarryOutPrintChoice: when `chosen` (the item the menu returned, after it
// has closed) is one of `items`, prints or exports as it says; false for
// any other item.
bool CarryOutPrintChoice(const PrintMenuItems& items, const QAction* chosen);

// PrintPages: the pages of the shown month or year in the print preview
// dialog (打印预览框), from which the reader prints them.
void PrintPages(PrintedPages which);

// ExportShownMonth: asks for a file (ChoosePageFile) and writes the shown
// month's page in it whole: a PNG when its name ends in .png (at the
// window's device pixel ratio), else a PDF; a failure is said in a box
// (导出错误框) and leaves a file already there as it was.
void ExportShownMonth();
