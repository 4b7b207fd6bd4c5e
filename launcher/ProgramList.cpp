#include "launcher/ProgramList.h"

#include "resources/LauncherIds.h"
#include "ui/ListBox.h"
#include "ui/SettingsFile.h"

namespace qv {

namespace {

constexpr const char* kSection = "Apps";
// Far past any value the program writes; a longer one is not an entry.
constexpr int kLongestValue = 1 << 20;

// An entry's stored value, whole: a value can be several times longer than
// its fields' limits in bytes (three to a character in UTF-8), and a value
// read cut would be stored cut when the entries move down after a delete.
std::string ReadValue(int number) {
  const std::string key = EntryKey(number);
  for (int capacity = 1024;; capacity *= 2) {
    std::string value(static_cast<size_t>(capacity), '\0');
    const int length = SettingsFile::ReadText(kSection, key.c_str(), "", value.data(), capacity);
    // A value that filled the buffer may have been cut: read it again in a
    // larger one.
    if (length < capacity - 1 || capacity >= kLongestValue) {
      value.resize(static_cast<size_t>(length));
      return value;
    }
  }
}

}  // namespace

ProgramEntry ReadEntry(int number) { return ParseEntryValue(ReadValue(number)); }

bool WriteEntry(int number, const ProgramEntry& entry) {
  return SettingsFile::WriteText(kSection, EntryKey(number).c_str(), FormatEntryValue(entry).c_str());
}

bool AppendEntry(int count, const ProgramEntry& entry) {
  if (count + 1 > kLastEntryNumber) return false;
  return WriteEntry(count + 1, entry);
}

bool DeleteEntry(int position, int count) {
  for (int number = position + 2; number <= count; ++number) {
    if (!SettingsFile::WriteText(kSection, EntryKey(number - 1).c_str(), ReadValue(number).c_str())) {
      return false;
    }
  }
  return SettingsFile::WriteText(kSection, EntryKey(count).c_str(), nullptr);
}

void FillProgramList(HWND dialog, int selection) {
  ListFill fill(dialog, QV_ID_PROGRAM_LIST);
  for (int number = 1; number <= kLastEntryNumber; ++number) {
    const std::string value = ReadValue(number);
    if (value.empty()) break;
    // A value without a comma is listed too (all description), so that
    // every line stands for the entry its position names.
    fill.Add(ParseEntryValue(value).Description);
  }
  if (selection != -1) fill.List().Select(selection);
}

}  // namespace qv
