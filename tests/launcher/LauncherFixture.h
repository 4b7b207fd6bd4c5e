// What the launcher's tests share: the settings file restored afterwards,
// an [Apps] section written and read back through the profile functions,
// and the list box that the program list fills.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/TestSettings.h"

namespace qvtest {

// Writes a settings file whose [Apps] section holds these "key=value" lines.
inline void WriteApps(const std::vector<std::string>& lines) {
  std::string bytes = "[Panel]\r\nFont=Arial\r\n[Apps]\r\n";
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteSettingsFile(bytes);
}

// The [Apps] section as the profile functions read it, in file order.
inline std::vector<std::string> AppsSection() {
  std::vector<char> buffer(65536);
  const DWORD length = GetPrivateProfileSectionA("Apps", buffer.data(), static_cast<DWORD>(buffer.size()),
                                                 "QV_PANEL.INI");
  std::vector<std::string> lines;
  for (const char* line = buffer.data(); line < buffer.data() + length && *line; line += lstrlenA(line) + 1) {
    lines.emplace_back(line);
  }
  return lines;
}

// The texts of a list box's lines.
inline std::vector<std::string> ListLines(HWND list) {
  std::vector<std::string> lines;
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[256] = "";
    SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    lines.emplace_back(text);
  }
  return lines;
}

class LauncherFixture : public ::testing::Test {
 protected:
  SettingsRestorer restorer_;
};

}  // namespace qvtest
