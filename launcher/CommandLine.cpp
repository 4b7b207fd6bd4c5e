#include "launcher/CommandLine.h"

namespace qv {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

std::string_view LastComponent(std::string_view path) {
  const size_t backslash = path.rfind('\\');
  return backslash == std::string_view::npos ? path : path.substr(backslash + 1);
}

}  // namespace

CommandParts SplitCommand(std::string_view command, const FileExists& exists) {
  size_t start = command.find(' ');
  if (start == std::string_view::npos) {
    start = command.find('/');
    if (start == std::string_view::npos) start = command.find('-');
    // C:\MY-APPS\EDIT.EXE is a program, not C:\MY with an option.
    if (start != std::string_view::npos && exists(std::string(command))) start = std::string_view::npos;
  }
  CommandParts parts;
  std::string_view program = command;
  if (start != std::string_view::npos) {
    parts.parameters = command.substr(start);
    program = command.substr(0, start);
  }
  const size_t backslash = program.rfind('\\');
  if (backslash == std::string_view::npos) {
    parts.fileName = program;
  } else {
    parts.directory = program.substr(0, backslash);
    parts.fileName = program.substr(backslash + 1);
  }
  return parts;
}

std::string BuildCommandLine(std::string_view executable, const CommandParts& parts) {
  std::string line;
  if (executable.find(' ') != std::string_view::npos) {
    line = '"';
    line += executable;
    line += '"';
  } else {
    line = executable;
  }
  // A document goes to its program by name alone: the program starts in the
  // working directory, where the document is.
  if (!SameIgnoringCase(LastComponent(executable), parts.fileName) &&
      parts.fileName.find('.') != std::string::npos) {
    line += ' ';
    line += parts.fileName;
  }
  line += ' ';
  line += parts.parameters;
  return line;
}

const char* LoadErrorText(unsigned code) {
  switch (code) {
    case 0: return "System out of memory or executable file corrupt.";
    case 2: return "File was not found.";
    case 3: return "Path was not found.";
    case 5: return "Attempt to dynamically link to a task, or net protection error.";
    case 6: return "Library required separate data segments for each task.";
    case 8: return "There was insufficient memory to start the application.";
    case 10: return "Windows version was incorrect.";
    case 11: return "Executable file was invalid.";
    case 12: return "Application was designed for a different operating system.";
    case 13: return "Application was designed for MS-DOS 4.0.";
    case 14: return "Type of executable file unknown.";
    case 15: return "Attempt was made to load a real-mode application.";
    case 16: return "Attempt was made to load a second instance of an executable file.";
    case 19: return "Attempt was made to load a compressed executable file.";
    case 20: return "Dynamic-link library (DLL) file was invalid.";
    case 21: return "Application requires Windows 32-bit extensions.";
    case 31: return "No association exists for this file.";
    default: return "Error loading application.";
  }
}

}  // namespace qv
