#include "launcher/ChosenFile.h"

#include "launcher/ProgramEntry.h"

namespace qv {

std::optional<ChosenFile> SplitChosenFile(std::string_view path) {
  const size_t backslash = path.rfind('\\');
  if (backslash == std::string_view::npos) return std::nullopt;
  ChosenFile chosen;
  chosen.workingDir = path.substr(0, backslash);
  const std::string_view name = path.substr(backslash + 1);
  // Quoted, so that the start takes the whole name for the program.
  chosen.command = name.find(' ') == std::string_view::npos ? std::string(name) : '"' + std::string(name) + '"';
  chosen.description = CutToLimit(name.substr(0, name.find('.')), ProgramEntry::kDescriptionLimit);
  return chosen;
}

}  // namespace qv
