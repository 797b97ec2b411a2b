// TrimRight: the text without its trailing blanks (U+0020 only).
#pragma once

#include <string>
#include <string_view>

std::string TrimRight(std::string_view text);
