// The text forms of WIN.INI's printer entries: comma-separated values and
// the zero-separated key list of a section. No Windows here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Field n (counted from 1) of a separated text, up to the next separator or
// the end. A field that does not exist, or an empty last one, is "".
std::string ExtractField(std::string_view text, char separator, int n);

// The names of a key list as the profile functions give it for a section
// asked with no key: each name ended by a zero byte, the whole ended by an
// empty name. Only names whose zero byte lies within size bytes count.
std::vector<std::string> KeyListNames(const char* buffer, std::size_t size);

}  // namespace qv
