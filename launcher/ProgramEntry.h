// One launcher entry and its text form in [Apps] of the settings file:
// "description,command,working directory,flag", numbered App01, App02, ...
// This file knows nothing of Windows, so that the format can be checked
// anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

struct ProgramEntry {
  static constexpr int kDescriptionLimit = 39;
  static constexpr int kCommandLimit = 59;
  static constexpr int kWorkingDirLimit = 79;

  char Description[kDescriptionLimit + 1] = "";
  char Command[kCommandLimit + 1] = "";
  char WorkingDir[kWorkingDirLimit + 1] = "";
  std::uint16_t RunMinimized = 0;  // 1: start minimized
};

// The highest entry number whose key the settings file can hold: from 130 on
// the key's fourth character would be '=', which ends a key in the file.
constexpr int kLastEntryNumber = 129;

// "App" and two characters, '0' + n / 10 and '0' + n % 10: App01 ... App99,
// then on past '9' in character order (App:0 for 100).
std::string EntryKey(int number);

// The entry that a stored value describes. Fields that are longer than
// their limits are cut to it; a value without a comma is all description.
ProgramEntry ParseEntryValue(std::string_view value);

// The stored form: the three texts and "1" or "0", joined by commas.
std::string FormatEntryValue(const ProgramEntry& entry);

// Copies text into a field of the given limit, cut to fit.
void CopyField(char* field, int limit, std::string_view text);

}  // namespace qv
