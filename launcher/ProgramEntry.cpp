#include "launcher/ProgramEntry.h"

#include <algorithm>
#include <cstring>

namespace qv {

std::string EntryKey(int number) {
  std::string key = "App";
  key += static_cast<char>('0' + number / 10);
  key += static_cast<char>('0' + number % 10);
  return key;
}

void CopyField(char* field, int limit, std::string_view text) {
  const size_t length = std::min(text.size(), static_cast<size_t>(limit));
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

namespace {

// Cuts the next comma-separated part off the front of rest. A part without
// a comma after it takes the whole rest and leaves nothing for the parts
// that follow (rest becomes null).
std::string_view NextPart(std::string_view& rest, bool& more) {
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
  CopyField(entry.Description, ProgramEntry::kDescriptionLimit, NextPart(rest, more));
  CopyField(entry.Command, ProgramEntry::kCommandLimit, NextPart(rest, more));
  CopyField(entry.WorkingDir, ProgramEntry::kWorkingDirLimit, NextPart(rest, more));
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

}  // namespace qv
