#include "launcher/ProgramList.h"

#include "resources/LauncherIds.h"
#include "ui/ListBox.h"
#include "ui/SettingsFile.h"

namespace qv {

namespace {

constexpr const char* kSection = "Apps";

std::string ReadValue(int number, int capacity) {
  std::string value(static_cast<size_t>(capacity), '\0');
  const int length = SettingsFile::ReadText(kSection, EntryKey(number).c_str(), "", value.data(), capacity);
  value.resize(static_cast<size_t>(length));
  return value;
}

}  // namespace

ProgramEntry ReadEntry(int number) { return ParseEntryValue(ReadValue(number, 1024)); }

void WriteEntry(int number, const ProgramEntry& entry) {
  SettingsFile::WriteText(kSection, EntryKey(number).c_str(), FormatEntryValue(entry).c_str());
}

bool AppendEntry(int count, const ProgramEntry& entry) {
  if (count + 1 > kLastEntryNumber) return false;
  WriteEntry(count + 1, entry);
  return true;
}

void DeleteEntry(int position, int count) {
  for (int number = position + 2; number <= count; ++number) {
    SettingsFile::WriteText(kSection, EntryKey(number - 1).c_str(), ReadValue(number, 1024).c_str());
  }
  SettingsFile::WriteText(kSection, EntryKey(count).c_str(), nullptr);
}

void FillProgramList(HWND dialog, int selection) {
  ListFill fill(dialog, QV_ID_PROGRAM_LIST);
  for (int number = 1; number <= kLastEntryNumber; ++number) {
    const std::string value = ReadValue(number, 128);
    if (value.empty()) break;
    // A value without a comma is listed too (all description), so that
    // every line stands for the entry its position names.
    fill.Add(ParseEntryValue(value).Description);
  }
  if (selection != -1) fill.List().Select(selection);
}

}  // namespace qv
