// JudgeActivities: the weighing of 卷十 (宜忌 and 铺注条例); see activity_verdicts.h.
//
// Month branches below: 0 子 .. 11 亥. 孟 months 寅申巳亥 (branch % 3 == 2),
// 仲 子午卯酉 (== 0), 季 辰戌丑未 (== 1). "德" is 天德 月德 天德合 月德合;
// 卷十 names the few a month can have beside a 凶煞 (申月 平日 亥 can meet
// 天德 癸 and 月德合 丁 only), and each condition below is written as it
// names them.
#include "almanac/activity_verdicts.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace {

// The set of the things named, separated by blanks.
ActivitySet ThingsOf(std::string_view names) {
  ActivitySet set;
  while (!names.empty()) {
    const auto blank = names.find(' ');
    set.set(static_cast<std::size_t>(ActivityIndex(names.substr(0, blank))));
    if (blank == std::string_view::npos) break;
    names.remove_prefix(blank + 1);
  }
  return set;
}

struct Things {
  // 止忌安抚边境选将训兵出师求医疗病: of the 通书's things only 求医疗病
  // (the military ones are not among them).
  ActivitySet militaryAndMedicine = ThingsOf("求医疗病");
  ActivitySet none;
  // 月建 with a 德, 天赦, 月恩 or 四相 (卷十 f.27b) 止忌营建宫室 … 破土.
  ActivitySet jianOnly = ThingsOf("筑堤防 修造动土 修仓库 修置产室 开渠穿井 安碓磑 补垣塞穴 修饰垣墙 平治道涂 破屋坏垣 伐木 栽种 破土");
  // 月厌 of 寅申月 and 丑未月 with 月德 天德合 月德合 (f.47b) 止忌行幸遣使 … 栽种.
  ActivitySet yanOnly = ThingsOf("出行 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶 求医疗病 移徙 远回 栽种");
  // 月破 of 子午月 with 灾煞 and of 未申月 with 月刑, with a 德 (f.29b): 仍忌解除求医疗病破屋坏垣.
  ActivitySet poStill = ThingsOf("解除 求医疗病 破屋坏垣");
  // 上朔 四离 四绝 晦日 (f.69a) 止不忌祭祀 … 伐木.
  ActivitySet shangShuoAllowed =
      ThingsOf("祭祀 解除 沐浴 剃头 整手足甲 补垣塞穴 扫舍宇 修饰垣墙 平治道涂 破屋坏垣 伐木");
  // 无禄日 (f.67a) 止注祭祀 … 伐木 余事不注.
  ActivitySet noLuAllowed = ThingsOf("祭祀 解除 沐浴 剃头 整手足甲 扫舍宇 修饰垣墙 平治道涂 破屋坏垣 伐木");
  // 月忌日 (f.71a) 止注祭祀宴会沐浴整容剃头整手足甲求医疗病补垣扫舍宇修饰垣墙平治道涂 余事不注.
  ActivitySet yueJiAllowed =
      ThingsOf("祭祀 会亲友 沐浴 剃头 整手足甲 求医疗病 补垣塞穴 扫舍宇 修饰垣墙 平治道涂");
  // 冬至 夏至 春分 秋分 (f.70a) 不注上册进表章 … 取鱼; 冬至日又不注伐木.
  ActivitySet solsticeNotNoted = ThingsOf(
      "上册受封 上表章 会亲友 出行 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶 进人口 移徙 开市 立券 交易 捕捉 畋猎 取鱼");
  ActivitySet felling = ThingsOf("伐木");
  // 凡德合赦愿月恩四相时德等日不注忌进人口经络酝酿开市立券交易纳财开仓库出货财 (f.74a).
  ActivitySet commerce = ThingsOf("进人口 安床 经络 酝酿 开市 立券 交易 纳财 开仓库 出货财");
  ActivitySet burial = ThingsOf("破土 安葬 启攒");
  ActivitySet groundAndReburial = ThingsOf("破土 启攒");
  ActivitySet prayers = ThingsOf("祈福 求嗣");
  int sacrifice = ActivityIndex("祭祀");
  int storehouse = ActivityIndex("修仓库");
  int hunting = ActivityIndex("畋猎");
  int fishing = ActivityIndex("取鱼");
  int felling1 = ActivityIndex("伐木");
  // 吉凶相抵 (f.74b-76b): when the first is written neither, the others are not written 忌.
  struct Pairing {
    ActivitySet first, others;
  };
  std::vector<Pairing> pairings = {
      {ThingsOf("祈福"), ThingsOf("求嗣")},
      {ThingsOf("结婚姻"), ThingsOf("冠带 纳采问名 嫁娶 进人口")},
      {ThingsOf("嫁娶"), ThingsOf("冠带 结婚姻 纳采问名 进人口 移徙 安床")},
      {ThingsOf("移徙"), ThingsOf("安床")},
      {ThingsOf("安床"), ThingsOf("移徙")},
      {ThingsOf("解除"), ThingsOf("剃头 整手足甲")},
      {ThingsOf("修造动土 竖柱上梁"),
       ThingsOf("筑堤防 修仓库 鼓铸 苫盖 修置产室 开渠穿井 安碓磑 补垣塞穴 修饰垣墙 平治道涂 破屋坏垣")},
      {ThingsOf("开市"), ThingsOf("立券 交易 纳财")},
      {ThingsOf("纳财"), ThingsOf("开市 立券 交易")},
      {ThingsOf("立券 交易"), ThingsOf("开市 纳财")},
      {ThingsOf("开市 立券 交易"), ThingsOf("开仓库 出货财")},
      {ThingsOf("牧养"), ThingsOf("纳畜")},
      {ThingsOf("纳畜"), ThingsOf("牧养")},
      {ThingsOf("安葬"), ThingsOf("启攒")},
      {ThingsOf("启攒"), ThingsOf("安葬")},
  };
};

