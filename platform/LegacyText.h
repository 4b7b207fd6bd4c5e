// Text written before the program spoke UTF-8: in the user's legacy ANSI
// code page (Windows-1252 in the West, 1251 for Cyrillic, ...). Read from
// that code page once, so that its letters survive.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The text read from the legacy code page, as UTF-8; empty when there is
// nothing to convert from: the process speaks its ANSI code page itself
// (a system older than UTF-8 code pages), or the user's locale has none.
std::string LegacyToUtf8(std::string_view text);

// A text file that is not valid UTF-8 is converted to UTF-8 once, with the
// original kept beside it as <path>.bak; a UTF-8 or ASCII file, a UTF-16
// one and a missing one are left as they are. Answers whether it converted.
bool ConvertLegacyTextFile(const std::string& path);

}  // namespace qv
