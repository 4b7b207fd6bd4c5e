// The settings file QV_PANEL.INI, always named without a directory so that it
// lives where the system keeps private profile files (the Windows directory).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace qv {

// One entry of the settings file with the value it has by default.
struct SettingDefault {
  const char* section;
  const char* key;
  const char* value;
};

class SettingsFile {
 public:
  static constexpr const char* kFileName = "QV_PANEL.INI";
  // Where the profile functions keep the file: the Windows directory.
  static std::string Path();

  // The default entries, in the order start-up writes them; every reader of
  // a [Panel] key falls back to the value given here.
  static std::span<const SettingDefault> Defaults();
  // The default value of a key, or "" when the key has none.
  static const char* DefaultText(const char* section, const char* key);

  // GetPrivateProfileInt: the full 32-bit result, so that the bar full scales
  // can describe today's memory and disks.
  static unsigned ReadInt(const char* section, const char* key, unsigned defaultValue);
  // A [Panel] number with its default from the table, at its full 32 bits
  // (MaxRAM, MaxDisk).
  static unsigned ReadPanelInt(const char* key);
  // A [Panel] number kept in 16 bits, as the file's integers are (UpCorner,
  // Bold, Italics, SelectBars): 65536 reads as 0, 65537 as 1.
  static uint16_t ReadPanelWord(const char* key);
  // GetPrivateProfileString into buffer of capacity bytes; answers the
  // length copied. With no key it lists the section's keys (0 when none).
  static int ReadText(const char* section, const char* key, const char* defaultValue, char* buffer,
                      int capacity);
  static bool WriteText(const char* section, const char* key, const char* value);

  // Writes the default entries, in their order, when the file has no [Panel]
  // entries; a file with any [Panel] key is left as it is.
  static void EnsureDefaults();
};

}  // namespace qv
