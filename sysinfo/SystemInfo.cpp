/*
 * Opens the task, module and class lists and the task and module memory maps. Each Open function
 * gives OpenInfoList a title, a target handle (0 for the top-level lists), a fill procedure and a
 * drill-down procedure. A fill procedure builds its lines from a fresh ToolHelp object and adds
 * them to the dialog's list through ListFill. A drill-down procedure turns the selected line into
 * a MapRequest and opens that map, whose own drill-down is NoDrillDown.
 */
#include "sysinfo/SystemInfo.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "sysinfo/InfoDialog.h"
#include "sysinfo/SystemLists.h"
#include "ui/ListBox.h"

namespace qv {

namespace {

// The wait cursor for one scope; the previous cursor comes back after.
class WaitCursor {
 public:
  // SetCursor returns the cursor it replaced, which is kept so the destructor can put it back.
  WaitCursor() : previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(previous_); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  HCURSOR previous_;
};

// Every line goes into the list control kList of the given dialog, in order.
void AddLines(HWND dialog, const std::vector<std::string>& lines) {
  ListFill list(dialog, InfoDialog::kList);
  for (const std::string& line : lines) list.Add(line);
}

void FillTaskList(HWND dialog, ToolHandle) {
  TaskListLines list;
  {
    // Reading the system is the long part of the fill.
    WaitCursor wait;
    ToolHelp help;
    list = MakeTaskList(help);
  }
  // No task could be enumerated: the beep is the only sign, and the header and total lines are
  // still added.
  if (!list.anyTask) MessageBeep(0);
  AddLines(dialog, list.lines);
}

void FillModuleList(HWND dialog, ToolHandle) {
  ToolHelp help;
  AddLines(dialog, MakeModuleList(help));
}

void FillClassList(HWND dialog, ToolHandle) {
  ToolHelp help;
  AddLines(dialog, MakeClassList(help));
}

void FillTaskMap(HWND dialog, ToolHandle task) {
  ToolHelp help;
  AddLines(dialog, MakeTaskMap(help, task));
}

void FillModuleMap(HWND dialog, ToolHandle module) {
  ToolHelp help;
  AddLines(dialog, MakeModuleMap(help, module));
}

// The selected line of a list, when one is selected.
std::optional<std::string> SelectedLine(HWND dialog) {
  const ListBox list(dialog, InfoDialog::kList);
  const int index = list.Selection();
  // LB_ERR means nothing is selected, so a double-click on an empty part of the list opens
  // nothing.
  if (index == LB_ERR) return std::nullopt;
  return list.Text(index);
}

void DrillToTaskMap(HWND dialog, ToolHandle) {
  const auto line = SelectedLine(dialog);
  if (!line) return;
  // Header, blank and total lines give no request, so a double-click on them is ignored.
  if (const auto map = TaskMapRequest(*line)) OpenInfoList(map->title, map->handle, &FillTaskMap, &NoDrillDown);
}

void DrillToModuleMap(HWND dialog, ToolHandle) {
  const auto line = SelectedLine(dialog);
  if (!line) return;
  if (const auto map = ModuleMapRequest(*line)) OpenInfoList(map->title, map->handle, &FillModuleMap, &NoDrillDown);
}

}  // namespace

// The top-level lists have no target, so they pass 0 as the handle.
void OpenTaskList() { OpenInfoList(kTaskListTitle, 0, &FillTaskList, &DrillToTaskMap); }

void OpenModuleList() { OpenInfoList(kModuleListTitle, 0, &FillModuleList, &DrillToModuleMap); }

void OpenClassList() { OpenInfoList(kClassListTitle, 0, &FillClassList, &NoDrillDown); }

}  // namespace qv
