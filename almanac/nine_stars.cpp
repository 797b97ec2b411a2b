// YearStar and MonthStar; see nine_stars.h.
#include "almanac/nine_stars.h"

#include "lunar_service/cycle_texts.h"

namespace {

constexpr int kShangYuanJiazi = 1684;  // 康熙二十三年甲子, 上元: 一白

// A star 1..9 counted back `steps` from `from`.
int StarBack(int from, long long steps) { return CycleIndex(from - 1 - steps, 9) + 1; }

}  // namespace

int YearStar(int solarYear) { return StarBack(1, static_cast<long long>(solarYear) - kShangYuanJiazi); }

int MonthStar(int solarYear, int month) {
  // 子午卯酉 years open with 八白, 辰戌丑未 with 五黄, 寅申巳亥 with 二黑: the
  // year's branch, 0 子 .. 11 亥, taken mod 3 (子午卯酉 0, 辰戌丑未 1, 寅申巳亥 2).
  constexpr int kFirstMonth[3] = {8, 5, 2};
  const int branch = CycleIndex(static_cast<long long>(solarYear) - 4, 12);
  return StarBack(kFirstMonth[branch % 3], month);
}
