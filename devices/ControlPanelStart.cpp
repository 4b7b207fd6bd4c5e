/*
 * Finds the Control Panel program and starts it through a replaceable starter, kept in one
 * function-local static that begins as the real start.
 */
#include "devices/ControlPanelStart.h"

#include <windows.h>

#include <utility>

#include "platform/SystemFolders.h"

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

}  // namespace

std::string ControlPanelPath() {
  return FirstExistingSystemFile({{SystemFolder::Windows, "CONTROL.EXE"}, {SystemFolder::System, "control.exe"}});
}

void StartControlPanel() { Starter()(); }

ControlPanelStarter SetControlPanelStarter(ControlPanelStarter starter) {
  ControlPanelStarter previous = std::move(Starter());
  // An empty starter puts the real one back, so Starter() never holds an empty function.
  Starter() = starter ? std::move(starter) : ControlPanelStarter(StartRealControlPanel);
  return previous;
}

}  // namespace qv
