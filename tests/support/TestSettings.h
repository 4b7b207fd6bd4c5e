// The settings file as tests see it: its bytes, read and written directly,
// and restored to what it held when the test began.
#pragma once

#include <optional>
#include <string>

namespace qvtest {

// A file's bytes, or nothing when there is no file.
std::optional<std::string> ReadFileBytes(const std::string& path);
// Replaces a file's bytes; nothing removes it.
void WriteFileBytes(const std::string& path, const std::optional<std::string>& bytes);

// Full path of QV_PANEL.INI in the Windows directory.
std::string SettingsPath();
// The file's bytes, or nothing when there is no file.
std::optional<std::string> ReadSettingsFile();
// Replaces the file's bytes (nothing: removes it) and drops the profile
// functions' cached copy.
void WriteSettingsFile(const std::optional<std::string>& bytes);

// Saves the settings file on construction and puts it back on destruction.
class SettingsRestorer {
 public:
  SettingsRestorer();
  ~SettingsRestorer();
  SettingsRestorer(const SettingsRestorer&) = delete;
  SettingsRestorer& operator=(const SettingsRestorer&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace qvtest
