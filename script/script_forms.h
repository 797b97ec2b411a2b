// ScriptForms: how a simplified text of the calendar is written in each
// script OpenCC writes, so that text typed in any of them (閏四月初十,
// 臘月) can be read back as the calendar's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// ScriptForms: the distinct forms of a simplified text.
//
// Given:    simplified   a text in the calendar's own (simplified) script
// Returns:  the text itself first, then its traditional, Hong Kong and
//           Taiwan forms that differ from the ones before (OpenCC, through
//           ScriptConverter, from OpenCC's data folder).
// Notes:    A script whose OpenCC configuration cannot be opened adds no
//           form (and is not tried again). Safe to call from any thread.
std::vector<std::string> ScriptForms(std::string_view simplified);
