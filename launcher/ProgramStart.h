// Starting a launcher entry: its working directory made current, its command
// resolved to a program (a document opens with the program associated with
// its extension) and run normally or minimized.
#pragma once

#include <windows.h>

#include <string>

#include "launcher/ProgramEntry.h"
#include "ui/ProductName.h"

namespace qv {

constexpr const char* kStartErrorCaption = kProductNameCaps;

// Starts the entry; true when the program was started. Every failure is
// told in words in a box owned by owner, and nothing is started.
bool StartProgram(const ProgramEntry& entry, HWND owner);

// Makes the directory current as a change of drive and directory would:
// empty changes nothing; a drive alone goes to that drive's own current
// directory. False when there is no such drive or directory.
bool MakeWorkingDirCurrent(const std::string& directory);

// The command line that starts a command, looked up from the current
// directory (the working directory first), or the words that say why there
// is none.
struct PreparedCommand {
  std::string line;
  std::string failure;  // empty when line is good
};
PreparedCommand PrepareCommandLine(const std::string& command);

}  // namespace qv
