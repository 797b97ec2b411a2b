#include "core/day_officers.h"

#include <array>

namespace {

struct OfficerRow {
  std::string_view name;
  std::string_view advice;  // the 宜 part, then CR LF CR LF and the 忌 part where there is one
};

// The twelve officers in their daily order. The texts keep their differing
// word orders (嫁取婚姻 in 建, 结婚嫁取 elsewhere; 搬家安床 in 平 and 破,
// 搬移安床 in 收 开 闭), and the 宜 parts of 满 and 平 end with one blank.
constexpr std::array<OfficerRow, kOfficerCount> kOfficers = {{
    {"建", "宜 上官赴任、临政亲民、安抚边境、选将出师\r\n\r\n忌 嫁取婚姻、修造动土、破土安葬"},
    {"除", "宜 解除、沐浴、求医疗病、上官赴任、临政亲民、安抚边境、选将训兵、出师远征"},
    {"满", "宜 进入口、裁制、修道、建仓、开市、立券交易、纳财、祭祀祈福、表彰、庆赐赏贺、宴会、修宫室、缮城郭 "
           "\r\n\r\n忌 上官赴任、临政亲民、结婚嫁取、求医疗病"},
    {"平", "宜 装饰装修、平治道途 \r\n\r\n忌 上官赴任、临政亲民、结婚嫁取、进入口、解除、搬家安床、求医疗病、"
           "修造动土、竖柱上梁、建仓开市、立券交易、纳财出货、破土安葬"},
    {"定", "宜 冠带、运谋策划、部署计划"},
    {"执", "宜 捕捉、攻猎、取物"},
    {"破", "宜 求医疗病、破屋坏墙\r\n\r\n忌 上官赴任、临政亲民、结婚嫁取、进入口、搬家安床、修造动土、竖柱上梁、"
           "建仓开市、立券交易、纳财出货、装饰装修、栽种牧养、破土安葬"},
    {"危", "宜 安抚边境、选将训兵、伐木攻猎、取物"},
    {"成", "宜 入学、上官赴任、临政亲民、结婚嫁取、求医疗病、安抚边境、搬家移动、筑堤修道、建仓开市"},
    {"收", "宜 进入口、纳财捕捉、攻猎取物\r\n\r\n忌 上官赴任、临政亲民、结婚嫁取、求医疗病、选将训兵、搬移安床、解除、"
           "修造动土、竖柱上梁、立券交易、修置产室、破土安葬"},
    {"开", "宜 祭祀祈福、求嗣入学、上官赴任、临政亲民、结婚嫁取、求医疗病、选将训兵、搬移安床、解除、修造动土、"
           "竖柱上梁、立券交易、修置产室、开梁穿井、栽种牧养、伐木攻猎、破土安葬"},
    {"闭", "宜 筑堤、补墙塞穴\r\n\r\n忌 上官赴任、临政亲民、结婚嫁取、求医疗病、进入口、选将训兵、出师、搬移安床、"
           "修造动土、竖柱上梁、立券交易、开仓出货、修置产室、开梁穿井"},
}};

}  // namespace

std::string OfficerName(int k) { return std::string(OfficerNameText(k)); }

std::string OfficerAdvice(int k) { return std::string(OfficerAdviceText(k)); }

std::string_view OfficerNameText(int k) { return k >= 0 && k < kOfficerCount ? kOfficers[k].name : ""; }

std::string_view OfficerAdviceText(int k) { return k >= 0 && k < kOfficerCount ? kOfficers[k].advice : ""; }

bool IsAuspiciousOfficer(std::string_view officer) {
  for (const std::string_view name : {"除", "定", "执", "危", "成", "开"}) {
    if (officer == name) return true;
  }
  return false;
}

std::optional<std::string> DailyAdviceFor(std::string_view officer) {
  for (const OfficerRow& row : kOfficers) {
    if (officer == row.name) return std::string(row.advice);
  }
  return std::nullopt;
}
