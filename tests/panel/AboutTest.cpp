// The About box on real windows: its template with the two title controls,
// the frame, the icons and the OK button, and its run from panel button 6.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DialogRunner.h"
#include "panel/AboutDialog.h"
#include "tests/panel/PanelFixture.h"
#include "tests/support/DialogDriver.h"

namespace {

using qvtest::PressButton;
using qvtest::WindowText;

std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

// One control as the template gives it, in dialog units.
struct TemplateControl {
  int id;
  const char* className;
  const char* text;  // for an icon, the icon's resource name
  int x, y, width, height;
  DWORD style;  // besides WS_CHILD | WS_VISIBLE
};

// The dialog's controls, in template order, against the template's table.
// An icon static sizes itself to its icon, so only its corner is compared.
void ExpectControls(HWND dialog, const std::vector<TemplateControl>& expected) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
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
    if (!icon) {
      EXPECT_EQ(actual.right - actual.left, corner.right);
      EXPECT_EQ(actual.bottom - actual.top, corner.bottom);
    }
  }
}

// The title class exists while RODA.DLL is loaded, as it is in the program.
class AboutTest : public qvtest::PanelFixture {
 protected:
  void SetUp() override { ASSERT_NE(titleLibrary_, nullptr); }
  ~AboutTest() override {
    if (titleLibrary_) FreeLibrary(titleLibrary_);
  }

  HMODULE titleLibrary_ = LoadLibraryA("RODA.DLL");
  qvtest::DialogDriver driver_;
};

TEST_F(AboutTest, TemplateWithTitlesFrameIconsAndOk) {
  driver_.Expect("About", [](HWND dialog) {
    EXPECT_EQ(_stricmp(ClassOf(dialog).c_str(), "bordlg"), 0) << ClassOf(dialog);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU), static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU));
    ExpectControls(dialog, {
                               {0xFFFF, "qv_title", "DorvanTimes|Kelvora Panel", 34, 11, 110, 20, WS_TABSTOP},
                               {114, "BorShade", "", 5, 6, 169, 60, 0x8001},
                               {113, "qv_title", "DorvanArc|Version 3.00", 55, 34, 69, 11, WS_TABSTOP},
                               {0xFFFF, "Static", "ICON", 11, 12, 18, 20, SS_ICON},
                               {0xFFFF, "Static", "QVDISK", 149, 12, 18, 20, SS_ICON},
                               {1, "BorBtn", "Button", 75, 71, 36, 24, WS_TABSTOP},
                           });
    PressButton(dialog, IDOK);
  });
  EXPECT_EQ(qv::RunModalDialog(std::make_unique<qv::AboutDialog>(), nullptr), IDOK);
  EXPECT_TRUE(driver_.Done());
}

TEST_F(AboutTest, EscapeEndsItWithCancel) {
  driver_.Expect("About", [](HWND dialog) { PressButton(dialog, IDCANCEL); });
  EXPECT_EQ(qv::RunModalDialog(std::make_unique<qv::AboutDialog>(), nullptr), IDCANCEL);
  EXPECT_TRUE(driver_.Done());
}

TEST_F(AboutTest, PanelButtonSixRunsItBusyBelowTheDialogWithTheGaugeHeld) {
  auto& panel = MakePanel();
  ExpectModalFromPanel("About", [&] {
    const LPARAM overButtonSix = MAKELPARAM(125, 14);
    SendMessageA(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, overButtonSix);
    SendMessageA(panel.Handle(), WM_LBUTTONUP, 0, overButtonSix);
  });
}

}  // namespace
