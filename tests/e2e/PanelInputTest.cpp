// The running panel under the real mouse and keyboard: presses into the
// collapsed panel act where the pointer is, and the keyboard never opens
// the window menu.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/RunningProgram.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace qvtest;

RECT Frame(HWND window) {
  RECT frame;
  GetWindowRect(window, &frame);
  return frame;
}

int Width(HWND window) {
  const RECT frame = Frame(window);
  return frame.right - frame.left;
}

// The visible popup menu of any program, or null.
HWND OpenMenu() {
  auto menus = TopLevelWindows(0, "#32768");
  return menus.empty() ? nullptr : menus.front();
}

void Keys(std::initializer_list<WORD> keys) {
  for (WORD key : keys) keybd_event(static_cast<BYTE>(key), 0, 0, 0);
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    keybd_event(static_cast<BYTE>(*key), 0, KEYEVENTF_KEYUP, 0);
  }
  Sleep(200);
}

class PanelInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSettingsFile(std::nullopt);
    running_ = StartPanel(qvtest::ProgramFile("QVPANEL.EXE"));
    ASSERT_NE(running_.panel, nullptr);
    panel_ = running_.panel;
    other_ = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 10, 10, 60, 40, nullptr, nullptr,
                             nullptr, nullptr);
  }

  void TearDown() override {
    if (running_.program) {
      PostMessageA(panel_, WM_COMMAND, 100, 0);
      EXPECT_EQ(running_.program->WaitForExit(), 0u);
    }
    DestroyWindow(other_);
  }

  // Collapses the panel the way a user does: another window becomes active.
  void Collapse() {
    SetForegroundWindow(other_);
    ASSERT_TRUE(WaitUntil([&] { return Width(panel_) == 168; }));
  }

  // A screen point over the collapsed panel's well, 100 pixels into it: in
  // the expanded panel's coordinates button 5 lies there.
  POINT WellPoint() const {
    const RECT frame = Frame(panel_);
    return {frame.left + 100, frame.top + 15};
  }

  SettingsRestorer restorer_;
  RunningPanel running_;
  HWND panel_ = nullptr;
  HWND other_ = nullptr;
};

TEST_F(PanelInputTest, DragFromTheCollapsedWellMovesTheExpandedPanel) {
  Collapse();
  // The right edge stays where it is whether collapsed or not.
  RECT expanded = Frame(panel_);
  expanded.left = expanded.right - 308;
  const POINT from = WellPoint();
  MouseAt(from.x, from.y, MOUSEEVENTF_LEFTDOWN);
  MouseAt(from.x - 20, from.y - 30);
  MouseAt(from.x - 50, from.y - 60);
  MouseAt(from.x - 50, from.y - 60, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(WaitUntil([&] { return Frame(panel_).top == expanded.top - 60; }));
  const RECT moved = Frame(panel_);
  EXPECT_EQ(moved.left, expanded.left - 50);
  EXPECT_EQ(moved.right - moved.left, 308);
}

TEST_F(PanelInputTest, RightPressOnTheCollapsedWellOpensTheMenuAtThePointer) {
  // Away from the screen's edges, where the menu has room at the pointer.
  SetWindowPos(panel_, nullptr, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  Collapse();
  const POINT at = WellPoint();
  MouseAt(at.x, at.y, MOUSEEVENTF_RIGHTDOWN);
  MouseAt(at.x, at.y, MOUSEEVENTF_RIGHTUP);
  ASSERT_TRUE(WaitUntil([] { return OpenMenu() != nullptr; }));
  const RECT menu = Frame(OpenMenu());
  EXPECT_EQ(menu.left, at.x);
  EXPECT_EQ(menu.top, at.y);
  Keys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([] { return OpenMenu() == nullptr; }));
}

// Under the pointer lies the well: the press must not be read as one on
// button 5 (the screen capture) of the expanded panel.
TEST_F(PanelInputTest, ClickOnTheCollapsedWellRunsNoButton) {
  Collapse();
  const POINT at = WellPoint();
  ASSERT_EQ(at.x - Frame(panel_).left, 100);
  MouseAt(at.x, at.y, MOUSEEVENTF_LEFTDOWN);
  // While the button is held, button 5's face shows released: its top left
  // bevel stays white (a pressed face turns it black).
  ASSERT_TRUE(WaitUntil([&] { return Width(panel_) == 308; }));
  POINT bevel{3 + 23 * 4, 10};
  ClientToScreen(panel_, &bevel);
  Sleep(300);
  HDC screen = GetDC(nullptr);
  const COLORREF face = GetPixel(screen, bevel.x, bevel.y);
  ReleaseDC(nullptr, screen);
  MouseAt(at.x, at.y, MOUSEEVENTF_LEFTUP);
  EXPECT_EQ(face, RGB(255, 255, 255));
  Sleep(500);
  EXPECT_TRUE(IsWindowVisible(panel_));
  EXPECT_TRUE(TopLevelWindows(running_.program->Id(), "QV-GRABCOVER").empty());
}

TEST_F(PanelInputTest, AltSpaceOpensNoMenu) {
  const RECT frame = Frame(panel_);
  MouseAt(frame.right - 20, frame.top + 15, MOUSEEVENTF_LEFTDOWN);  // a click on the well activates it
  MouseAt(frame.right - 20, frame.top + 15, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == panel_; }));
  Keys({VK_MENU, VK_SPACE});
  Sleep(300);
  EXPECT_EQ(OpenMenu(), nullptr);
  Keys({VK_ESCAPE});
  EXPECT_EQ(running_.program->WaitForExit(0), static_cast<DWORD>(STILL_ACTIVE));
}

}  // namespace
