// The About box on real windows: its template with the two title controls,
// the frame, the icons and the OK button, and its run from panel button 6.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/DialogRunner.h"
#include "panel/AboutDialog.h"
#include "tests/panel/PanelFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TemplateCheck.h"

namespace {

using qvtest::ClassOf;
using qvtest::ExpectControls;
using qvtest::PressButton;
using qvtest::WindowText;


// The title class exists while RODA.DLL is loaded, as it is in the program.
class AboutTest : public qvtest::PanelFixture {
 protected:
  // An ASSERT in SetUp ends each test here when RODA.DLL did not load, so no dialog is run without
  // its title class.
  void SetUp() override { ASSERT_NE(titleLibrary_, nullptr); }
  ~AboutTest() override {
    if (titleLibrary_) FreeLibrary(titleLibrary_);
  }

  // Loaded as the fixture is built, before SetUp and any test body, and freed in the destructor
  // after the test has run.
  HMODULE titleLibrary_ = LoadLibraryA("RODA.DLL");
  qvtest::DialogDriver driver_;
};

TEST_F(AboutTest, TemplateWithTitlesFrameIconsAndOk) {
  // The handler checks the dialog while it is up and then presses OK, which is what ends the modal
  // run with IDOK.
  driver_.Expect("About", [](HWND dialog) {
    EXPECT_EQ(_stricmp(ClassOf(dialog).c_str(), "bordlg"), 0) << ClassOf(dialog);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU), static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU));
    // Each control shown on the dialog is compared, row by row, with its id, class, text,
    // position, size and style bits.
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
  // Checked after the run, so the result depends on the About dialog having come up and been
  // handled.
  EXPECT_TRUE(driver_.Done());
}

TEST_F(AboutTest, EscapeEndsItWithCancel) {
  // Pressing IDCANCEL stands in for Escape, and the run returns the id of the button pressed.
  driver_.Expect("About", [](HWND dialog) { PressButton(dialog, IDCANCEL); });
  EXPECT_EQ(qv::RunModalDialog(std::make_unique<qv::AboutDialog>(), nullptr), IDCANCEL);
  EXPECT_TRUE(driver_.Done());
}

TEST_F(AboutTest, PanelButtonSixRunsItBusyBelowTheDialogWithTheGaugeHeld) {
  auto& panel = MakePanel();
  ExpectModalFromPanel("About", [&] {
    // x 125, y 14 lies inside button 6, whose hit area spans x 118 to 139 and y 4 to 25. Both down
    // and up are sent because a button runs only on release over itself.
    const LPARAM overButtonSix = MAKELPARAM(125, 14);
    SendMessageA(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, overButtonSix);
    SendMessageA(panel.Handle(), WM_LBUTTONUP, 0, overButtonSix);
  });
}

}  // namespace
