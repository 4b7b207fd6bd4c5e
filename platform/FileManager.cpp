/*
 * Runs the first of three fixed file-manager paths that exists, quoted so that a path with spaces
 * stays one command; when none is found, nothing runs.
 */
#include "platform/FileManager.h"

#include <windows.h>

#include <string>

#include "platform/SystemFolders.h"

namespace qv {

void StartFileManager() {
  const std::string path = FirstExistingSystemFile({
      {SystemFolder::Windows, "WINFILE.EXE"},
      {SystemFolder::System, "winefile.exe"},
      {SystemFolder::Windows, "explorer.exe"},
  });
  if (!path.empty()) WinExec(("\"" + path + "\"").c_str(), SW_SHOWNORMAL);
}

}  // namespace qv
