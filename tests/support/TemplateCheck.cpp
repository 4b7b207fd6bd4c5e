#include "tests/support/TemplateCheck.h"

#include <gtest/gtest.h>

#include "tests/support/DialogDriver.h"

namespace qvtest {

std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

// An icon static sizes itself to its icon, so only its corner is compared;
// a list box may be shorter, by less than a line.
void ExpectControls(HWND dialog, const std::vector<TemplateControl>& expected) {
  const std::vector<HWND> children = Children(dialog);
  ASSERT_EQ(children.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const TemplateControl& want = expected[i];
    HWND control = children[i];
    SCOPED_TRACE(testing::Message() << "control " << i << " (" << want.text << ")");
    EXPECT_EQ(GetDlgCtrlID(control), want.id);
    EXPECT_EQ(_stricmp(ClassOf(control).c_str(), want.className), 0) << ClassOf(control);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0xFFFF), WS_CHILD | WS_VISIBLE | want.style);
    const bool icon = _stricmp(want.className, "Static") == 0 && (want.style & SS_TYPEMASK) == SS_ICON;
    if (icon) {
      HICON shown = reinterpret_cast<HICON>(SendMessageA(control, STM_GETICON, 0, 0));
      EXPECT_NE(shown, nullptr);
      EXPECT_EQ(shown, LoadIconA(GetModuleHandleA(nullptr), want.text));
    } else {
      EXPECT_EQ(WindowText(control), want.text);
    }
    // The dialog manager converts corner and size each on its own.
    RECT corner{want.x, want.y, want.width, want.height};
    MapDialogRect(dialog, &corner);
    RECT actual;
    GetWindowRect(control, &actual);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&actual), 2);
    EXPECT_EQ(actual.left, corner.left);
    EXPECT_EQ(actual.top, corner.top);
    // A list box without LBS_NOINTEGRALHEIGHT drops the part of a line
    // that does not fit.
    const bool wholeLines = _stricmp(want.className, "ListBox") == 0 && !(want.style & LBS_NOINTEGRALHEIGHT);
    if (!icon) {
      EXPECT_EQ(actual.right - actual.left, corner.right);
    }
    if (wholeLines) {
      const int line = static_cast<int>(SendMessageA(control, LB_GETITEMHEIGHT, 0, 0));
      EXPECT_LE(actual.bottom - actual.top, corner.bottom);
      EXPECT_GT(actual.bottom - actual.top, corner.bottom - line);
    } else if (!icon) {
      EXPECT_EQ(actual.bottom - actual.top, corner.bottom);
    }
  }
}

}  // namespace qvtest
