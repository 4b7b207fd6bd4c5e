/*
 * Parses and formats the comma-joined entry value, and measures UTF-8 text in the UTF-16 units the
 * system counts, so that limits are checked on whole characters. CharacterAt underlies both
 * SystemLength and CutToLimit, and LongFieldMessage checks each field's SystemLength against its
 * limit.
 */
#include "launcher/ProgramEntry.h"


namespace qv {

std::string EntryKey(int number) {
  std::string key = "App";
  key += static_cast<char>('0' + number / 10);
  key += static_cast<char>('0' + number % 10);
  return key;
}

namespace {

// The bytes of the character that starts at text[at], and the characters
// the system counts for it.
struct Character {
  size_t bytes;
  size_t units;
};

Character CharacterAt(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t bytes = 1;
  // Only well-formed lead bytes start a sequence: 0xC2 to 0xDF two bytes, 0xE0 to 0xEF three, 0xF0
  // to 0xF4 four; every other byte stands alone.
  if (lead >= 0xC2 && lead <= 0xDF) {
    bytes = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    bytes = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    bytes = 4;
  }
  // A sequence cut short by the end of the text, or with a byte after the lead that is not of the
  // form 10xxxxxx, counts as a single byte of one unit, so a scan always moves forward.
  if (bytes == 1 || at + bytes > text.size()) return {1, 1};
  for (size_t i = 1; i < bytes; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return {1, 1};
  }
  // A four-byte character lies past U+FFFF and takes a surrogate pair, hence two units.
  return {bytes, bytes == 4 ? 2u : 1u};
}


// Cuts the next comma-separated part off the front of rest. A part without
// a comma after it takes the whole rest and leaves nothing for the parts
// that follow (rest becomes null).
std::string_view NextPart(std::string_view& rest, bool& more) {
  // Once a part has taken the whole rest, every later call answers an empty part.
  if (!more) return {};
  const size_t comma = rest.find(',');
  if (comma == std::string_view::npos) {
    more = false;
    return rest;
  }
  std::string_view part = rest.substr(0, comma);
  rest.remove_prefix(comma + 1);
  return part;
}

bool MeansMinimized(std::string_view flag) {
  // Leading spaces and tabs are skipped; only the first character after them decides, so yes and
  // 1x both mean minimized, and an empty or blank flag does not.
  const size_t first = flag.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  switch (flag[first]) {
    case '1':
    case 'T':
    case 'Y':
    case 't':
    case 'y':
      return true;
    default:
      return false;
  }
}

}  // namespace

ProgramEntry ParseEntryValue(std::string_view value) {
  ProgramEntry entry;
  std::string_view rest = value;
  bool more = true;
  entry.Description = CutToLimit(NextPart(rest, more), ProgramEntry::kDescriptionLimit);
  entry.Command = NextPart(rest, more);
  entry.WorkingDir = NextPart(rest, more);
  // The flag is all that follows the third comma, further commas included.
  entry.RunMinimized = more && MeansMinimized(rest) ? 1 : 0;
  return entry;
}

std::string FormatEntryValue(const ProgramEntry& entry) {
  std::string value = entry.Description;
  value += ',';
  value += entry.Command;
  value += ',';
  value += entry.WorkingDir;
  value += entry.RunMinimized != 0 ? ",1" : ",0";
  return value;
}

size_t SystemLength(std::string_view text) {
  size_t units = 0;
  for (size_t at = 0; at < text.size();) {
    const Character character = CharacterAt(text, at);
    at += character.bytes;
    units += character.units;
  }
  return units;
}

std::string_view CutToLimit(std::string_view text, size_t limit) {
  size_t units = 0;
  size_t at = 0;
  while (at < text.size()) {
    const Character character = CharacterAt(text, at);
    // Example: with limit 39 and 38 units taken, a four-byte character would make 40, so the cut
    // falls before it.
    if (units + character.units > limit) break;
    at += character.bytes;
    units += character.units;
  }
  return text.substr(0, at);
}

std::string LongFieldMessage(const ProgramEntry& entry) {
  const struct {
    const char* name;
    const std::string& text;
    int limit;
  } fields[] = {
      {"Description", entry.Description, ProgramEntry::kDescriptionLimit},
      {"Command", entry.Command, ProgramEntry::kCommandLimit},
      {"Working Dir", entry.WorkingDir, ProgramEntry::kWorkingDirLimit},
  };
  // Fields are checked in the dialog's order, and only the first one past its limit is named.
  for (const auto& field : fields) {
    const size_t length = SystemLength(field.text);
    if (length > static_cast<size_t>(field.limit)) {
      return std::string(field.name) + " can hold " + std::to_string(field.limit) + " characters; this one has " +
             std::to_string(length) + ". Make it shorter.";
    }
  }
  return {};
}

}  // namespace qv
