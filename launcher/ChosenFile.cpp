#include "launcher/ChosenFile.h"

namespace qv {

std::optional<ChosenFile> SplitChosenFile(std::string_view path) {
  const size_t backslash = path.rfind('\\');
  if (backslash == std::string_view::npos) return std::nullopt;
  ChosenFile chosen;
  chosen.workingDir = path.substr(0, backslash);
  chosen.command = path.substr(backslash + 1);
  chosen.description = chosen.command.substr(0, chosen.command.find('.'));
  return chosen;
}

}  // namespace qv
