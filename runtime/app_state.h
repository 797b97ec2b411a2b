// AppState: the window program's one global state record.
//
// It belongs to the window: the calendar's rules (core/, lunar_service/,
// almanac/) never read it, and qorvel-cal never touches it. The window's
// operations copy into it what the descriptions of a day and a moment return.
//
// Every field that lives longer than one call is here; each operation reads
// and writes the fields it names directly. One thread runs everything, so
// there are no accessors and no locks. Texts are UTF-8 (lengths that the
// program tests are counted as GBK counts them, see gbk_text.h).
//
// The record holds no Qt type: windows and controls are referred to through
// opaque pointers that only runtime/ and the GUI folders dereference.
#pragma once

#include <array>
#include <string>

#include "core/branch_list.h"
#include "core/date_value.h"
#include "core/day_officers.h"
#include "core/lunar_year_table.h"

class QWidget;
using WindowRef = QWidget*;   // one of the program's windows
using ControlRef = QWidget*;  // one control of a window

struct AppState {
  DateValue selectedDate = 0;

  // The most recent Gregorian-to-lunar conversion by the lunar service.
  int lunarYear = 0, lunarMonth = 0, lunarDay = 0;
  int lunarLeap = 0;

  // The month grid.
  int viewYear = 0, viewMonth = 0, viewDay = 0;
  int highlightDay = 0;
  int adviceRequested = 0;
  int clickedDay = 0;
  int dayFromGridClick = 0;
  int startupGuard = 0;
  int gridColumns = 0, gridRows = 0;
  int cellWidth = 0, cellHeight = 0;

  // Fixed tables, copied once at start-up from the core's constant tables.
  std::array<std::string, kLunarYearRows> lunarYearTable;
  std::array<std::string, kBranchCount> branchList;
  std::array<std::string, kOfficerCount> DayOfficerTable;
  std::array<std::string, kOfficerCount> DailyAdviceTable;

  // Texts of the information panel.
  std::string leapMark;
  std::string panelYearText;
  int panelLunarMonth = 0, panelLunarDay = 0;
  std::string panelMonthText, panelDayText;
  std::string panelDoubleHour;
  std::string yearPair, monthPair, dayPair, hourPair;

  // The window frame.
  WindowRef captionWindow = nullptr;
  ControlRef captionBoard = nullptr;
  WindowRef mainFrameWindow = nullptr;
  int mainFrameKnown = 0;
};

extern AppState appState;

// InitAppState: every integer and flag 0, every text empty, the four tables
// at their fixed sizes with all entries empty.
void InitAppState();

// ReleaseAppState: releases every text and table entry; runs once at exit.
void ReleaseAppState();
