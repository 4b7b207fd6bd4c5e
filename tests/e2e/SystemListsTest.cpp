// The system lists from the running program, with the real mouse: the
// panel's popup menu opens the task list, and a double-click on a task line
// opens that task's memory map.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/RunningProgram.h"
#include "tests/support/DialogDriver.h"

namespace {

using namespace qvtest;

// The panel's popup menu, item by item (null: a separator).
const char* const kPanelMenu[] = {"Free memory",    "Free disk",    "Free sys res",    "Date and time", "Bar-graph",
                                  nullptr,          "Active modules", "Active tasks", "Defined classes", nullptr,
                                  "Panel",          nullptr,        "Close"};

// Where the middle of a menu item lies from the menu window's corner,
// measured on the same menu shown in this process.
POINT MenuItemCentre(int item) {
  HMENU menu = CreatePopupMenu();
  for (const char* text : kPanelMenu) AppendMenuA(menu, text ? MF_STRING : MF_SEPARATOR, text ? 1 : 0, text);
  HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  RECT itemRect{};
  RECT menuRect{};
  RunInsideLoop([&] {
    GetMenuItemRect(nullptr, menu, item, &itemRect);
    GetWindowRect(FindWindowA("#32768", nullptr), &menuRect);
    EndMenu();
  });
  TrackPopupMenu(menu, TPM_RETURNCMD, 100, 100, 0, owner, nullptr);
  DestroyMenu(menu);
  DestroyWindow(owner);
  return {(itemRect.left + itemRect.right) / 2 - menuRect.left, (itemRect.top + itemRect.bottom) / 2 - menuRect.top};
}


TEST(SystemListsEndToEnd, PopupMenuOpensTheTaskListAndADoubleClickItsMap) {
  const POINT activeTasks = MenuItemCentre(7);
  ASSERT_GT(activeTasks.y, 0);
  RunningPanel running = StartPanel(qvtest::ProgramFile("QVPANEL.EXE"));
  ASSERT_NE(running.panel, nullptr);
  const DWORD id = running.program->Id();

  RECT panel;
  GetWindowRect(running.panel, &panel);
  MouseAt(panel.right - 40, panel.top + 15, MOUSEEVENTF_RIGHTDOWN);
  MouseAt(panel.right - 40, panel.top + 15, MOUSEEVENTF_RIGHTUP);
  HWND menu = WaitForWindow(id, "#32768");
  ASSERT_NE(menu, nullptr);
  RECT menuRect;
  GetWindowRect(menu, &menuRect);
  const int x = menuRect.left + activeTasks.x;
  const int y = menuRect.top + activeTasks.y;
  MouseAt(x, y);
  MouseAt(x, y, MOUSEEVENTF_LEFTDOWN);
  MouseAt(x, y, MOUSEEVENTF_LEFTUP);

  HWND tasks = WaitForWindow(id, "BORDLG_QVMEMINFO", "Task list");
  ASSERT_NE(tasks, nullptr);
  HWND taskList = GetDlgItem(tasks, 100);
  EXPECT_EQ(RemoteListLine(taskList, 0), "Handle\tMin mem\tMax mem\tDescription");
  const std::string own = std::to_string(id) + "\t";
  int ownLine = -1;
  const int count = static_cast<int>(SendMessageA(taskList, LB_GETCOUNT, 0, 0));
  for (int index = 2; index < count; ++index) {
    if (RemoteListLine(taskList, index).rfind(own, 0) == 0) ownLine = index;
  }
  ASSERT_GE(ownLine, 2) << "the program's own task is listed";
  const std::string ownText = RemoteListLine(taskList, ownLine);
  EXPECT_EQ(ownText.substr(ownText.rfind('\t') + 1), "QVPANEL");

  // A real double-click on the program's own line.
  ClickListLine(taskList, ownLine, 2);
  HWND map = WaitForWindow(id, "BORDLG_QVMEMINFO", "Module " + std::to_string(id) + " QVPANEL - Memory map");
  ASSERT_NE(map, nullptr);
  HWND mapList = GetDlgItem(map, 100);
  EXPECT_EQ(RemoteListLine(mapList, 0), "Handle\tMemory\tFlags\tDescription");
  bool dataGroup = false;
  const int mapCount = static_cast<int>(SendMessageA(mapList, LB_GETCOUNT, 0, 0));
  for (int index = 2; index < mapCount; ++index) {
    const std::string text = RemoteListLine(mapList, index);
    dataGroup = dataGroup || text.substr(text.rfind('\t') + 1) == "DGroup";
  }
  EXPECT_TRUE(dataGroup);
  EXPECT_EQ(RemoteListLine(mapList, mapCount - 1).rfind("Total:\t", 0), 0u);

  PostMessageA(running.panel, WM_COMMAND, 100, 0);
  EXPECT_EQ(running.program->WaitForExit(), 0u);
}

}  // namespace
