#pragma once
// The window faces of 从网上更新…: the box shown while the arrangement is
// fetched (with 取消), the box that shows what the update would change and
// asks 导入 or 取消 (节假日更新框), and the boxes that say a year is already
// as the source has it, or why nothing was fetched or written. The update
// itself is holiday_import/holiday_update.h; the handlers that join them
// are main_window/holiday_update.cpp and the tray's offer.
#include <QString>
#include <functional>
#include <string>

#include "holiday_import/holiday_update.h"

class QMessageBox;
class QWidget;

// ShowHolidayFetchProgress: a box over `parent` that stays while the year's
// arrangement is fetched from `address`, the window usable meanwhile;
// 取消 calls `cancel`. The caller closes it (close()) when the fetch is over;
// it deletes itself when closed.
QMessageBox* ShowHolidayFetchProgress(QWidget* parent, int year, const std::string& address,
                                      std::function<void()> cancel);

// AskToImportHolidayUpdate: the box 节假日更新框 over `parent`: the source,
// the year and its days, any warning, each change (+ added, - removed,
// ~ changed and what it was; past 40 lines in the box's details) and the
// counts, with 导入 and 取消. True for 导入.
bool AskToImportHolidayUpdate(QWidget* parent, const HolidayUpdatePlan& update);

// ShowHolidayUpdateUnchanged: the year is already as the source has it;
// nothing written.
void ShowHolidayUpdateUnchanged(QWidget* parent, const HolidayUpdatePlan& update);

// ShowHolidayUpdateFailure: nothing fetched or nothing written, and why
// (one line from the update); the user's file is as it was.
void ShowHolidayUpdateFailure(QWidget* parent, const std::string& failure);
