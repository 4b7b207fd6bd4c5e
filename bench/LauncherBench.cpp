// Filling the Run program list from [Apps] of the settings file, beside the
// bare profile reads of the same keys (the floor): the list fill adds the
// parsing and the list box lines. Run with a generated section of 99 and of
// 300 entries; the list ends where the file can hold no further key (129),
// so both sides read the keys up to the first one that answers nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchClock.h"
#include "launcher/ProgramEntry.h"
#include "launcher/ProgramList.h"

namespace {

std::string SettingsPath() {
  char directory[MAX_PATH];
  GetWindowsDirectoryA(directory, sizeof directory);
  return std::string(directory) + "\\QV_PANEL.INI";
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, "QV_PANEL.INI");
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, "QV_PANEL.INI");
}

// The bare reads: each key from App01 on into a 128-byte buffer, up to the
// first that answers nothing. Answers the number of keys read.
int FloorReads() {
  char value[128];
  int number = 1;
  while (GetPrivateProfileStringA("Apps", qv::EntryKey(number).c_str(), "", value, sizeof value, "QV_PANEL.INI") != 0) {
    ++number;
  }
  return number;
}

}  // namespace

int main() {
  const std::string path = SettingsPath();
  std::ostringstream saved;
  saved << std::ifstream(path, std::ios::binary).rdbuf();
  const bool hadFile = GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;

  HWND host = CreateWindowExA(0, "STATIC", "bench", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 0, 0, 280, 180, host,
                              reinterpret_cast<HMENU>(101), nullptr, nullptr);
  constexpr int kRepetitions = 200;
  std::printf("Run program list fill beside the bare profile reads of the same keys (median of %d, microseconds)\n",
              kRepetitions);
  std::printf("   %-9s %6s %6s %10s %10s %7s\n", "entries", "keys", "lines", "fill", "floor", "ratio");
  for (const int entries : {99, 300}) {
    std::string bytes = "[Panel]\r\nFont=Arial\r\n[Apps]\r\n";
    for (int number = 1; number <= entries; ++number) {
      bytes += qv::EntryKey(number) + "=Program number " + std::to_string(number) + ",PROG" +
               std::to_string(number) + ".EXE,C:\\PROGRAMS\\FOLDER" + std::to_string(number) + ",0\r\n";
    }
    WriteBytes(path, bytes);
    qv::FillProgramList(host, -1);  // the file read once before timing
    int keys = 0;
    const auto [fill, floor] = qvbench::InTurns(
        kRepetitions, [&] { qv::FillProgramList(host, -1); }, [&] { keys = FloorReads(); });
    std::printf("   %-9d %6d %6d %10.0f %10.0f %6.2fx\n", entries, keys,
                static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)), fill, floor, fill / floor);
  }
  DestroyWindow(host);
  if (hadFile) {
    WriteBytes(path, saved.str());
  } else {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, "QV_PANEL.INI");
    DeleteFileA(path.c_str());
  }
  return 0;
}
