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

// The parameters start at the first space; without a space at the first
// '/', without that at the first '-'. A command without a space that names
// an existing file as a whole is never cut at a '/' or '-' in its path.
CommandParts SplitCommand(std::string_view command, const FileExists& exists);

// The line handed to the program start: the found executable (quoted when
// its path holds a space, so that no shorter path can be taken for the
// program), then the document's name when the lookup found another program
// for a file name with a period, then a space and the parameters.
std::string BuildCommandLine(std::string_view executable, const CommandParts& parts);

// The words for a load error code below 32.
const char* LoadErrorText(unsigned code);

}  // namespace qv
