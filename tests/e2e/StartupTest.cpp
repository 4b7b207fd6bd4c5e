// The built program started from outside: the settings it writes, the second
// instance, the missing title library answered Yes and No, and closing.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/DialogDriver.h"
#include "tests/e2e/RunningProgram.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace qvtest;

std::string TemporaryFolder(const char* name) {
  char path[MAX_PATH];
  GetTempPathA(sizeof path, path);
  std::string folder = std::string(path) + name;
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

class StartupTest : public ::testing::Test {
 protected:
  qvtest::SettingsRestorer restorer_;
  const std::string program_ = qvtest::ProgramFile("QVPANEL.EXE");
};

TEST_F(StartupTest, FirstStartWritesDefaultsShowsThePanelAndRefusesASecondInstance) {
  qvtest::WriteSettingsFile(std::nullopt);
  RunningPanel running = StartPanel(program_);
  Program& first = *running.program;
  HWND panel = running.panel;
  ASSERT_NE(panel, nullptr);

  EXPECT_EQ(WindowText(panel), "QV-Panel");
  RECT frame;
  GetWindowRect(panel, &frame);
  EXPECT_EQ(frame.right - frame.left, 308);
  EXPECT_EQ(frame.bottom - frame.top, 32);
  const LONG style = GetWindowLongA(panel, GWL_STYLE);
  EXPECT_EQ(style & (WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION), WS_POPUP | WS_BORDER | WS_SYSMENU);

  const auto settings = qvtest::ReadSettingsFile();
  ASSERT_TRUE(settings.has_value());
  EXPECT_NE(settings->find("[Panel]"), std::string::npos);
  EXPECT_NE(settings->find("App04=DOS prompt,DOSPRMPT.PIF"), std::string::npos);

  Program second(program_);
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.WaitForExit(), 0u);
  EXPECT_EQ(TopLevelWindows(0, "QV-MEMINFO1").size(), 1u);

  // "Close" ends the program normally.
  PostMessageA(panel, WM_COMMAND, 100, 0);
  EXPECT_EQ(first.WaitForExit(), 0u);
}

