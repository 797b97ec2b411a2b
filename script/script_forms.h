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
//           ScriptConverter, from the folder UseOpenCCFolder named).
// Notes:    A script whose OpenCC configuration cannot be opened adds no
//           form (and is not tried again until the folder changes). Safe to
//           call from any thread.
std::vector<std::string> ScriptForms(std::string_view simplified);

// UseOpenCCFolder: where ScriptForms opens OpenCC's configuration files
// from now on: `folder`, or OpenCC's own data folder when it is empty (as
// before any call). Each program's entry names the folder of its
// environment record once, before the first text is read; a reader that
// keeps forms (anniversaries/anniversary_date.h) keeps those of the first.
void UseOpenCCFolder(const std::string& folder);
