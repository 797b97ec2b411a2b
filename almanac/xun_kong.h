// 旬空 (旬中空亡) of a day pair: the two branches its 旬 of ten days does not
// reach. No Qt.
#pragma once

#include <array>

// XunKong: the 空亡 branches of a pair.
//
// Given:    pair  0 甲子 .. 59 癸亥
// Returns:  the two branches (0 子 .. 11 亥), in order
// Notes:    《钦定协纪辨方书》 卷七 f.45b 考原: 十日为旬 … 甲子至癸酉不及戌亥
//           故甲子旬以戌亥为空; 甲戌旬 申酉, 甲申旬 午未, 甲午旬 辰巳, 甲辰旬
//           寅卯, 甲寅旬 子丑.
std::array<int, 2> XunKong(int pair);
