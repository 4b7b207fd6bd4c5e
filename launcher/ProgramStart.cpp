#include "launcher/ProgramStart.h"

#include <shellapi.h>

#include <string>

#include "ctllib/ControlLibrary.h"
#include "launcher/CommandLine.h"

namespace qv {

namespace {

constexpr UINT kErrorBoxFlags = MB_OK | MB_ICONQUESTION;

void ShowLoadError(HWND owner, unsigned code) {
  CtlMessageBox(owner, LoadErrorText(code), kStartErrorCaption, kErrorBoxFlags);
}

bool IsFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The command line for the entry's command, or the lookup's error code.
bool PrepareCommandLine(const char* command, std::string& line, unsigned& error) {
  const CommandParts parts = SplitCommand(command, IsFile);
  char executable[MAX_PATH] = "";
  const auto found = reinterpret_cast<INT_PTR>(FindExecutableA(
      parts.fileName.c_str(), parts.directory.empty() ? nullptr : parts.directory.c_str(), executable));
  if (found < 32) {
    error = static_cast<unsigned>(found);
    return false;
  }
  line = BuildCommandLine(executable, parts);
  return true;
}

}  // namespace

bool MakeWorkingDirCurrent(const char* directory) {
  if (!*directory) return true;
  // Each drive keeps its own current directory, as it did under DOS: the one
  // being left is remembered where the path functions look for it, so that
  // a later change to that drive alone ("C:") goes back there.
  char current[MAX_PATH];
  const DWORD length = GetCurrentDirectoryA(sizeof current, current);
  if (length > 2 && length < sizeof current && current[1] == ':') {
    char drive = current[0];
    if (drive >= 'a' && drive <= 'z') drive = static_cast<char>(drive - 'a' + 'A');
    const char variable[] = {'=', drive, ':', '\0'};
    SetEnvironmentVariableA(variable, current);
  }
  return SetCurrentDirectoryA(directory) != FALSE;
}

bool StartProgram(const ProgramEntry& entry, HWND owner) {
  if (!MakeWorkingDirCurrent(entry.WorkingDir)) {
    ShowLoadError(owner, ERROR_PATH_NOT_FOUND);
    return false;
  }
  std::string line;
  unsigned error = 0;
  if (!PrepareCommandLine(entry.Command, line, error)) {
    ShowLoadError(owner, error);
    return false;
  }
  const UINT result = WinExec(line.c_str(), entry.RunMinimized != 0 ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
  if (result < 32) {
    ShowLoadError(owner, result);
    return false;
  }
  return true;
}

}  // namespace qv