const Things& AllThings() {
  static const Things things;
  return things;
}

// The things each name of ShenShaRules makes 宜 and 忌 (卷十一).
struct NameThings {
  std::vector<ActivitySet> suits, forbids;
};

const NameThings& ThingsOfNames() {
  static const NameThings table = [] {
    NameThings t;
    t.suits.resize(kShenShaIdCount);
    t.forbids.resize(kShenShaIdCount);
    auto add = [](std::vector<ActivitySet>& sets, std::string_view names, int thing) {
      while (!names.empty()) {
        const auto blank = names.find(' ');
        const int id = ShenShaId(names.substr(0, blank));
        if (id >= 0) sets[static_cast<std::size_t>(id)].set(static_cast<std::size_t>(thing));
        if (blank == std::string_view::npos) break;
        names.remove_prefix(blank + 1);
      }
    };
    const auto activities = Activities();
    for (int a = 0; a < kActivityCount; ++a) {
      add(t.suits, activities[static_cast<std::size_t>(a)].suits, a);
      add(t.forbids, activities[static_cast<std::size_t>(a)].forbids, a);
    }
    return t;
  }();
  return table;
}

// How a 凶煞 weighs on a day.
enum class Weight {
  kNone,        // lifted: forbids nothing (与德并则不忌)
  kUsual,       // its 忌 stand over any 宜 (如常例, 从忌不从宜; 与德并犹忌)
  kOnly,        // only `only` stands (吉足胜凶, 止忌…余皆不忌)
  kBalanced,    // a thing both 宜 and 忌 is written neither (吉凶相抵, 忌则不宜宜则不忌)
  kAllBad,      // 诸事皆忌
  kMinor,       // its 忌 stand, but not on the commerce of the 铺注条例's 德 days (f.74a)
  kLiftedNoYi,  // lifted, and what it forbids is not written 宜 either (复日 重日, f.64a)
  kAsOther,     // weighs as another 凶煞 of the day (从X论)
};

struct Weighing {
  Weight weight = Weight::kUsual;
  ActivitySet only;   // for kOnly
  ActivitySet extra;  // more 忌 (月破's 仍忌)
  int other = -1;     // for kAsOther: the id weighed by
};

