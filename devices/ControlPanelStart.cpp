#include "devices/ControlPanelStart.h"

#include <windows.h>

#include <utility>

namespace qv {

namespace {

void StartRealControlPanel() {
  const std::string path = ControlPanelPath();
  if (!path.empty()) WinExec(("\"" + path + "\"").c_str(), SW_SHOWNORMAL);
}

ControlPanelStarter& Starter() {
  static ControlPanelStarter starter = StartRealControlPanel;
  return starter;
}

std::string InFolder(UINT (WINAPI* folder)(LPSTR, UINT), const char* fileName) {
  char directory[MAX_PATH];
  const UINT length = folder(directory, sizeof directory);
  if (length == 0 || length >= sizeof directory) return {};
  return std::string(directory, length) + "\\" + fileName;
}

}  // namespace

std::string ControlPanelPath() {
  for (const std::string& path : {InFolder(GetWindowsDirectoryA, "CONTROL.EXE"),
                                  InFolder(GetSystemDirectoryA, "control.exe")}) {
    if (!path.empty() && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return path;
  }
  return {};
}

void StartControlPanel() { Starter()(); }

ControlPanelStarter SetControlPanelStarter(ControlPanelStarter starter) {
  ControlPanelStarter previous = std::move(Starter());
  Starter() = starter ? std::move(starter) : ControlPanelStarter(StartRealControlPanel);
  return previous;
}

}  // namespace qv
