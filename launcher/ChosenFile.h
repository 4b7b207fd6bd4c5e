// A path chosen in the Open file dialog, taken apart into the three texts of
// a program entry. Nothing here knows Windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct ChosenFile {
  std::string workingDir;   // before the last backslash: C: for a file in a root directory
  std::string command;      // the file name, quoted when it holds a space
  std::string description;  // the file name up to its first period, within the description's limit
};

// Nothing when the path holds no backslash.
std::optional<ChosenFile> SplitChosenFile(std::string_view path);

}  // namespace qv
