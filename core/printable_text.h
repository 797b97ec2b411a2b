// IsPrintableText: whether a text read from a user's file may be shown by
// every face: well-formed UTF-8 (no overlong forms, surrogates or values
// past U+10FFFF) with no C0 or C1 control character and no DEL, since a
// terminal would obey an escape sequence in it and a tab would split a
// column.
#pragma once

#include <string_view>

bool IsPrintableText(std::string_view s);
