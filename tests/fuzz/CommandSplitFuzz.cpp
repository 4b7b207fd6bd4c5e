// libFuzzer target: the command split and the command line built from it.
// The input is the command, then, after each NUL, a name that exists: the
// file system's answers come from the input too. The parts must put the
// command back together, the file system must be asked only about starts of
// the command, the existing part chosen must be the longest one, and the
// built line must stay bounded and end with the parameters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "launcher/CommandLine.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t end = input.find('\0');
  const std::string_view command = input.substr(0, end);
  std::set<std::string, std::less<>> existing;
  for (size_t at = end; at != std::string_view::npos && at < input.size();) {
    const size_t next = input.find('\0', at + 1);
    existing.emplace(input.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1));
    at = next;
  }

  size_t asked = 0;
  const qv::FileExists exists = [&](const std::string& path) {
    ++asked;
    Check(command.substr(0, path.size()) == path);
    return existing.count(path) != 0;
  };
  const qv::CommandParts parts = qv::SplitCommand(command, exists);
  Check(parts.fileName.find('\\') == std::string::npos);
  // At most the whole command and each cut at a space.
  size_t spaces = 0;
  for (char c : command) spaces += c == ' ';
  Check(asked <= spaces + 1);

  // The program as it stood in the command: a backslash at its very start
  // leaves no directory.
  const bool quoted = !command.empty() && command.front() == '"';
  const std::string_view text = quoted ? command.substr(1) : command;
  const std::string program = parts.directory.empty() && text.substr(0, 1) != "\\"
                                  ? parts.fileName
                                  : parts.directory + "\\" + parts.fileName;
  if (quoted) {
    // Up to the closing quote, the rest as it stands.
    if (command.find('"', 1) == std::string_view::npos) {
      Check(parts.parameters.empty() && "\"" + program == command);
    } else {
      Check("\"" + program + "\"" + parts.parameters == command);
    }
  } else {
    Check(program + parts.parameters == command);
    // The longest existing start, the whole command or cut at a space past
    // the first character, wins.
    size_t longest = std::string_view::npos;
    if (!command.empty() && existing.count(command)) longest = command.size();
    for (size_t cut = command.size(); longest == std::string_view::npos && cut-- > 1;) {
      if (command[cut] == ' ' && existing.count(command.substr(0, cut))) longest = cut;
    }
    if (longest != std::string_view::npos) Check(program == command.substr(0, longest));
  }

  // The document is a full path, the executable the lookup's answer: both
  // taken from the input, so that spaces and quotes come through.
  const std::string executable = existing.empty() ? std::string(command) : *existing.begin();
  const std::string line = qv::BuildCommandLine(executable, parts, command);
  Check(line.size() <= executable.size() + command.size() + parts.parameters.size() + 6);
  Check(line.size() >= parts.parameters.size() &&
        line.compare(line.size() - parts.parameters.size(), std::string::npos, parts.parameters) == 0);
  return 0;
}
