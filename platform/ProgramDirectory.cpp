#include "platform/ProgramDirectory.h"

#include <windows.h>

namespace qv {

std::string ProgramPath() {
  // A path may hold up to 32767 UTF-16 units, each up to three bytes in
  // UTF-8: the buffer grows until the whole path fits.
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(path.size());
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), size);
    if (length == 0) return {};
    // A path that did not fit comes back cut on a whole character, up to
    // four bytes short of the buffer's end: only a result well inside it is
    // known to be whole.
    if (length + 4 < size) {
      path.resize(length);
      return path;
    }
    if (size >= 3 * 32768) return {};
    path.resize(2 * path.size());
  }
}

std::string ProgramDirectoryFile(const char* fileName) {
  std::string directory = ProgramPath();
  const size_t slash = directory.find_last_of("\\/");
  // A path that could not be read gives no file: never one in the current
  // directory instead.
  if (slash == std::string::npos) return {};
  directory.erase(slash + 1);
  return directory + fileName;
}

}  // namespace qv