struct Ids {
  int tianDe = ShenShaId("天德"), yueDe = ShenShaId("月德"), tianDeHe = ShenShaId("天德合"),
      yueDeHe = ShenShaId("月德合"), tianShe = ShenShaId("天赦"), tianYuan = ShenShaId("天愿"),
      yueEn = ShenShaId("月恩"), siXiang = ShenShaId("四相"), shiDe = ShenShaId("时德"), sanHe = ShenShaId("三合"),
      liuHe = ShenShaId("六合"), muCang = ShenShaId("母仓"), wuFu = ShenShaId("五富"), tianCang = ShenShaId("天仓"),
      mingFei = ShenShaId("鸣吠"), mingFeiDui = ShenShaId("鸣吠对");
  int yueJian = ShenShaId("月建"), tuFu = ShenShaId("土府"), yuePo = ShenShaId("月破"), daHao = ShenShaId("大耗"),
      pingRi = ShenShaId("平日"), siShen = ShenShaId("死神"), shouRi = ShenShaId("收日"), manRi = ShenShaId("满日"),
      biRi = ShenShaId("闭日"), jieSha = ShenShaId("劫煞"), zaiSha = ShenShaId("灾煞"), tianHuo = ShenShaId("天火"),
      yueSha = ShenShaId("月煞"), yueXu = ShenShaId("月虚"), yueXing = ShenShaId("月刑"), yueHai = ShenShaId("月害"),
      yueYan = ShenShaId("月厌"), diHuo = ShenShaId("地火"), yanDui = ShenShaId("厌对"), zhaoYao = ShenShaId("招摇"),
      daShi = ShenShaId("大时"), xianChi = ShenShaId("咸池"), tianLi = ShenShaId("天吏"), siQi = ShenShaId("死气"),
      xiaoHao = ShenShaId("小耗"), siHao = ShenShaId("四耗"), siFei = ShenShaId("四废"), siJi = ShenShaId("四忌"),
      siQiong = ShenShaId("四穷"), wuXu = ShenShaId("五虚"), baFeng = ShenShaId("八风"), wuMu = ShenShaId("五墓"),
      jiuKong = ShenShaId("九空"), fuRi = ShenShaId("复日"), chongRi = ShenShaId("重日"), wuLi = ShenShaId("五离"),
      baZhuan = ShenShaId("八专"), yinCuo = ShenShaId("阴错"), yangCuo = ShenShaId("阳错"), suiBo = ShenShaId("岁薄"),
      zhuZhen = ShenShaId("逐阵"), noLu = ShenShaId("无禄"), shangShuo = ShenShaId("上朔"), siLi = ShenShaId("四离"),
      siJue = ShenShaId("四绝"), huiRi = ShenShaId("晦日"), yueJi = ShenShaId("月忌"),
      solsticeDay = ShenShaId("二分二至"), winterSolstice = ShenShaId("冬至日"), kaiRi = ShenShaId("开日"),
      winterWindow = ShenShaId("立冬后立春前"), huntWindow = ShenShaId("霜降后立春前"),
      fishWindow = ShenShaId("雨水后立夏前");
  // The days no 德 helps (卷十 f.48a-49b): 诸事皆忌.
  std::vector<int> allBadDays = {ShenShaId("阴阳大会"), ShenShaId("阴阳小会"), ShenShaId("阴位"),
                                 ShenShaId("阴阳交破"), ShenShaId("阴阳击冲"), ShenShaId("阳破阴冲"),
                                 ShenShaId("阴道冲阳"), ShenShaId("三阴"),     ShenShaId("阴阳俱错"),
                                 ShenShaId("绝阴"),     ShenShaId("绝阳")};
  // The names that are one place of a weighed 凶煞 and weigh with it.
  std::vector<std::pair<int, int>> parts = {{tuFu, yueJian},  {daHao, yuePo}, {siShen, pingRi}, {tianHuo, zaiSha},
                                            {yueXu, yueSha}, {diHuo, yueYan}, {zhaoYao, yanDui}, {xianChi, daShi}};
};

const Ids& NamesOf() {
  static const Ids ids;
  return ids;
}

