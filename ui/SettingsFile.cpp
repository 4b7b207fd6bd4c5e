/*
 * Reads and writes QV_PANEL.INI by bare name through the private profile functions, and holds the
 * default table that readers fall back to. ReadPanelInt and ReadPanelWord look a key's default up
 * with DefaultText and parse it, so a key missing from the file reads as its table value.
 * EnsureDefaults writes the table in order, stopping at the first failed write, and does so only
 * when [Panel] has no keys.
 */
#include "ui/SettingsFile.h"

#include <windows.h>

#include <cstdlib>

#include "platform/SystemFolders.h"

namespace qv {

namespace {

// Written in this order when the file has no [Panel] entries.
constexpr SettingDefault kDefaults[] = {
    {"Panel", "UpCorner", "0"},
    {"Panel", "Font", "DorvanArial"},
    {"Panel", "Bold", "0"},
    {"Panel", "Italics", "0"},
    {"Panel", "MaxRAM", "3072"},
    {"Panel", "MaxDisk", "4096"},
    {"Panel", "SelectBars", "0"},
    {"Apps", "App01", "Print Manager,PRINTMAN.EXE"},
    {"Apps", "App02", "Notepad,NOTEPAD.EXE"},
    {"Apps", "App03", "Character map,CHARMAP.EXE"},
    {"Apps", "App04", "DOS prompt,DOSPRMPT.PIF"},
};

}  // namespace

std::string SettingsFile::Path() { return SystemFolderFile(SystemFolder::Windows, kFileName); }

std::span<const SettingDefault> SettingsFile::Defaults() { return kDefaults; }

// Section and key match without regard to letter case; the first matching entry wins.
const char* SettingsFile::DefaultText(const char* section, const char* key) {
  for (const SettingDefault& entry : kDefaults) {
    if (lstrcmpiA(entry.section, section) == 0 && lstrcmpiA(entry.key, key) == 0) return entry.value;
  }
  return "";
}

unsigned SettingsFile::ReadPanelInt(const char* key) {
  // The table's text is parsed as the fallback: "MaxDisk" gives 4096, and a key without an entry
  // gives 0.
  return ReadInt("Panel", key, static_cast<unsigned>(std::strtoul(DefaultText("Panel", key), nullptr, 10)));
}

uint16_t SettingsFile::ReadPanelWord(const char* key) { return static_cast<uint16_t>(ReadPanelInt(key)); }

unsigned SettingsFile::ReadInt(const char* section, const char* key, unsigned defaultValue) {
  return GetPrivateProfileIntA(section, key, static_cast<INT>(defaultValue), kFileName);
}

int SettingsFile::ReadText(const char* section, const char* key, const char* defaultValue,
                           char* buffer, int capacity) {
  return static_cast<int>(
      GetPrivateProfileStringA(section, key, defaultValue, buffer, static_cast<DWORD>(capacity), kFileName));
}

bool SettingsFile::WriteText(const char* section, const char* key, const char* value) {
  return WritePrivateProfileStringA(section, key, value, kFileName) != FALSE;
}

void SettingsFile::EnsureDefaults() {
  char keys[99];
  // Any key in [Panel] makes the listing's length nonzero, even when 99 bytes cut it short; only
  // an empty or missing section goes on to the writes.
  if (ReadText("Panel", nullptr, "", keys, sizeof keys) != 0) return;
  for (const SettingDefault& entry : kDefaults) {
    // A file that cannot be written stays without defaults; every reader
    // then falls back to the same values.
    if (!WriteText(entry.section, entry.key, entry.value)) return;
  }
}

}  // namespace qv
