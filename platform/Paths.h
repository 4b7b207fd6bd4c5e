// Paths the system answers at whatever length they have: the current
// directory, and a path made whole against it. In UTF-8 they can be three
// bytes a character, so they are never read into a fixed buffer.
#pragma once

#include <string>

namespace qv {

// The current directory; empty when the system cannot say.
std::string CurrentDirectoryPath();
// path made whole against the current directory; empty when the system
// cannot.
std::string FullPathOf(const std::string& path);

}  // namespace qv
