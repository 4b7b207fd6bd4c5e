// The settings file QV_PANEL.INI, always named without a directory so that it
// lives where the system keeps private profile files (the Windows directory).
#pragma once

namespace qv {

class SettingsFile {
 public:
  static constexpr const char* kFileName = "QV_PANEL.INI";

  // GetPrivateProfileInt: the full 32-bit result, so that the bar full scales
  // can describe today's memory and disks.
  static unsigned ReadInt(const char* section, const char* key, unsigned defaultValue);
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
