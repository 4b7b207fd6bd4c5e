/*
 * Reads and writes QV_PANEL.INI in the Windows directory as raw bytes, with an empty optional
 * meaning no file. SettingsRestorer saves those bytes on construction and writes them back, or
 * deletes the file, on destruction. Calling WritePrivateProfileStringA with all-null arguments
 * flushes the profile cache around each direct access, so the profile functions and the raw file
 * agree.
 */
#include "tests/support/TestSettings.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace qvtest {

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::optional<std::string>& bytes) {
  if (!bytes) {
    DeleteFileA(path.c_str());
  } else {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // following flush.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << *bytes;
  }
}

std::string SettingsPath() {
  char directory[MAX_PATH];
  GetWindowsDirectoryA(directory, sizeof directory);
  return std::string(directory) + "\\QV_PANEL.INI";
}

std::optional<std::string> ReadSettingsFile() {
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, "QV_PANEL.INI");  // flush the cache
  return ReadFileBytes(SettingsPath());
}

void WriteSettingsFile(const std::optional<std::string>& bytes) {
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, "QV_PANEL.INI");
  WriteFileBytes(SettingsPath(), bytes);
  // Flushing again after the write makes later profile reads see the new bytes.
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, "QV_PANEL.INI");
}

SettingsRestorer::SettingsRestorer() : saved_(ReadSettingsFile()) {}

SettingsRestorer::~SettingsRestorer() { WriteSettingsFile(saved_); }

}  // namespace qvtest
