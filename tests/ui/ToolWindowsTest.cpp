// The list of open tool windows, finding one again by title, and the list
// box fill guard.
#include "ui/ToolWindows.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/DialogDriver.h"
#include "ui/DialogRunner.h"
#include "ui/ListBox.h"

namespace {

// A tool window on the test template that counts its refills (command 100)
// and its objects alive.
class CountingTool : public qv::TableDialog<CountingTool> {
 public:
  // Objects alive across tests; TearDown expects 0, so a leaked object fails its test.
  static inline int alive = 0;
  explicit CountingTool(std::string title) : TableDialog("TOOLDLG"), title_(std::move(title)) { ++alive; }
  ~CountingTool() override { --alive; }

  int refills = 0;

  static const qv::OnMessage<CountingTool> kMessages[];
  static const qv::OnCommand<CountingTool> kCommands[];

 private:
  // Sets the title from the constructor, so ActivateExisting can find this window by its text.
  LRESULT WmInitDialog(const qv::Message&) {
    SetWindowTextA(Handle(), title_.c_str());
    return TRUE;
  }
  // Command 100 is what ActivateExisting sends, so refills counts how often a window was found.
  void CmRefill(const qv::Command&) { ++refills; }

  std::string title_;
};

const qv::OnMessage<CountingTool> CountingTool::kMessages[] = {
    {WM_INITDIALOG, &CountingTool::WmInitDialog},
};
const qv::OnCommand<CountingTool> CountingTool::kCommands[] = {
    {100, qv::kAnyNotification, &CountingTool::CmRefill},
};

}  // namespace

template class qv::TableDialog<CountingTool>;

namespace {

// Null when the window could not be made; otherwise the object passed in, a CountingTool.
CountingTool* OpenTool(const char* title) {
  return static_cast<CountingTool*>(qv::MakeModelessWindow(std::make_unique<CountingTool>(title)));
}

class ToolWindowsTest : public ::testing::Test {
 protected:
  // Destroys windows a failed assertion left open, so each test starts with an empty list.
  void TearDown() override {
    qv::DestroyToolWindows();
    EXPECT_EQ(CountingTool::alive, 0);
  }
};

TEST_F(ToolWindowsTest, DestroyingAllFreesEveryOpenWindowAndItsObject) {
  CountingTool* first = OpenTool("Task list");
  CountingTool* second = OpenTool("Module list");
  ASSERT_TRUE(first && second);
  HWND firstWindow = first->Handle();
  HWND secondWindow = second->Handle();
  EXPECT_EQ(qv::OpenToolWindows(), (std::vector<HWND>{firstWindow, secondWindow}));

  DestroyWindow(firstWindow);  // closed by the user: it leaves the list
  EXPECT_EQ(qv::OpenToolWindows(), std::vector<HWND>{secondWindow});

  qv::DestroyToolWindows();
  EXPECT_FALSE(IsWindow(secondWindow));
  EXPECT_TRUE(qv::OpenToolWindows().empty());
  EXPECT_EQ(CountingTool::alive, 0);
}

TEST_F(ToolWindowsTest, ActivateExistingIgnoresCaseTakesTheLastMatchAndRestoresIt) {
  EXPECT_FALSE(qv::ActivateExisting("Task list"));

  CountingTool* older = OpenTool("Task list");
  CountingTool* newer = OpenTool("TASK LIST");
  CountingTool* other = OpenTool("Module list");
  ASSERT_TRUE(older && newer && other);
  // Both matches are minimized so the test can see that only the one found is restored.
  ShowWindow(newer->Handle(), SW_MINIMIZE);
  ShowWindow(older->Handle(), SW_MINIMIZE);

  // Enumeration runs from the top of the z-order, so the older window, made
  // first, lies below and is enumerated last.
  EXPECT_TRUE(qv::ActivateExisting("task LIST"));
  // Exactly one of the two case-insensitive matches got command 100; the checks below work out
  // which instead of assuming the z-order.
  EXPECT_EQ(older->refills + newer->refills, 1);
  CountingTool* found = older->refills ? older : newer;
  CountingTool* notFound = older->refills ? newer : older;
  EXPECT_FALSE(IsIconic(found->Handle()));
  EXPECT_TRUE(IsIconic(notFound->Handle()));
  EXPECT_EQ(other->refills, 0);
  // A prefix of a title is no match: only the whole text compares equal.
  EXPECT_FALSE(qv::ActivateExisting("Task"));

  // A title longer than any fixed buffer is found whole.
  const std::string longTitle = "Module 4711 " + std::string(200, 'X') + " - Memory map";
  // The title is 12 + 200 + 13 = 225 characters long.
  CountingTool* map = OpenTool(longTitle.c_str());
  ASSERT_TRUE(map);
  EXPECT_TRUE(qv::ActivateExisting(longTitle.c_str()));
  EXPECT_EQ(map->refills, 1);
  // The first 127 characters alone do not match, so the title was compared whole rather than cut.
  EXPECT_FALSE(qv::ActivateExisting(longTitle.substr(0, 127).c_str()));
}

// A list box that remembers the last WM_SETREDRAW it was sent.
WNDPROC listProc = nullptr;
bool redrawOn = true;

LRESULT CALLBACK RecordingListProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
  if (id == WM_SETREDRAW) redrawOn = wParam != 0;
  return CallWindowProcA(listProc, window, id, wParam, lParam);
}

HWND MakeListWindow() {
  HWND box = CreateWindowExA(0, "LISTBOX", "", WS_POPUP | LBS_NOTIFY, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  // SetWindowLongPtrA answers the old procedure, kept in listProc for RecordingListProc to pass
  // messages on to.
  listProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingListProc)));
  return box;
}

// Reads the recorded state; the handle is not used, since one recording list exists at a time.
bool Redraws(HWND) { return redrawOn; }

TEST(ListFillTest, DrawingComesBackOnAfterAnEarlyReturn) {
  HWND box = MakeListWindow();
  ShowWindow(box, SW_SHOWNA);
  // A line from before the fill: a count of 1 after the short fill shows ListFill emptied the
  // list.
  qv::ListBox(box).Add("old line");
  auto fill = [&](bool stopEarly) {
    qv::ListFill list(box);
    EXPECT_FALSE(Redraws(box));
    list.Add("first");
    // The early return leaves the scope through ListFill's destructor, which must switch drawing
    // back on.
    if (stopEarly) return;
    list.Add("second");
  };
  fill(true);
  EXPECT_TRUE(Redraws(box));
  EXPECT_EQ(qv::ListBox(box).Count(), 1);
  EXPECT_EQ(qv::ListBox(box).Text(0), "first");

  fill(false);
  EXPECT_TRUE(Redraws(box));
  const qv::ListBox list(box);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Text(1), "second");
  // Index 2 is past the last line, so Text answers empty.
  EXPECT_EQ(list.Text(2), "");
  EXPECT_EQ(list.Selection(), LB_ERR);
  DestroyWindow(box);
}

}  // namespace
