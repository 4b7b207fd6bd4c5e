/*
 * Splits a launcher command into directory, file name and parameters, asking the caller's
 * FileExists where the file ends, then builds the line that starts it from the executable the
 * lookup found, quoting any path that holds a space. SplitCommand, BuildCommandLine and
 * LoadErrorText share no state; the helpers above them serve only these three.
 */
#include "launcher/CommandLine.h"

namespace qv {

namespace {

// Compares byte by byte, folding only ASCII a to z to upper case; every other byte, UTF-8 bytes
// included, must match exactly.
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

std::string Quoted(std::string_view path) {
  if (path.find(' ') == std::string_view::npos) return std::string(path);
  std::string quoted = "\"";
  quoted += path;
  quoted += '"';
  return quoted;
}

// The length of the longest start of the command, cut at a space or whole,
// that names an existing file; npos when none does.
size_t ExistingFileEnd(std::string_view command, const FileExists& exists) {
  if (command.empty()) return std::string_view::npos;
  if (exists(std::string(command))) return command.size();
  // The cuts are tried from the rightmost space leftward, so the longest candidate is asked first;
  // space > 0 also keeps space - 1 from wrapping below zero when the command starts with a space.
  for (size_t space = command.rfind(' '); space != std::string_view::npos && space > 0;
       space = command.rfind(' ', space - 1)) {
    if (exists(std::string(command.substr(0, space)))) return space;
  }
  return std::string_view::npos;
}

}  // namespace

CommandParts SplitCommand(std::string_view command, const FileExists& exists) {
  std::string_view program = command;
  std::string_view parameters;
  // Example: "C:\A B\x.exe" /p closes at index 13, so the program is C:\A B\x.exe and the
  // parameters are " /p", which keep their separator.
  if (!command.empty() && command.front() == '"') {
    const size_t close = command.find('"', 1);
    program = command.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    if (close != std::string_view::npos) parameters = command.substr(close + 1);
  } else if (const size_t end = ExistingFileEnd(command, exists); end != std::string_view::npos) {
    program = command.substr(0, end);
    parameters = command.substr(end);
  } else {
    // Example: edit/p, with no space and no existing file named edit/p, splits at the '/' into
    // edit and /p.
    size_t start = command.find(' ');
    if (start == std::string_view::npos) start = command.find('/');
    if (start == std::string_view::npos) start = command.find('-');
    if (start != std::string_view::npos) {
      program = command.substr(0, start);
      parameters = command.substr(start);
    }
  }
  CommandParts parts;
  parts.parameters = parameters;
  // A program without a backslash leaves directory empty and becomes the file name whole.
  const size_t backslash = program.rfind('\\');
  if (backslash == std::string_view::npos) {
    parts.fileName = program;
  } else {
    parts.directory = program.substr(0, backslash);
    parts.fileName = program.substr(backslash + 1);
  }
  return parts;
}

std::string BuildCommandLine(std::string_view executable, const CommandParts& parts, std::string_view document) {
  std::string line = Quoted(executable);
  // The document is added when the found executable's file name differs, ignoring ASCII case, from
  // the one asked for and that name holds a period: readme.txt answered by notepad.exe gives the
  // executable, then the document's path.
  if (!SameIgnoringCase(LastComponent(executable), parts.fileName) &&
      parts.fileName.find('.') != std::string::npos) {
    line += ' ';
    line += Quoted(document);
  }
  // The space comes even when parameters is empty, so such a line ends in a space.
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
