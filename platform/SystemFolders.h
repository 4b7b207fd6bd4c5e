// Files in the system's own folders. Programs and libraries that the program
// starts or loads by a fixed name are looked up here only, never on the
// search path, where the current directory (a launcher's working directory)
// comes first.
#pragma once

#include <initializer_list>
#include <string>

namespace qv {

enum class SystemFolder { Windows, System };

struct SystemFile {
  SystemFolder folder;
  const char* fileName;
};

// The full path of a file in one of the folders; empty when the folder
// cannot be read.
std::string SystemFolderFile(SystemFolder folder, const char* fileName);
// The first of the candidates that exists, or empty.
std::string FirstExistingSystemFile(std::initializer_list<SystemFile> candidates);

}  // namespace qv
