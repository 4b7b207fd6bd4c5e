#include "platform/ProgramDirectory.h"

#include <windows.h>

namespace qv {

std::string ProgramDirectoryFile(const char* fileName) {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string directory(path, length);
  directory.erase(directory.find_last_of("\\/") + 1);
  return directory + fileName;
}

}  // namespace qv
