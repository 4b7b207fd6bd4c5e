// Turning an entry's command into the command line that starts it: the split
// into directory, file name and parameters, the line built around the path
// that the executable lookup found, and the words for a load error. Nothing
// here knows Windows; the caller brings the file system's answers.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv {

struct CommandParts {
  std::string directory;   // before the file name's last backslash; may be empty
  std::string fileName;    // what the executable lookup is asked for
  std::string parameters;  // from the separator on (" X", "/P", "-x"), or empty
};

// Whether a text names an existing file, as seen from the current directory.
using FileExists = std::function<bool(const std::string&)>;

// Where the file ends and the parameters start:
// - a command that begins with a double quote names the file up to the
//   closing quote (to the end when there is none); the rest is parameters;
// - otherwise the longest part that names an existing file wins: the whole
//   command, then the command cut at each space from the right, so that
//   C:\Program Files\Tool\Tool.exe -x is never taken for C:\Program;
// - where no part names a file, the parameters start at the first space,
//   without a space at the first '/', without that at the first '-'.
CommandParts SplitCommand(std::string_view command, const FileExists& exists);

// The line handed to the program start: the found executable, then the
// document (by its full path) when the lookup found another program for a
// file name with a period, then a space and the parameters. Paths that hold
// a space are quoted, so that no shorter path can be taken for either.
std::string BuildCommandLine(std::string_view executable, const CommandParts& parts, std::string_view document);

// The words for a load error code below 32.
const char* LoadErrorText(unsigned code);

}  // namespace qv
