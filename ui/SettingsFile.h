// The settings file QV_PANEL.INI. Named without a directory it lives where
// the system keeps private profile files (the Windows directory); a user who
// may not write there keeps his own copy (ui/UserFiles.h), and every profile
// call passes the name decided at start-up.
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

  // Decides once, at start-up, where the file is kept: the user's own copy
  // when he has one; the bare name while the Windows directory takes his
  // writes; else his folder, starting from a copy of the file found in the
  // Windows directory.
  static void Locate();
  // The name every profile call passes: kFileName until Locate has decided,
  // else what it decided (the bare name or a full path).
  static const char* Name();
  // Puts the file elsewhere (tests; kFileName puts it back).
  static void UseName(const std::string& name);
  // The file's full path, for work on the file itself and for telling the
  // user where it is: a bare name stands for the Windows directory.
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
