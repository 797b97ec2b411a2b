// The region whose days off the window shows: the grid menu's 地区 (内地,
// 香港, 澳门, 台湾, 新加坡, 马来西亚) over the locale's region, kept in the
// preferences as `region`, the region's code (CN, HK, MO, TW, SG, MY:
// holidays/region.h). The tray and its reminders read the calendar in
// force, so they follow the window's choice.
#pragma once

#include <QObject>
#include <functional>

#include "holidays/region.h"

class QMenu;

// StoredRegion: the region of the stored value `region` (its code, in any
// case); without one, or with a text that names no region, the locale's
// (RegionOfLocales of LC_ALL, LC_MESSAGES and LANG as the window's entry
// read them). Writes nothing to the store.
Region StoredRegion();

// ChooseWindowRegion: the reader chose `region` from 地区: `region` is
// stored (the window follows even when the store refuses the write), the
// region's calendar is loaded and put in force (LoadHolidayTable), the
// grid is drawn again when there is one, and each WhenRegionChanges
// rewrite is called.
void ChooseWindowRegion(Region region);

// WhenRegionChanges: `follow` is called each time ChooseWindowRegion puts
// a region's calendar in force, for as long as `owner` lives (the tray), so
// that what it shows of the days off follows at once.
void WhenRegionChanges(QObject* owner, std::function<void()> follow);

// AddRegionMenu: the submenu 地区 of the grid's menu (object name 地区菜单),
// an item per region in the order of kRegions (地区_CN, 地区_HK, ..), in the
// window's script, the region in force checked; choosing one calls
// ChooseWindowRegion.
void AddRegionMenu(QMenu& menu);
