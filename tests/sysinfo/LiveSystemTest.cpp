// The lists over the live system, once: this test process and its image are
// there, a window class of its own is found with its module, and a process
// that ends leaves the task list at the next Rescan.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ToolHelp.h"
#include "sysinfo/InfoDialog.h"
#include "sysinfo/SystemInfo.h"
#include "sysinfo/SystemLists.h"
#include "tests/support/DialogDriver.h"
#include "ui/ListBox.h"
#include "ui/ToolWindows.h"

namespace {

using Lines = std::vector<std::string>;

bool HasLineStarting(const Lines& lines, const std::string& start) {
  for (const std::string& line : lines) {
    if (line.rfind(start, 0) == 0) return true;
  }
  return false;
}

// Each loop step moves past the next tab; e.g. for "12\tA\tB", index 1 gives start 3 and returns
// "A".
std::string Field(const std::string& line, int index) {
  std::size_t start = 0;
  for (int n = 0; n < index; ++n) start = line.find('\t', start) + 1;
  return line.substr(start, line.find('\t', start) - start);
}

std::string OwnPath() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  return path;
}

TEST(LiveSystemTest, ThisProcessItsImageAndItsWindowClass) {
  // The tab keeps an id such as 12 from matching a line for 123, because task lines begin with the
  // process id.
  const std::string own = std::to_string(GetCurrentProcessId()) + "\t";
  WNDCLASSEXA probeClass{};
  probeClass.cbSize = sizeof probeClass;
  probeClass.lpfnWndProc = &DefWindowProcA;
  probeClass.hInstance = GetModuleHandleA(nullptr);
  probeClass.lpszClassName = "QVLiveProbe";
  // The class and window must exist before the snapshot is taken for the class list to contain
  // them.
  RegisterClassExA(&probeClass);
  HWND probe = CreateWindowExA(0, "QVLiveProbe", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(probe, nullptr);

  qv::ToolHelp help;
  const Lines tasks = qv::MakeTaskList(help).lines;
  std::string taskLine;
  for (const std::string& line : tasks) {
    // If several lines match, the last one is kept.
    if (line.rfind(own, 0) == 0) taskLine = line;
  }
  ASSERT_FALSE(taskLine.empty());
  EXPECT_EQ(Field(taskLine, 3), "SYSINFO_TESTS");
  EXPECT_GT(std::stoull(Field(taskLine, 1)), 0u);
  // Fields 1 and 2 are parsed as numbers; field 2 must be at least field 1.
  EXPECT_GE(std::stoull(Field(taskLine, 2)), std::stoull(Field(taskLine, 1)));

  const Lines modules = qv::MakeModuleList(help);
  std::string moduleLine;
  for (const std::string& line : modules) {
    if (Field(line, 2) == "SYSINFO_TESTS") moduleLine = line;
  }
  ASSERT_FALSE(moduleLine.empty());
  EXPECT_EQ(Field(moduleLine, 1), "sysinfo_tests.exe");
  const auto moduleHandle = std::stoull(Field(moduleLine, 0));
  EXPECT_EQ(moduleHandle % 2, 1u);

  // The task's map: its instance is the image's first writable region, the
  // module section holds the image's code.
  const Lines map = qv::MakeTaskMap(help, GetCurrentProcessId());
  // Code is read-only, so it can be dropped and read again from the file.
  bool dataGroup = false;
  bool code = false;
  for (const std::string& line : map) {
    dataGroup = dataGroup || Field(line, 3) == "DGroup";
    if (Field(line, 3) == "Code") {
      code = true;
      // rfind with position 0 tests that field 2 starts with "Disc".
      EXPECT_EQ(Field(line, 2).rfind("Disc", 0), 0u) << line;
    }
  }
  EXPECT_TRUE(dataGroup);
  EXPECT_TRUE(code);
  const Lines moduleMap = qv::MakeModuleMap(help, moduleHandle);
  EXPECT_GT(moduleMap.size(), 4u);

  const Lines classes = qv::MakeClassList(help);
  // A class line is the module name padded with 16 spaces, a tab, then the class name.
  EXPECT_TRUE(std::find(classes.begin(), classes.end(), "SYSINFO_TESTS" + std::string(16, ' ') + "\tQVLiveProbe") !=
              classes.end());
  DestroyWindow(probe);

  // A second snapshot keeps the module's handle.
  qv::ToolHelp again;
  // A fresh snapshot must report the same handle and image name for this module.
  EXPECT_TRUE(HasLineStarting(qv::MakeModuleList(again), std::to_string(moduleHandle) + "\tsysinfo_tests.exe"));
}

TEST(LiveSystemTest, AnEndedProcessLeavesTheTaskListAtTheNextRescan) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  // Starts a second copy of this binary suspended, with --gtest_list_tests, so it stays alive
  // until it is terminated.
  std::string commandLine = "\"" + OwnPath() + "\" --gtest_list_tests";
  ASSERT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                             &startup, &child));
  const std::string childLine = std::to_string(child.dwProcessId) + "\t";

  // The list is opened after the child exists, so the first snapshot includes it.
  qv::OpenTaskList();
  HWND tasks = nullptr;
  for (HWND window : qv::OpenToolWindows()) {
    if (qvtest::WindowText(window) == "Task list") tasks = window;
  }
  ASSERT_NE(tasks, nullptr);
  auto lines = [tasks] {
    const qv::ListBox list(tasks, qv::InfoDialog::kList);
    Lines all;
    for (int index = 0; index < list.Count(); ++index) all.push_back(list.Text(index));
    return all;
  };
  EXPECT_TRUE(HasLineStarting(lines(), childLine));

  TerminateProcess(child.hProcess, 0);
  // Waits up to 10 s for the exit, so the rescan's snapshot no longer holds the child.
  WaitForSingleObject(child.hProcess, 10000);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  qvtest::PressButton(tasks, qv::InfoDialog::kRescanButton);
  EXPECT_FALSE(HasLineStarting(lines(), childLine));
  // This process still being listed shows the list was refilled and not just emptied.
  EXPECT_TRUE(HasLineStarting(lines(), std::to_string(GetCurrentProcessId()) + "\t"));
  // This test has no fixture teardown, so it closes the tool windows itself.
  qv::DestroyToolWindows();
}

}  // namespace
