// The running panel on the test display: a panel the user dragged stays where
// it was put when the work area or the displays change, until it is left on no
// monitor.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/e2e/RunningProgram.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace qvtest;

RECT Frame(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return frame;
}

class WorkAreaTest : public ::testing::Test {
 protected:
  SettingsRestorer restorer_;
  const std::string program_ = qvtest::ProgramFile("QVPANEL.EXE");
};

// A real drag out of the corner: later changes of the work area and of the
// displays leave the panel where the user put it, until the monitor it was
// on is gone and no part of it lies on a monitor; then it comes back to its
// corner.
TEST_F(WorkAreaTest, DraggedPanelStaysUntilItsMonitorIsGone) {
  WriteSettingsFile(std::nullopt);
  RunningPanel running = StartPanel(program_);
  HWND panel = running.panel;
  ASSERT_NE(panel, nullptr);
  const RECT corner = Frame(panel);

  const POINT well{corner.right - 20, corner.top + 15};
  MouseAt(well.x, well.y, MOUSEEVENTF_LEFTDOWN);
  MouseAt(well.x - 100, well.y - 100);
  MouseAt(well.x - 200, well.y - 200);
  MouseAt(well.x - 200, well.y - 200, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(WaitUntil([&] { return Frame(panel).top == corner.top - 200; }));
  const RECT dragged = Frame(panel);

  SendMessageA(panel, WM_SETTINGCHANGE, SPI_SETWORKAREA, 0);
  SendMessageA(panel, WM_DISPLAYCHANGE, 32, MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
  EXPECT_EQ(Frame(panel).left, dragged.left);
  EXPECT_EQ(Frame(panel).top, dragged.top);

  // Where an unplugged monitor on the right leaves it.
  SetWindowPos(panel, nullptr, GetSystemMetrics(SM_CXVIRTUALSCREEN) + 500, 300, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageA(panel, WM_DISPLAYCHANGE, 32, MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
  EXPECT_EQ(Frame(panel).right, corner.right);
  EXPECT_EQ(Frame(panel).top, corner.top);

  PostMessageA(panel, WM_COMMAND, 100, 0);
  EXPECT_EQ(running.program->WaitForExit(), 0u);
}

}  // namespace
