// One launcher entry and its text form in [Apps] of the settings file:
// "description,command,working directory,flag", numbered App01, App02, ...
// This file knows nothing of Windows, so that the format can be checked
// anywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

struct ProgramEntry {
  // Limits in characters as the system counts them (UTF-16 units); the
  // texts themselves are UTF-8, up to three bytes for each such character.
  static constexpr int kDescriptionLimit = 39;
  // A whole path: the system's MAX_PATH less its terminator.
  static constexpr int kWorkingDirLimit = 259;
  // A whole path, quoted, with room for its parameters.
  static constexpr int kCommandLimit = 1023;

  std::string Description;
  std::string Command;
  std::string WorkingDir;
  std::uint16_t RunMinimized = 0;  // 1: start minimized
};

// The highest entry number whose key the settings file can hold: from 130 on
// the key's fourth character would be '=', which ends a key in the file.
constexpr int kLastEntryNumber = 129;

// "App" and two characters, '0' + n / 10 and '0' + n % 10: App01 ... App99,
// then on past '9' in character order (App:0 for 100).
std::string EntryKey(int number);

// The entry that a stored value describes; a value without a comma is all
// description. A hand-made description past its limit is cut to it on a
// whole character (it only names the line); command and working directory
// are kept whole, whatever their length.
ProgramEntry ParseEntryValue(std::string_view value);

// The stored form: the three texts and "1" or "0", joined by commas.
std::string FormatEntryValue(const ProgramEntry& entry);

// How many characters the system counts in UTF-8 text: one for each
// character, two for one past U+FFFF; a byte that starts no valid sequence
// counts as one.
std::size_t SystemLength(std::string_view text);

// The longest start of text that holds at most limit characters as the
// system counts them, never ending inside a character.
std::string_view CutToLimit(std::string_view text, std::size_t limit);

// The words that refuse an entry with a field past its limit, naming the
// field as the dialog does; empty when every field fits.
std::string LongFieldMessage(const ProgramEntry& entry);

}  // namespace qv
