#include "platform/FileManager.h"

#include <windows.h>

#include <string>

namespace qv {

namespace {

enum class Folder { Windows, System };

std::string PathIn(Folder folder, const char* fileName) {
  char directory[MAX_PATH];
  UINT length = folder == Folder::Windows ? GetWindowsDirectoryA(directory, sizeof directory)
                                          : GetSystemDirectoryA(directory, sizeof directory);
  if (length == 0 || length >= sizeof directory) return {};
  return std::string(directory, length) + "\\" + fileName;
}

}  // namespace

void StartFileManager() {
  // Looked up in the system's own folders only, never on the search path
  // (where the current directory comes first).
  struct Candidate {
    Folder folder;
    const char* fileName;
  };
  constexpr Candidate kCandidates[] = {
      {Folder::Windows, "WINFILE.EXE"},
      {Folder::System, "winefile.exe"},
      {Folder::Windows, "explorer.exe"},
  };
  for (const Candidate& candidate : kCandidates) {
    const std::string path = PathIn(candidate.folder, candidate.fileName);
    if (path.empty() || GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    WinExec(("\"" + path + "\"").c_str(), SW_SHOWNORMAL);
    return;
  }
}

}  // namespace qv