struct Day {
  int monthBranch = 0;  // 0 子 .. 11 亥
  int pair = 0;
  const ShenShaSet* set = nullptr;

  bool Has(int id) const { return id >= 0 && (*set)[static_cast<std::size_t>(id)]; }
  bool HasAny(std::initializer_list<int> ids) const {
    for (const int id : ids)
      if (Has(id)) return true;
    return false;
  }
  bool In(std::initializer_list<int> branches) const {
    for (const int b : branches)
      if (monthBranch == b) return true;
    return false;
  }
  bool Meng() const { return monthBranch % 3 == 2; }
  bool Zhong() const { return monthBranch % 3 == 0; }
  bool Ji() const { return monthBranch % 3 == 1; }
};

constexpr int kZi = 0, kChou = 1, kYin = 2, kMao = 3, kChen = 4, kSi = 5, kWu = 6, kWei = 7, kShen = 8, kYou = 9,
              kXu = 10, kHai = 11;

Weighing Usual() { return {}; }
Weighing Only(const ActivitySet& only) { return {Weight::kOnly, only, {}, -1}; }
Weighing As(int other) { return {Weight::kAsOther, {}, {}, other}; }
Weighing Of(Weight w) { return {w, {}, {}, -1}; }

// WeighingOf: how the 凶煞 `id` weighs on the day, by its 卷十 entry.
Weighing WeighingOf(int id, const Day& d) {
  const Ids& n = NamesOf();
  const Things& t = AllThings();
  const bool de = d.HasAny({n.tianDe, n.yueDe, n.tianDeHe, n.yueDeHe});
  if (id == n.yueJian) {  // 卷十 f.27a-28a
    if (d.In({kZi, kWu}) && d.Has(n.yueYan)) return As(n.yueYan);
    if (d.In({kChen, kWu, kYou, kHai}) && d.Has(n.yueXing)) return As(n.yueXing);
    if (d.Has(n.yangCuo)) return Usual();  // 阳错: 余皆从建所忌
    if (de || d.HasAny({n.tianShe, n.yueEn, n.siXiang})) return Only(t.jianOnly);
    return Usual();
  }
  if (id == n.yuePo) {  // f.28b-30a; f.58a 四废与月破并诸事皆忌
    if (d.Has(n.siFei)) return Of(Weight::kAllBad);
    if (d.In({kMao, kYou}) && d.Has(n.zaiSha) && d.Has(n.yueYan)) return Of(Weight::kAllBad);
    if ((d.In({kZi, kWu}) && d.Has(n.zaiSha)) || (d.In({kWei, kShen}) && d.Has(n.yueXing))) {
      if (!d.HasAny({n.yueDe, n.tianDeHe, n.yueDeHe})) return Of(Weight::kAllBad);
      return {Weight::kUsual, {}, t.poStill, -1};
    }
    return Usual();
  }
  if (id == n.pingRi) {  // f.31a-33b
    if (d.monthBranch == kHai) return Only(t.militaryAndMedicine);
    if (d.monthBranch == kShen) return d.HasAny({n.tianDe, n.yueDeHe}) ? Only(t.militaryAndMedicine) : Usual();
    if (d.In({kYin, kSi, kZi})) return As(n.yueXing);
    if (d.In({kMao, kYou})) return d.Has(n.yueDe) ? Of(Weight::kBalanced) : Usual();
    if (d.monthBranch == kWu) return d.Has(n.yueDeHe) ? Of(Weight::kBalanced) : Usual();
    return As(n.yueSha);  // 辰戌丑未
  }
  if (id == n.shouRi) {  // f.34b-36a
    if (d.Meng()) return As(n.jieSha);
    if (d.In({kZi, kWu})) return d.Has(n.yueDeHe) ? Of(Weight::kBalanced) : Usual();
    if (d.monthBranch == kYou) return d.Has(n.yueDe) ? Of(Weight::kBalanced) : Usual();
    if (d.In({kMao, kChou, kXu})) return As(n.yueXing);
    return de ? Only(t.militaryAndMedicine) : Usual();  // 辰未
  }
  if (id == n.manRi) {  // f.36b-37a
    if (d.Ji()) return As(n.zaiSha);
    if (d.In({kSi, kHai})) return As(n.yueYan);
    // 寅申月值守日 子午卯酉月值相日 与月德天德合月德合月恩四相并则不忌
    return d.HasAny({n.yueDe, n.tianDeHe, n.yueDeHe, n.yueEn, n.siXiang}) ? Of(Weight::kNone) : Usual();
  }
  if (id == n.biRi) {  // f.37a-38a
    if (d.Meng()) return As(n.yueSha);
    return de || d.HasAny({n.tianShe, n.tianYuan}) ? Of(Weight::kBalanced) : Usual();
  }
  if (id == n.jieSha) {  // f.38b-40b
    if (d.In({kYin, kShen})) return Only(t.militaryAndMedicine);
    if (d.In({kSi, kHai})) return d.HasAny({n.yueDe, n.tianDeHe}) ? Only(t.militaryAndMedicine) : Usual();
    if (d.Ji()) return de ? Only(t.militaryAndMedicine) : Of(Weight::kBalanced);
    return d.HasAny({n.yueDe, n.yueDeHe}) ? Of(Weight::kBalanced) : Usual();
  }
  if (id == n.zaiSha) {  // f.40b-41b
    if (d.Meng()) return de ? Only(t.militaryAndMedicine) : Of(Weight::kBalanced);
    if (d.Ji()) return de ? Only(t.militaryAndMedicine) : Usual();
    return As(n.yuePo);
  }
  if (id == n.yueSha) {  // f.41b-43a
    if (d.In({kMao, kYou}))
      return d.HasAny({n.yueDe, n.tianYuan}) ? Only(t.militaryAndMedicine) : Of(Weight::kBalanced);
    if (d.In({kZi, kWu})) return d.Has(n.yueDeHe) ? Of(Weight::kBalanced) : Usual();
    return de ? Usual() : Of(Weight::kAllBad);  // 寅申巳亥 闭日, 辰戌丑未 平日
  }
  if (id == n.yueXing) {  // f.43b-45a
    if (d.monthBranch == kSi)
      return d.HasAny({n.yueDe, n.tianDeHe, n.tianYuan}) ? Only(t.militaryAndMedicine) : Of(Weight::kBalanced);
    if (d.In({kYin, kChen, kYou, kHai, kChou, kXu})) return de ? Of(Weight::kBalanced) : Usual();
    if (d.In({kZi, kMao, kWei, kShen})) return de ? Usual() : Of(Weight::kAllBad);
    return As(n.yueYan);  // 午
  }
  if (id == n.yueHai) {  // f.45a-46b
    if (d.In({kMao, kYou, kChou, kWei}))
      return d.HasAny({n.tianDe, n.yueDe}) ? Only(t.militaryAndMedicine) : Usual();
    if (d.In({kChen, kXu})) return d.HasAny({n.tianDeHe, n.yueDeHe}) ? Of(Weight::kBalanced) : Usual();
    if (d.In({kZi, kWu})) return As(n.yueSha);
    if (d.In({kSi, kHai})) return As(n.jieSha);
    if (d.monthBranch == kYin) return As(n.yueXing);
    return As(n.pingRi);  // 申
  }
  if (id == n.yueYan) {  // f.46b-51b
    if (d.In({kYin, kShen, kChou, kWei}))
      return d.HasAny({n.yueDe, n.tianDeHe, n.yueDeHe}) ? Only(t.yanOnly) : Usual();
    if (d.In({kChen, kXu, kSi, kHai}))
      return d.HasAny({n.tianDe, n.yueDe, n.yueDeHe}) ? Of(Weight::kBalanced) : Usual();
    if (d.In({kZi, kWu})) return d.Has(n.tianShe) ? Usual() : Of(Weight::kAllBad);  // 厌建会
    return Of(Weight::kAllBad);  // 卯酉: 值月破灾煞
  }
  if (id == n.yanDui) {  // f.51b-52a: 子午月与月破并则尤忌
    if (d.In({kZi, kWu})) return Usual();
    return de || d.Has(n.tianShe) ? Of(Weight::kNone) : Usual();
  }
  if (id == n.daShi || id == n.tianLi) {  // f.52a-53b, f.54a-55a
    Weighing w;
    if (id == n.daShi) {
      if (d.Meng() || d.In({kChen, kXu})) w = Only(t.none);
      else if (d.In({kChou, kWei})) w = d.HasAny({n.tianDe, n.yueDe}) ? Only(t.none) : Usual();
      else if (d.In({kZi, kWu})) w = d.Has(n.yueDeHe) ? Of(Weight::kBalanced) : Usual();
      else if (d.monthBranch == kYou) w = d.Has(n.yueDe) ? Of(Weight::kBalanced) : Usual();
      else w = As(n.yueXing);  // 卯
    } else {
      if (d.Meng()) w = de ? Only(t.militaryAndMedicine) : Usual();
      else if (d.Ji()) w = de || d.HasAny({n.tianShe, n.tianYuan}) ? Of(Weight::kBalanced) : Usual();
      else w = As(n.pingRi);
    }
    // 凡天吏大时不以死败论者遇四废岁薄逐阵仍以死败论 (f.76b)
    if (w.weight == Weight::kOnly && d.HasAny({n.siFei, n.suiBo, n.zhuZhen})) return Usual();
    return w;
  }
  if (id == n.siQi) {  // f.55a-56a
    if (d.In({kChen, kXu}) && d.Has(n.yueYan)) return Usual();
    return de ? Only(t.militaryAndMedicine) : Usual();
  }
  if (id == n.xiaoHao) {  // f.56a
    if (de || d.Has(n.tianYuan)) return d.Zhong() && d.Has(n.jieSha) ? Usual() : Of(Weight::kNone);
    return Of(Weight::kMinor);
  }
  if (id == n.siHao) {  // f.56b-57b
    const bool lifted = (d.monthBranch == kChen && d.HasAny({n.tianDe, n.yueDe})) ||
                        (d.In({kYin, kShen}) && d.Has(n.tianDeHe)) || (d.monthBranch == kSi && d.Has(n.yueDeHe)) ||
                        (d.Ji() && d.Has(n.sanHe));
    return lifted ? Only(t.none) : Of(Weight::kMinor);
  }
  if (id == n.siJi || id == n.siQiong) {  // f.58b-59b: 惟正月乙亥与天愿并止忌军事
    return d.monthBranch == kYin && d.pair == 11 && d.Has(n.tianYuan) ? Only(t.none) : Usual();
  }
  if (id == n.wuXu) return de || d.Has(n.liuHe) ? Of(Weight::kNone) : Of(Weight::kMinor);  // f.59b-60a
  if (id == n.baFeng) return de || d.Has(n.liuHe) ? Of(Weight::kNone) : Usual();          // f.60a
  if (id == n.wuMu) return d.In({kWu, kZi}) && d.Has(n.yueDe) ? Of(Weight::kNone) : Usual();  // f.60b-61a
  if (id == n.jiuKong) {  // f.61a-b
    if (d.In({kSi, kHai})) return As(n.yueYan);
    if (d.Ji()) return As(n.yuePo);
    return d.HasAny({n.yueDe, n.tianDeHe, n.yueDeHe}) ? Of(Weight::kNone) : Of(Weight::kMinor);
  }
  if (id == n.fuRi || id == n.chongRi)  // f.64a
    return de || d.HasAny({n.tianShe, n.liuHe}) ? Of(Weight::kLiftedNoYi) : Usual();
  if (id == n.wuLi)  // f.65a
    return de || d.HasAny({n.tianShe, n.sanHe, n.liuHe}) ? Of(Weight::kNone) : Of(Weight::kMinor);
  if (id == n.baZhuan) return d.Has(n.tianYuan) ? Only(t.none) : Usual();  // f.66a
  // The rest stand with any 德 (与德合赦愿并犹忌): 游祸 天贼 四击 四废 九坎 土符
  // 地囊 兵禁 大煞 归忌 血忌 往亡 反支 and the days of the day (f.53b-72a).
  return Usual();
}

