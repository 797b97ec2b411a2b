#include "main_window/region_preference.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <string_view>
#include <utility>
#include <vector>

#include "core/date_arithmetic.h"
#include "holidays/holidays_in_force.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "runtime/settings_store.h"
#include "runtime/window_environment.h"
#include "runtime/window_script.h"

namespace {

const QString kStoredName = QStringLiteral("region");

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The follows of WhenRegionChanges, each with its owner.
std::vector<std::pair<QPointer<QObject>, std::function<void()>>>& Follows() {
  static std::vector<std::pair<QPointer<QObject>, std::function<void()>>> follows;
  return follows;
}

void CallFollows() {
  std::erase_if(Follows(), [](const auto& f) { return f.first.isNull(); });
  const auto follows = Follows();  // a copy: a follow may register another
  for (const auto& [owner, follow] : follows) {
    if (owner) follow();
  }
}

}  // namespace

Region StoredRegion() {
  const QByteArray stored = ReadStoredText(kStoredName).toUtf8();
  if (const std::optional<Region> region = RegionFromCode(std::string_view(stored.constData(), stored.size())))
    return *region;
  const WindowEnvironment& e = WindowEnvironmentInForce();
  return RegionOfLocales(e.lcAll.c_str(), e.lcMessages.c_str(), e.lang.c_str());
}

void ChooseWindowRegion(Region region) {
  WriteStoredText(kStoredName, Q(RegionCode(region)));  // a refused write is ignored
  // LoadHolidayTable reads the region back from the store; it is handed
  // the choice, so that a store that refused the write does not undo it.
  LoadHolidayTable(region);
  if (calendarControls.window) {
    // The cells' pictures are filed under what they show, the marks
    // included, so a day whose mark changed is drawn afresh.
    ClearGridCells();
    DrawMonthGrid(YearOf(appState.selectedDate), MonthOf(appState.selectedDate), DayOf(appState.selectedDate));
  }
  CallFollows();
}

void WhenRegionChanges(QObject* owner, std::function<void()> follow) {
  if (owner != nullptr) Follows().emplace_back(QPointer<QObject>(owner), std::move(follow));
}

void AddRegionMenu(QMenu& menu) {
  QMenu* regions = menu.addMenu(InWindowScript(QStringLiteral("地区")));
  regions->setObjectName(QStringLiteral("地区菜单"));
  auto* group = new QActionGroup(regions);
  const Region shown = HolidaysInForce().region();
  for (const Region region : kRegions) {
    QAction* item = regions->addAction(InWindowScript(Q(RegionName(region))));
    item->setObjectName(QStringLiteral("地区_") + Q(RegionCode(region)));
    item->setCheckable(true);
    item->setChecked(region == shown);
    group->addAction(item);
    QObject::connect(item, &QAction::triggered, regions, [region] { ChooseWindowRegion(region); });
  }
}
