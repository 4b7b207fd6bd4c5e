// Files that lie beside the program's own executable: its libraries and the
// font information file.
#pragma once

#include <string>

namespace qv {

// The full path of the running executable, however long; empty when the
// system cannot give it.
std::string ProgramPath();

// The full path of a file beside the program's own executable; empty when
// the program's own path cannot be read.
std::string ProgramDirectoryFile(const char* fileName);

}  // namespace qv