// The weighing of `id`, following 从X论 to the 凶煞 it names.
Weighing Resolve(int id, const Day& d) {
  Weighing w = WeighingOf(id, d);
  for (int hops = 0; w.weight == Weight::kAsOther && hops < 4; ++hops) {
    w = d.Has(w.other) ? WeighingOf(w.other, d) : Usual();
  }
  return w.weight == Weight::kAsOther ? Usual() : w;
}

}  // namespace

ActivityVerdicts JudgeActivities(int month, int pair, const ShenShaSet& given) {
  const Ids& n = NamesOf();
  const Things& t = AllThings();
  const NameThings& names = ThingsOfNames();
  const auto rules = ShenShaRules();

  // 德作建论不作德论 and 不从德愿所宜 (卷十 f.48b-49a): on 六月己未 (阳错) and
  // 六月己巳 (阴错) the 德合 count for nothing, on 四月丙午 (岁薄) and 六月戊午
  // (逐阵) neither the 德 nor 天赦 nor 天愿.
  ShenShaSet set = given;
  const int monthBranch = (month + 2) % 12;
  constexpr int kJiWei = 55, kJiSi = 5, kBingWu = 42, kWuWu = 54;
  if (monthBranch == kWei && (pair == kJiWei || pair == kJiSi)) {
    set.reset(static_cast<std::size_t>(n.tianDeHe));
    set.reset(static_cast<std::size_t>(n.yueDeHe));
  }
  if ((monthBranch == kSi && pair == kBingWu) || (monthBranch == kWei && pair == kWuWu)) {
    for (const int id : {n.tianDe, n.yueDe, n.tianDeHe, n.yueDeHe, n.tianShe, n.tianYuan})
      set.reset(static_cast<std::size_t>(id));
  }
  const Day d{monthBranch, pair, &set};

  ActivityVerdicts v;
  for (const int id : n.allBadDays)
    if (d.Has(id)) v.nothingSuitable = true;

  // 宜: any of a thing's 吉神 (and the marks of its kind of day); 忌: each
  // 凶煞 (and mark) weighed, a part weighing with its whole.
  ActivitySet suits, strong, balanced, minor, noSuit;
  auto weighingOf = [&](int id) {
    for (const auto& [part, whole] : n.parts)
      if (part == id) return Resolve(whole, d);
    return Resolve(id, d);
  };
  ForEachShenSha(set, [&](int id) {
    const auto at = static_cast<std::size_t>(id);
    suits |= names.suits[at];
    if (rules[at].kind == ShenShaKind::kGood) return;
    ActivitySet forbids = names.forbids[at];
    // 阳错 余皆从建所忌; 阴错 余俱从厌所忌, 岁薄 逐阵 皆从月厌所忌 (f.48b-49a).
    if (id == n.yangCuo) forbids |= names.forbids[static_cast<std::size_t>(n.yueJian)];
    if (id == n.yinCuo || id == n.suiBo || id == n.zhuZhen)
      forbids |= names.forbids[static_cast<std::size_t>(n.yueYan)];
    if (forbids.none()) return;
    const Weighing w = weighingOf(id);
    switch (w.weight) {
      case Weight::kAllBad: v.nothingSuitable = true; break;
      case Weight::kUsual: strong |= forbids | w.extra; break;
      case Weight::kOnly: strong |= forbids & w.only; break;
      case Weight::kBalanced: balanced |= forbids; break;
      case Weight::kMinor: minor |= forbids; break;
      case Weight::kLiftedNoYi: noSuit |= forbids; break;
      case Weight::kNone: case Weight::kAsOther: break;
    }
  });

  // The 宜 that hold in a season only, or with another spirit (卷十一
  // f.19a, f.23b-24a; 卷十 f.10b, f.21a, f.22b, f.23a-b, f.70a).
  if (!d.Has(n.winterWindow) || d.Has(n.winterSolstice)) suits.reset(static_cast<std::size_t>(t.felling1));
  if (!d.Has(n.huntWindow)) suits.reset(static_cast<std::size_t>(t.hunting));
  if (!d.Has(n.fishWindow)) suits.reset(static_cast<std::size_t>(t.fishing));
  const bool withEnXiang = d.HasAny({n.yueEn, n.siXiang});
  if ((d.Has(n.shouRi) && (withEnXiang || d.Has(n.shiDe))) || (d.Has(n.muCang) && (withEnXiang || d.Has(n.kaiRi))) ||
      (d.HasAny({n.liuHe, n.wuFu}) && (withEnXiang || d.Has(n.shiDe))) ||
      (d.Has(n.tianCang) && (withEnXiang || d.Has(n.kaiRi))))
    suits.set(static_cast<std::size_t>(t.storehouse));
  // 凡开日不注宜破土安葬启攒 (f.76b); 凡四忌四穷…遇鸣吠鸣吠对亦不注宜破土启攒 (f.76b).
  if (d.Has(n.kaiRi)) suits &= ~t.burial;
  if (d.HasAny({n.siJi, n.siQiong}) && d.HasAny({n.mingFei, n.mingFeiDui})) suits &= ~t.groundAndReburial;
  // 岁薄逐阵日所宜事照月厌所忌删 (f.77a).
  if (d.HasAny({n.suiBo, n.zhuZhen})) suits &= ~names.forbids[static_cast<std::size_t>(n.yueYan)];
  suits &= ~noSuit;

  // 凡德合赦愿月恩四相时德等日不注忌进人口 … 出货财 (f.74a): on those days
  // the 忌 of a minor 凶煞, or of a balanced one, on those things are not
  // written.
  const bool deDay =
      d.HasAny({n.tianDe, n.yueDe, n.tianDeHe, n.yueDeHe, n.tianShe, n.tianYuan, n.yueEn, n.siXiang, n.shiDe});
  if (deDay) minor &= ~t.commerce;

  // Weighed: usual 忌 over 宜; a balanced 忌 against a 宜 leaves neither,
  // and the things paired with it (f.74b-76b) are not written 忌 either.
  ActivitySet neither = suits & balanced & ~strong & ~minor;
  for (const Things::Pairing& p : t.pairings) {
    if ((neither & p.first).any()) neither |= p.others & balanced & ~strong & ~minor;
  }
  const ActivitySet balancedForbids = deDay ? balanced & ~t.commerce : balanced;
  v.unsuitable = (strong | minor | balancedForbids) & ~neither;
  v.suitable = suits & ~v.unsuitable & ~neither;

  // 凡天狗寅日忌祭祀不注宜求福祈嗣 (f.74a).
  if (v.unsuitable[static_cast<std::size_t>(t.sacrifice)]) v.suitable &= ~t.prayers;

  // The days of few things (卷十 f.67a, f.69a-71a).
  if (d.Has(n.solsticeDay)) v.suitable &= ~t.solsticeNotNoted;
  if (d.HasAny({n.noLu, n.yueJi, n.huiRi})) {
    v.restNotNoted = true;
    if (d.Has(n.noLu)) v.suitable &= t.noLuAllowed;
    if (d.Has(n.yueJi)) v.suitable &= t.yueJiAllowed;
    if (d.Has(n.huiRi)) v.suitable &= t.shangShuoAllowed;  // 晦日…余事虽不忌亦不注宜 (f.69b)
  }
  if (d.HasAny({n.shangShuo, n.siLi, n.siJue})) {
    v.restNotNoted = true;
    v.suitable &= t.shangShuoAllowed;
    v.unsuitable |= ~t.shangShuoAllowed;
  }

  if (v.nothingSuitable) {
    v.suitable.reset();
    v.unsuitable.set();
  }
  // 二月甲戌 四月丙申 六月甲子 七月戊申 八月庚辰 九月辛卯 十月甲子 十二月甲子
  // 德合与赦愿所会之辰诸事不忌 (f.77a).
  constexpr std::array<int, 12> kNothingForbidden = {-1, 10, -1, 32, -1, 0, 44, 16, 27, 0, -1, 0};
  if (kNothingForbidden[static_cast<std::size_t>(month)] == pair) {
    v.unsuitable.reset();
    v.nothingSuitable = false;
  }
  return v;
}
