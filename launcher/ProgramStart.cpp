#include "launcher/ProgramStart.h"

#include <shellapi.h>

#include <string>

#include "ctllib/ControlLibrary.h"
#include "launcher/CommandLine.h"
#include "platform/Paths.h"
#include "platform/WideText.h"

namespace qv {

namespace {

constexpr UINT kErrorBoxFlags = MB_OK | MB_ICONQUESTION;

void ShowStartError(HWND owner, const std::string& text) {
  CtlMessageBox(owner, text.c_str(), kStartErrorCaption, kErrorBoxFlags);
}

bool IsFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The lookup is asked in UTF-16 (Wide, Narrow) so that its answer comes back
// whole, whatever its length in bytes.

}  // namespace

PreparedCommand PrepareCommandLine(const std::string& command) {
  PreparedCommand prepared;
  const CommandParts parts = SplitCommand(command, IsFile);
  if (parts.fileName.empty()) {
    prepared.failure = LoadErrorText(ERROR_FILE_NOT_FOUND);
    return prepared;
  }
  // The file's folder made whole, or the working directory just made
  // current, is given to the lookup: without a folder the system looks
  // beside this program before the working directory.
  const std::string document =
      FullPathOf(parts.directory.empty() ? parts.fileName : parts.directory + "\\" + parts.fileName);
  const size_t backslash = document.rfind('\\');
  if (backslash == std::string::npos) {
    prepared.failure = LoadErrorText(ERROR_PATH_NOT_FOUND);
    return prepared;
  }
  // A file in a root directory keeps the root's backslash: "C:" alone would
  // be the drive's current directory.
  const std::string folder = document.substr(0, backslash == 2 ? 3 : backslash);
  // One more unit than the lookup may fill: a result that reaches it did not
  // fit and is never used.
  wchar_t executable[MAX_PATH + 1] = {};
  const auto found = reinterpret_cast<INT_PTR>(
      FindExecutableW(Wide(parts.fileName).c_str(), Wide(folder).c_str(), executable));
  if (found < 32) {
    prepared.failure = LoadErrorText(static_cast<unsigned>(found));
    return prepared;
  }
  if (executable[MAX_PATH - 1] != L'\0') {
    prepared.failure = "The program's path is too long to start it.";
    return prepared;
  }
  prepared.line = BuildCommandLine(Narrow(executable), parts, document);
  return prepared;
}

bool MakeWorkingDirCurrent(const std::string& directory) {
  if (directory.empty()) return true;
  // Each drive keeps its own current directory, as it did under DOS: the one
  // being left is remembered where the path functions look for it, so that
  // a later change to that drive alone ("C:") goes back there.
  const std::string current = CurrentDirectoryPath();
  if (current.size() > 2 && current[1] == ':') {
    char drive = current[0];
    if (drive >= 'a' && drive <= 'z') drive = static_cast<char>(drive - 'a' + 'A');
    const char variable[] = {'=', drive, ':', '\0'};
    SetEnvironmentVariableA(variable, current.c_str());
  }
  return SetCurrentDirectoryA(directory.c_str()) != FALSE;
}

bool StartProgram(const ProgramEntry& entry, HWND owner) {
  if (!MakeWorkingDirCurrent(entry.WorkingDir)) {
    ShowStartError(owner, LoadErrorText(ERROR_PATH_NOT_FOUND));
    return false;
  }
  const PreparedCommand prepared = PrepareCommandLine(entry.Command);
  if (!prepared.failure.empty()) {
    ShowStartError(owner, prepared.failure);
    return false;
  }
  const UINT result = WinExec(prepared.line.c_str(), entry.RunMinimized != 0 ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
  if (result < 32) {
    ShowStartError(owner, LoadErrorText(result));
    return false;
  }
  return true;
}

}  // namespace qv
