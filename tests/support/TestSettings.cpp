#include "tests/support/TestSettings.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace qvtest {

std::string SettingsPath() {
  char directory[MAX_PATH];
  GetWindowsDirectoryA(directory, sizeof directory);
  return std::string(directory) + "\\QV_PANEL.INI";
}

std::optional<std::string> ReadSettingsFile() {
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, "QV_PANEL.INI");  // flush the cache
  std::ifstream in(SettingsPath(), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteSettingsFile(const std::optional<std::string>& bytes) {
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, "QV_PANEL.INI");
  if (!bytes) {
    DeleteFileA(SettingsPath().c_str());
  } else {
    std::ofstream out(SettingsPath(), std::ios::binary | std::ios::trunc);
    out << *bytes;
  }
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, "QV_PANEL.INI");
}

SettingsRestorer::SettingsRestorer() : saved_(ReadSettingsFile()) {}

SettingsRestorer::~SettingsRestorer() { WriteSettingsFile(saved_); }

}  // namespace qvtest
