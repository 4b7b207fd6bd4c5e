// Printer setup and the Device info window from the built program, with the
// real mouse: button 2, the test printer in the list, "&Device info...", the
// screen's report, and the printer chosen in the device list.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/devices/DevicesFixture.h"
#include "tests/e2e/RunningProgram.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace qvtest;


TEST(DevicesEndToEnd, PrinterSetupThenDeviceInfoOnTheScreenAndTheTestPrinter) {
  // Declared before the panel, these are destroyed after it: the settings and WIN.INI's printer
  // entries are put back once the program's handle is gone.
  SettingsRestorer settings;
  PrinterEntriesRestorer printers;
  RunningPanel running = StartPanel(qvtest::ProgramFile("QVPANEL.EXE"));
  Program& program = *running.program;
  HWND panel = running.panel;
  ASSERT_NE(panel, nullptr);

  ClickPanelButton(panel, 2);
  HWND setup = WaitForWindow(program.Id(), "", "Printer Setup");
  ASSERT_NE(setup, nullptr);
  // While Printer Setup is open, the panel is disabled and not kept on top, so the dialog can come
  // in front of it.
  EXPECT_FALSE(GetWindowLongA(panel, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_FALSE(IsWindowEnabled(panel));
  const std::vector<std::string> listed = RemoteListLines(GetDlgItem(setup, 105));
  EXPECT_NE(std::find(listed.begin(), listed.end(), kCupsPrinter), listed.end());

  // Control 2000 of the setup dialog opens Device info; the setup dialog then closes and the panel
  // is enabled again.
  ClickWindow(GetDlgItem(setup, 2000));
  HWND info = WaitForWindow(program.Id(), "", "Device info");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(setup); }));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(panel) != FALSE; }));
  HWND report = GetDlgItem(info, 102);
  std::vector<std::string> lines = RemoteListLines(report);
  // At least three lines are needed, since the third is read below.
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], "&Device driver");
  EXPECT_EQ(lines[2], "Technology: Raster display");

  // The device list dropped down with a click, the printer clicked in it.
  HWND choice = GetDlgItem(info, 101);
  const std::vector<std::string> devices = RemoteComboLines(choice);
  ASSERT_FALSE(devices.empty());
  EXPECT_EQ(devices[0], "Screen");
  const auto printer = std::find(devices.begin(), devices.end(), kCupsPrinter);
  ASSERT_NE(printer, devices.end());
  ClickWindow(choice);
  HWND dropped = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    // The dropped-down list shows as a top-level ComboLBox window of the program; the first one
    // found is taken.
    auto lists = TopLevelWindows(program.Id(), "ComboLBox");
    dropped = lists.empty() ? nullptr : lists.front();
    return dropped != nullptr;
  }));
  const int index = static_cast<int>(printer - devices.begin());
  const int height = static_cast<int>(SendMessageA(dropped, LB_GETITEMHEIGHT, 0, 0));
  const int top = static_cast<int>(SendMessageA(dropped, LB_GETTOPINDEX, 0, 0));
  RECT client;
  GetClientRect(dropped, &client);
  // The item's centre in the list's client area: for index 3, top 0 and height 16, y = 3*16 + 8 =
  // 56.
  POINT item{client.right / 2, (index - top) * height + height / 2};
  ClientToScreen(dropped, &item);
  MouseAt(item.x, item.y);
  MouseAt(item.x, item.y, MOUSEEVENTF_LEFTDOWN);
  MouseAt(item.x, item.y, MOUSEEVENTF_LEFTUP);
  // The report is refilled for the chosen device; the last third line read is shown if it never
  // says printer.
  EXPECT_TRUE(WaitUntil([&] {
    lines = RemoteListLines(report);
    return lines.size() > 2 && lines[2] == "Technology: Raster printer";
  })) << (lines.size() > 2 ? lines[2] : "");
  EXPECT_EQ(SendMessageA(choice, CB_GETCURSEL, 0, 0), index);

  PostMessageA(info, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(info); }));
  // Command 100 to the panel closes the program, which must exit with code 0.
  PostMessageA(panel, WM_COMMAND, 100, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

}  // namespace

