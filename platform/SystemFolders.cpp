/*
 * Builds paths in the Windows or system directory and returns the first candidate path that
 * exists.
 */
#include "platform/SystemFolders.h"

#include <windows.h>

namespace qv {

std::string SystemFolderFile(SystemFolder folder, const char* fileName) {
  char directory[MAX_PATH];
  const UINT length = folder == SystemFolder::Windows ? GetWindowsDirectoryA(directory, sizeof directory)
                                                      : GetSystemDirectoryA(directory, sizeof directory);
  // A zero length means failure, and a length at or past MAX_PATH means the directory did not fit,
  // so both give empty.
  if (length == 0 || length >= sizeof directory) return {};
  return std::string(directory, length) + "\\" + fileName;
}

std::string FirstExistingSystemFile(std::initializer_list<SystemFile> candidates) {
  for (const SystemFile& candidate : candidates) {
    const std::string path = SystemFolderFile(candidate.folder, candidate.fileName);
    // Existence is judged by readable attributes, so a directory with that name also counts.
    if (!path.empty() && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return path;
  }
  return {};
}

}  // namespace qv