TEST_F(StartupTest, SystemCloseAndAltF4) {
  RunningPanel running = StartPanel(program_);
  Program& program = *running.program;
  HWND panel = running.panel;
  ASSERT_NE(panel, nullptr);
  // System keys are swallowed: Alt+F4 does not close the panel.
  SendMessageA(panel, WM_SYSKEYDOWN, VK_F4, 1 << 29);
  SendMessageA(panel, WM_SYSKEYUP, VK_F4, (1 << 29) | (3u << 30));
  EXPECT_EQ(program.WaitForExit(300), STILL_ACTIVE);
  PostMessageA(panel, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

// A settings file of the user's own: kept as it is, and read at start.
TEST_F(StartupTest, ExistingSettingsAreKeptAndRead) {
  const std::string settings = "[Panel]\r\nUpCorner=1\r\nSelectBars=1\r\n";
  qvtest::WriteSettingsFile(settings);
  RunningPanel running = StartPanel(program_);
  Program& program = *running.program;
  HWND panel = running.panel;
  ASSERT_NE(panel, nullptr);
  RECT frame;
  GetWindowRect(panel, &frame);
  EXPECT_EQ(frame.top, 0);
  EXPECT_EQ(frame.left, GetSystemMetrics(SM_CXSCREEN) - 308 - 2 * GetSystemMetrics(SM_CYCAPTION));
  PostMessageA(panel, WM_COMMAND, 100, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_EQ(qvtest::ReadSettingsFile(), settings);
}

// Button 5 and a real drag with the mouse, from outside the program.
TEST_F(StartupTest, ButtonFiveThenARealDragPutsTheRectangleOnTheClipboard) {
  qvtest::WriteSettingsFile(std::nullopt);
  RunningPanel running = StartPanel(program_);
  Program& program = *running.program;
  HWND panel = running.panel;
  ASSERT_NE(panel, nullptr);
  const auto panelShown = [panel] { return IsWindowVisible(panel) != FALSE; };
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();

  ClickPanelButton(panel, 5);
  ASSERT_TRUE(WaitUntil([&] { return !panelShown(); }));
  // The drag starts once the capture's cover lies over the screen.
  ASSERT_TRUE(WaitUntil([] {
    char className[64] = "";
    GetClassNameA(WindowFromPoint(POINT{100, 100}), className, sizeof className);
    return std::string(className) == "QV-GRABCOVER";
  }));

  MouseAt(100, 100, MOUSEEVENTF_LEFTDOWN);
  MouseAt(130, 120);
  MouseAt(150, 130, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(WaitUntil(panelShown));
  RECT frame;
  GetWindowRect(panel, &frame);
  EXPECT_EQ(frame.right, GetSystemMetrics(SM_CXSCREEN));

  ASSERT_TRUE(WaitUntil([] { return IsClipboardFormatAvailable(CF_BITMAP) != FALSE; }));
  ASSERT_TRUE(OpenClipboard(nullptr));
  BITMAP bitmap{};
  GetObjectA(GetClipboardData(CF_BITMAP), sizeof bitmap, &bitmap);
  CloseClipboard();
  EXPECT_EQ(bitmap.bmWidth, 51);
  EXPECT_EQ(bitmap.bmHeight, 31);

  PostMessageA(panel, WM_COMMAND, 100, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

// Tool windows still open when the panel closes go with the program, before
// the libraries that draw them are unloaded: the program ends normally.
TEST_F(StartupTest, ToolWindowsOpenAtCloseGoWithTheProgram) {
  RunningPanel running = StartPanel(program_);
  Program& program = *running.program;
  HWND panel = running.panel;
  ASSERT_NE(panel, nullptr);
  PostMessageA(panel, WM_COMMAND, 110, 0);  // Active tasks
  ASSERT_NE(WaitForWindow(program.Id(), "BORDLG_QVMEMINFO", "Task list"), nullptr);
  PostMessageA(panel, WM_COMMAND, 108, 0);  // Active modules
  ASSERT_NE(WaitForWindow(program.Id(), "BORDLG_QVMEMINFO", "Module list"), nullptr);
  ClickPanelButton(panel, 3);
  HWND fontManager = WaitForWindow(program.Id(), "bordlg_qvfontman");
  ASSERT_NE(fontManager, nullptr);

  PostMessageA(panel, WM_COMMAND, 100, 0);
  // Font tags not yet saved (a refresh that found new families) are asked
  // about first; No lets them go.
  HWND question = nullptr;
  WaitUntil([&] {
    for (HWND window : TopLevelWindows(program.Id(), "", "Font Manager")) {
      if (window != fontManager) question = window;
    }
    return question != nullptr || program.WaitForExit(0) != STILL_ACTIVE;
  });
  if (question) PostMessageA(question, WM_COMMAND, IDNO, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

// The menu's "Panel" and button 6 open their dialogs above the panel.
TEST_F(StartupTest, ControlPanelAndAboutBoxFromTheRunningProgram) {
  RunningPanel running = StartPanel(program_);
  Program& program = *running.program;
  HWND panel = running.panel;
  ASSERT_NE(panel, nullptr);

  PostMessageA(panel, WM_COMMAND, 111, 0);
  HWND controlPanel = WaitForWindow(program.Id(), "", "Control Panel");
  ASSERT_NE(controlPanel, nullptr);
  EXPECT_EQ(qvtest::ControlText(controlPanel, 202), "Reboot System");
  EXPECT_FALSE(GetWindowLongA(panel, GWL_EXSTYLE) & WS_EX_TOPMOST);
  PostMessageA(controlPanel, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(controlPanel); }));

  ClickPanelButton(panel, 6);
  HWND about = WaitForWindow(program.Id(), "", "About");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(qvtest::ControlText(about, 113), "DorvanArc|Version 3.00");
  PostMessageA(about, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
  // The next tick puts the panel back on top.
  EXPECT_TRUE(WaitUntil([&] { return (GetWindowLongA(panel, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }));

  PostMessageA(panel, WM_COMMAND, 100, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
}

// The program copied without RODA.DLL: the status error box, then the exit
// code that the answer gives.
TEST_F(StartupTest, MissingTitleLibraryAnsweredNoAndYes) {
  const std::string folder = TemporaryFolder("qv-no-title-library");
  const std::string copy = folder + "\\QVPANEL.EXE";
  ASSERT_TRUE(CopyFileA(program_.c_str(), copy.c_str(), FALSE));
  ASSERT_TRUE(CopyFileA(qvtest::ProgramFile("BWCC.DLL").c_str(), (folder + "\\BWCC.DLL").c_str(), FALSE));

  struct Case {
    int answer;
    DWORD exitCode;
  };
  for (const Case c : {Case{IDNO, 1}, Case{IDYES, 0}}) {
    Program program(copy);
    ASSERT_TRUE(program.Started());
    HWND box = WaitForWindow(program.Id(), "", "Application Error");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(qvtest::ControlText(box, 0xFFFF), "Error code = 1. Continue?");
    EXPECT_TRUE(TopLevelWindows(program.Id(), "QV-MEMINFO1").empty());
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(c.answer, BN_CLICKED), 0);
    EXPECT_EQ(program.WaitForExit(), c.exitCode) << "answer " << c.answer;
  }
  DeleteFileA(copy.c_str());
  DeleteFileA((folder + "\\BWCC.DLL").c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
