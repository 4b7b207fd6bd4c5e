// Files that lie beside the program's own executable: its libraries and the
// font information file.
#pragma once

#include <string>

namespace qv {

// The full path of a file beside the program's own executable.
std::string ProgramDirectoryFile(const char* fileName);

}  // namespace qv
