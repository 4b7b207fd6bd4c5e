// The printer setup dialog on real windows and WIN.INI: its template, the
// sorted list and the default's selection, OK's write and broadcast, the
// driver's setup through a test driver, the spooler and the silent paths,
// Control, Device info and the guard against a second opening.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <winspool.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devices/ControlPanelStart.h"
#include "devices/DeviceInfoDialog.h"
#include "devices/Devices.h"
#include "devices/PrinterSetupDialog.h"
#include "tests/devices/DevicesFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TemplateCheck.h"
#include "ui/DialogRunner.h"

namespace {

using qv::PrinterSetupDialog;
using qvtest::PressButton;

// The dialog driver waits for the setup dialog by this caption, so every Expect in this file names
// it, including the second Expect queued for a dialog that should still be open.
constexpr const char* kCaption = "Printer Setup";

HWND PrinterList(HWND dialog) { return GetDlgItem(dialog, PrinterSetupDialog::kPrinterList); }

std::string SelectedText(HWND dialog) {
  // LB_GETCURSEL gives LB_ERR (-1) when nothing is selected, which becomes the literal "(none)"
  // that the cases compare against.
  const int selected = static_cast<int>(SendMessageA(PrinterList(dialog), LB_GETCURSEL, 0, 0));
  return selected < 0 ? "(none)" : qvtest::ListLines(PrinterList(dialog))[selected];
}

void SelectPrinter(HWND dialog, const std::string& name) {
  // With a start of -1, LB_SELECTSTRING searches the whole list and takes the first item that
  // begins with the name, ignoring case. A name that is a prefix of several entries therefore
  // picks the first of them in sorted order.
  SendMessageA(PrinterList(dialog), LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
}

// A top-level window that records the WM_WININICHANGE texts it receives.
class IniChangeListener {
 public:
  IniChangeListener() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &Proc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "qv_test_inichange";
    RegisterClassA(&windowClass);
    // A top-level popup with no owner, so messages sent to every top-level window reach it. When
    // the listener in the loop below is built again, RegisterClassA fails because the class
    // already exists, and the window is made from the first registration.
    window_ = CreateWindowExA(0, "qv_test_inichange", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    // Seen is shared by all listeners, so clearing it here makes each count cover only one
    // listener's lifetime, one case of a loop.
    Seen().clear();
  }
  ~IniChangeListener() { DestroyWindow(window_); }
  // A function-local static, because the static window procedure has no object through which to
  // reach a member.
  static std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
  }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    // A null lParam is stored as "(null)" so that such a broadcast is still recorded but never
    // counted as a "Windows" one.
    if (id == WM_WININICHANGE) Seen().push_back(lParam ? reinterpret_cast<const char*>(lParam) : "(null)");
    return DefWindowProcA(window, id, wParam, lParam);
  }
  HWND window_;
};

class PrinterSetupTest : public qvtest::DevicesFixture {
 protected:
  void SetUp() override {
    // The Setup tests read these variables as what a test driver left behind, so a value left over
    // from an earlier test would pass for a call made in this one.
    SetEnvironmentVariableA("QV_TEST_DEVICEMODE", nullptr);
    SetEnvironmentVariableA("QV_TEST_NOMODE_LOADED", nullptr);
  }
  // Runs the dialog over the printers in keys (which need not be in
  // WIN.INI), with the action inside it.
  INT_PTR Run(const std::vector<std::string>& keys, std::function<void(HWND)> action) {
    qvtest::DialogDriver driver;
    // The action is registered before the modal run because RunModalDialog does not return until
    // the dialog closes.
    driver.Expect(kCaption, std::move(action));
    const INT_PTR result = qv::RunModalDialog(std::make_unique<PrinterSetupDialog>(keys), nullptr);
    // Only expected, not asserted, so the dialog's result is still returned to the caller.
    EXPECT_TRUE(driver.Done());
    return result;
  }
};

TEST_F(PrinterSetupTest, TemplateAsGiven) {
  Run({}, [](HWND dialog) {
    EXPECT_EQ(_stricmp(qvtest::ClassOf(dialog).c_str(), "bordlg"), 0);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
              static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
    // Children are compared in window order, which is not screen order: Device info (y 70) comes
    // after Control (y 86). The list box's height of 0 skips that check, and its WS_BORDER |
    // WS_VSCROLL are listed but masked out for list boxes.
    qvtest::ExpectTemplateItems(
        dialog, {
                    {105, "ListBox", "", 9, 19, 138, 0, WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT},
                    {999, "Static", " Available Printers :", 10, 8, 64, 9, SS_LEFT},
                    {103, "Button", "&Setup...", 165, 55, 56, 14, BS_PUSHBUTTON},
                    {104, "Button", "Con&trol...", 165, 86, 56, 14, BS_PUSHBUTTON},
                    {2000, "Button", "&Device info...", 165, 70, 56, 14, BS_PUSHBUTTON},
                    {106, "BorShade", "", 5, 6, 146, 98, 0x8001},
                    {108, "BorShade", "", 157, 0, 2, 113, 0x0003},
                    {1, "Button", "OK", 165, 8, 56, 14, BS_DEFPUSHBUTTON},
                    {2, "Button", "Cancel", 165, 24, 56, 14, BS_PUSHBUTTON},
                });
    PressButton(dialog, IDCANCEL);
  });
}

TEST_F(PrinterSetupTest, SortedListAndTheDefaultFoundByPrefixAfterTheFirstEntry) {
  const std::string longName(50, 'L');  // longer than the old fixed name buffer
  struct Case {
    std::vector<std::string> keys;
    const char* device;
    std::vector<std::string> listed;
    const char* selected;
  };
  // "alpha" sorting before "Beta" shows the list ignores case. "LASER iii" finds "Laser III"
  // because matching also ignores case. A default missing from the list, or one with an empty name
  // before its comma, selects nothing. The 49- and 50-character names are listed whole, the
  // shorter first as its prefix.
  const Case cases[] = {
      {{"Beta", "alpha", "Gamma"}, "", {"alpha", "Beta", "Gamma"}, "(none)"},
      {{"Beta", "Laser III"}, "Laser III,LASER,LPT1:", {"Beta", "Laser III"}, "Laser III"},
      // The search starts after the first entry and matches by prefix.
      {{"Laser", "Laser III"}, "Laser,LASER,LPT1:", {"Laser", "Laser III"}, "Laser III"},
      {{"Beta", "Laser III"}, "LASER iii,LASER,LPT1:", {"Beta", "Laser III"}, "Laser III"},
      {{"Beta", "alpha"}, "Omega,OMEGA,LPT1:", {"alpha", "Beta"}, "(none)"},
      {{"Beta", "alpha"}, ",OMEGA,LPT1:", {"alpha", "Beta"}, "(none)"},
      {{"Beta", longName, longName.substr(1)}, "", {"Beta", longName.substr(1), longName}, "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    // [devices] is left empty and only the default is set: the listed names come from the keys
    // handed to the dialog.
    qvtest::SetPrinterEntries({}, c.device);
    Run(c.keys, [&](HWND dialog) {
      EXPECT_EQ(qvtest::ListLines(PrinterList(dialog)), c.listed);
      EXPECT_EQ(SelectedText(dialog), c.selected);
      PressButton(dialog, IDCANCEL);
    });
  }
}

TEST_F(PrinterSetupTest, OkMakesTheChosenPrinterTheDefaultAndTellsEveryWindow) {
  qvtest::SetPrinterEntries({{"Laser III", "LASER,LPT1:,LPT2:"}, {"Beta", "BETA,COM1:"}}, "Beta,BETA,COM1:");
  IniChangeListener listener;
  const INT_PTR result = Run({"Beta", "Laser III"}, [](HWND dialog) {
    SelectPrinter(dialog, "Laser III");
    PressButton(dialog, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  // The written default is the chosen name, a comma, then that name's whole [devices] value.
  EXPECT_EQ(qvtest::DefaultPrinter(), "Laser III,LASER,LPT1:,LPT2:");
  // Exactly one WM_WININICHANGE naming the "Windows" section reaches the listener.
  EXPECT_EQ(std::count(IniChangeListener::Seen().begin(), IniChangeListener::Seen().end(), "Windows"), 1);
}

// A print queue's value names the queue again, so a name of 30 characters
// makes a default value of 70: it is written whole.
TEST_F(PrinterSetupTest, OkMakesAPrinterWithALongNameTheDefault) {
  const std::string name30(30, 'N');
  const std::string value = "wineps.drv,CUPS:" + name30;
  qvtest::SetPrinterEntries({{"Beta", "BETA,COM1:"}, {name30, value}}, "Beta,BETA,COM1:");
  Run({"Beta", name30}, [&](HWND dialog) {
    // No other key starts with N, so the prefix search lands on this entry.
    SelectPrinter(dialog, name30.c_str());
    PressButton(dialog, IDOK);
  });
  EXPECT_EQ(qvtest::DefaultPrinter(), name30 + "," + value);
}

TEST_F(PrinterSetupTest, OkWritesNothingWithoutASelectionOrAPrinterStillThere) {
  const std::string name30(30, 'N');
  struct Case {
    const char* what;
    const char* select;  // null: none, the default's selection taken away
  };
  const Case cases[] = {
      {"no selection", nullptr},
      {"gone from [devices]", "Gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qvtest::SetPrinterEntries({{"Beta", "BETA,COM1:"}, {name30, "DRIVER,PORT1:,PORT2:,PORT3:"}}, "Beta,BETA,COM1:");
    IniChangeListener listener;
    // "Gone" is listed in the dialog but has no [devices] value, so OK has nothing to write for
    // it.
    const INT_PTR result = Run({"Beta", "Gone", name30}, [&](HWND dialog) {
      if (c.select) {
        SelectPrinter(dialog, c.select);
      } else {
        // Index -1 clears whatever selection the default gave the list.
        SendMessageA(PrinterList(dialog), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
      }
      PressButton(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(qvtest::DefaultPrinter(), "Beta,BETA,COM1:");
    EXPECT_EQ(std::count(IniChangeListener::Seen().begin(), IniChangeListener::Seen().end(), "Windows"), 0);
  }
}

TEST_F(PrinterSetupTest, OkIsNotHeldUpByAWindowThatDoesNotAnswer) {
  qvtest::SetPrinterEntries({{"Beta", "BETA,COM1:"}}, "");
  HANDLE made = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread stuck([&] {
    HWND window = CreateWindowExA(0, "STATIC", "stuck", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    SetEvent(made);
    WaitForSingleObject(release, 8000);  // no messages answered meanwhile
    DestroyWindow(window);
  });
  // The window must exist before OK is pressed, or there would be nothing for OK to wait on.
  WaitForSingleObject(made, INFINITE);
  DWORD elapsed = 0;
  Run({"Beta"}, [&](HWND dialog) {
    SelectPrinter(dialog, "Beta");
    const DWORD start = GetTickCount();
    PressButton(dialog, IDOK);
    // Only the OK press is timed, not the dialog's opening or closing.
    elapsed = GetTickCount() - start;
  });
  // Released before the join; otherwise join would wait out the full 8000 ms hold.
  SetEvent(release);
  stuck.join();
  CloseHandle(made);
  CloseHandle(release);
  EXPECT_EQ(qvtest::DefaultPrinter(), "Beta,BETA,COM1:");
  // 4000 ms is half the stuck thread's hold, so passing shows OK did not wait for that window to
  // answer.
  EXPECT_LT(elapsed, 4000u);
}

TEST_F(PrinterSetupTest, SetupRunsTheDriversDeviceModeWithDeviceAndFirstPort) {
  qvtest::InstalledDriver laser("LASER.DRV");
  // Without the copy in the system folder, the record checks below would fail for a reason other
  // than Setup.
  ASSERT_TRUE(laser.Installed());
  qvtest::SetPrinterEntries({{"Laser III", "LASER,LPT1:,LPT2:"}}, "");
  bool stillOpen = false, focusBack = false;
  HWND focusBefore = nullptr;
  qvtest::DialogDriver driver;
  driver.Expect(kCaption, [&](HWND dialog) {
    SelectPrinter(dialog, "Laser III");
    SetForegroundWindow(dialog);
    SetFocus(PrinterList(dialog));
    focusBefore = GetFocus();
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(PrinterSetupDialog::kSetupButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, PrinterSetupDialog::kSetupButton)));
    stillOpen = IsWindow(dialog) && IsWindowVisible(dialog);
    focusBack = qvtest::FocusWithin(dialog);
    PressButton(dialog, IDCANCEL);
  });
  qv::OpenPrinterSetup(nullptr);
  ASSERT_TRUE(driver.Done());
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(focusBack);

  // window|module|the driver's own module|device|port
  const std::string record = qvtest::Environment("QV_TEST_DEVICEMODE");
  char window[32] = "", module[32] = "", self[32] = "", device[64] = "", port[64] = "";
  ASSERT_EQ(sscanf(record.c_str(), "%31[^|]|%31[^|]|%31[^|]|%63[^|]|%63[^|]", window, module, self, device, port), 5)
      << record;
  EXPECT_EQ(reinterpret_cast<HWND>(std::stoull(window, nullptr, 16)), focusBefore) << record;
  // The module handed to the driver must be the driver's own module.
  EXPECT_STREQ(module, self);
  EXPECT_STREQ(device, "Laser III");
  // From "LASER,LPT1:,LPT2:" only the first port, LPT1:, is passed.
  EXPECT_STREQ(port, "LPT1:");
  EXPECT_EQ(GetModuleHandleA(laser.Path().c_str()), nullptr);  // freed after the call
}

TEST_F(PrinterSetupTest, SetupIsSilentWhenThereIsNoDriverToCall) {
  qvtest::InstalledDriver noMode("NOMODE.DRV");
  ASSERT_TRUE(noMode.Installed());
  // LASER.DRV lies beside the program and in the current directory, but not
  // in the system folder: it is not a driver of this system.
  char previous[MAX_PATH];
  GetCurrentDirectoryA(sizeof previous, previous);
  // An empty file name leaves the program folder with its trailing backslash.
  const std::string programFolder = qvtest::ProgramFolderPath("");
  // With the current directory beside LASER.DRV, a plain or relative driver name could resolve
  // there. The "Beside" and "Climbing" cases expect it not to.
  SetCurrentDirectoryA(programFolder.c_str());
  struct Case {
    const char* device;
    const char* value;
    bool loaded;
  };
  const Case cases[] = {
      {"Missing", "MISSING,LPT1:", false},
      {"No entry", "NOMODE,LPT1:", true},
      {"Beside", "LASER,LPT1:", false},
      {"Climbing", "..\\LASER,LPT1:", false},
      {"Spooler gone", "winspool,LPT1:", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    qvtest::SetPrinterEntries({{c.device, c.value}}, "");
    // Cleared for each case, because only "No entry", whose NOMODE.DRV is loaded, should leave it
    // set.
    SetEnvironmentVariableA("QV_TEST_NOMODE_LOADED", nullptr);
    qvtest::DialogDriver driver;
    driver.Expect(kCaption, [&](HWND dialog) {
      SelectPrinter(dialog, c.device);
      PressButton(dialog, PrinterSetupDialog::kSetupButton);
    });
    // Setup's action does not close the dialog, so a second action for the same caption cancels
    // it.
    driver.Expect(kCaption, [&](HWND dialog) { PressButton(dialog, IDCANCEL); });  // still open
    qv::OpenPrinterSetup(nullptr);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(qvtest::Environment("QV_TEST_DEVICEMODE"), "");
    EXPECT_EQ(qvtest::Environment("QV_TEST_NOMODE_LOADED"), c.loaded ? "1" : "");
    // In every case, including the one that loads NOMODE.DRV, no copy stays loaded afterwards.
    EXPECT_EQ(GetModuleHandleA(noMode.Path().c_str()), nullptr);
  }
  // Restored before the last Run. That Run's "Missing" has no default after the final case, so
  // nothing is selected.
  SetCurrentDirectoryA(previous);

  // Without a selection, Setup does nothing at all.
  Run({"Missing"}, [](HWND dialog) {
    PressButton(dialog, PrinterSetupDialog::kSetupButton);
    EXPECT_TRUE(IsWindowVisible(dialog));
    PressButton(dialog, IDCANCEL);
  });
}

TEST_F(PrinterSetupTest, SetupOnASpoolerPrinterShowsItsSettingsDialog) {
  const auto found = printers_.Devices().find(qvtest::kCupsPrinter);
  ASSERT_NE(found, printers_.Devices().end()) << "the test printer is not in [devices]";
  // An rfind starting at 0 is a starts-with test: the printer must use wineps.drv.
  ASSERT_EQ(found->second.rfind("wineps.drv,", 0), 0u) << found->second;
  bool settingsShown = false;
  HWND settingsOwner = nullptr, setupDialog = nullptr;
  qvtest::DialogDriver driver;
  driver.Expect(kCaption, [&](HWND dialog) {
    setupDialog = dialog;
    SelectPrinter(dialog, qvtest::kCupsPrinter);
    // Queued before Setup is pressed because Setup does not return while the spooler's dialog is
    // open. The queued code inspects that dialog and closes it by posting Cancel.
    qvtest::RunInsideLoop([&] {
      // The spooler's dialog is the active window of this thread now.
      HWND settings = GetActiveWindow();
      settingsShown = settings && settings != dialog && IsWindowVisible(settings);
      settingsOwner = GetWindow(settings, GW_OWNER);
      PostMessageA(settings, WM_COMMAND, IDCANCEL, 0);
    }, 1000);
    PressButton(dialog, PrinterSetupDialog::kSetupButton);
    PressButton(dialog, IDCANCEL);
  });
  qv::OpenPrinterSetup(nullptr);
  EXPECT_TRUE(driver.Done());
  EXPECT_TRUE(settingsShown);
  // The spooler's dialog must be owned by the setup dialog.
  EXPECT_EQ(settingsOwner, setupDialog);
}

// The printer's per-user default settings, saved and put back.
class UserDefaultRestorer {
 public:
  UserDefaultRestorer() : name_(qvtest::kCupsPrinter) {
    // The per-user settings are saved at construction so the destructor can write them back after
    // the test changes them.
    OpenPrinterA(name_.data(), &printer_, nullptr);
    saved_ = Read();
  }
  ~UserDefaultRestorer() {
    // With nothing saved, a null mode is written back instead of saved bytes.
    PRINTER_INFO_9A info{saved_.empty() ? nullptr : reinterpret_cast<DEVMODEA*>(saved_.data())};
    SetPrinterA(printer_, 9, reinterpret_cast<BYTE*>(&info), 0);
    ClosePrinter(printer_);
  }
  // The per-user default's bytes, none when there is none.
  std::vector<char> Read() {
    DWORD needed = 0;
    // The first call only asks for the size. The second call fills a buffer of that size, and any
    // failure or a zero size yields no bytes.
    GetPrinterA(printer_, 9, nullptr, 0, &needed);
    std::vector<char> buffer(needed);
    if (!needed || !GetPrinterA(printer_, 9, reinterpret_cast<BYTE*>(buffer.data()), needed, &needed)) return {};
    const DEVMODEA* mode = reinterpret_cast<PRINTER_INFO_9A*>(buffer.data())->pDevMode;
    if (!mode) return {};
    const char* bytes = reinterpret_cast<const char*>(mode);
    // The buffer holds the PRINTER_INFO_9A ahead of the mode, so only the DEVMODE and its
    // driver-private bytes (dmSize + dmDriverExtra) are copied out.
    return {bytes, bytes + mode->dmSize + mode->dmDriverExtra};
  }
  // Sets the per-user default to the printer's own with a number of copies
  // that no dialog starts from.
  void Mark(short copies) {
    std::vector<char> mode = Read();
    if (mode.empty()) return;
    auto* devmode = reinterpret_cast<DEVMODEA*>(mode.data());
    devmode->dmCopies = copies;
    // Without DM_COPIES in dmFields, the new copy count would not count as set.
    devmode->dmFields |= DM_COPIES;
    PRINTER_INFO_9A info{devmode};
    SetPrinterA(printer_, 9, reinterpret_cast<BYTE*>(&info), 0);
  }
  static short Copies(const std::vector<char>& mode) {
    // -1 marks "no mode" and cannot be mistaken for a copy count.
    return mode.empty() ? -1 : reinterpret_cast<const DEVMODEA*>(mode.data())->dmCopies;
  }

 private:
  std::string name_;
  HANDLE printer_ = nullptr;
  std::vector<char> saved_;
};

TEST_F(PrinterSetupTest, TheSpoolerDialogStartsFromTheUsersSettingsAndKeepsThem) {
  UserDefaultRestorer userDefault;
  userDefault.Mark(7);
  ASSERT_EQ(UserDefaultRestorer::Copies(userDefault.Read()), 7);
  // The dialog starts from the user's settings: cancelled, or confirmed
  // unchanged, they stay as they were (not the printer's own single copy).
  for (const auto& [button, copies] : {std::pair{PSBTN_CANCEL, 7}, std::pair{PSBTN_OK, 7}}) {
    qvtest::DialogDriver driver;
    // The init-capture copies the binding in, because C++17 lambdas cannot capture a structured
    // binding by name.
    driver.Expect(kCaption, [&, button = button](HWND dialog) {
      SelectPrinter(dialog, qvtest::kCupsPrinter);
      // The spooler's property sheet is the active window at that point; PSM_PRESSBUTTON presses
      // Cancel or OK on it.
      qvtest::RunInsideLoop([&] { PostMessageA(GetActiveWindow(), PSM_PRESSBUTTON, button, 0); }, 1000);
      PressButton(dialog, PrinterSetupDialog::kSetupButton);
      PressButton(dialog, IDCANCEL);
    });
    qv::OpenPrinterSetup(nullptr);
    EXPECT_TRUE(driver.Done());
    const std::vector<char> kept = userDefault.Read();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(UserDefaultRestorer::Copies(kept), copies) << button;
    // The kept settings still name the test printer, so they are its own and not some other
    // device's.
    EXPECT_STREQ(reinterpret_cast<const char*>(reinterpret_cast<const DEVMODEA*>(kept.data())->dmDeviceName),
                 qvtest::kCupsPrinter);
  }
}

TEST_F(PrinterSetupTest, ControlStartsTheControlPanelAndCloses) {
  int started = 0;
  auto previous = qv::SetControlPanelStarter([&] { ++started; });
  const INT_PTR result = Run({"Beta"}, [](HWND dialog) { PressButton(dialog, PrinterSetupDialog::kControlButton); });
  qv::SetControlPanelStarter(std::move(previous));
  // Control closes the setup dialog as a Cancel would.
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(started, 1);
  // The real one is the system's own, never one found on the search path.
  const std::string path = qv::ControlPanelPath();
  char windows[MAX_PATH];
  GetWindowsDirectoryA(windows, sizeof windows);
  EXPECT_EQ(_strnicmp(path.c_str(), windows, strlen(windows)), 0) << path;
}

TEST_F(PrinterSetupTest, DeviceInfoOpensTheReportWhichOutlivesTheDialog) {
  // Device info closes the setup dialog with IDCANCEL, yet the report it opened stays, reachable
  // through Current.
  const INT_PTR result = Run({"Beta"}, [](HWND dialog) { PressButton(dialog, PrinterSetupDialog::kDeviceInfoButton); });
  EXPECT_EQ(result, IDCANCEL);
  ASSERT_NE(qv::DeviceInfoDialog::Current(), nullptr);
  HWND report = qv::DeviceInfoDialog::Current()->Handle();
  EXPECT_TRUE(IsWindowVisible(report));
  // A second press only brings the open one forward.
  Run({"Beta"}, [](HWND dialog) { PressButton(dialog, PrinterSetupDialog::kDeviceInfoButton); });
  // Exactly one visible "Device info" window exists in this thread, and it is the first one.
  EXPECT_EQ(qvtest::ThreadWindows("Device info"), std::vector<HWND>{report});
  EXPECT_TRUE(qvtest::FocusWithin(report));
  DestroyWindow(report);
  // Destroying the report's window clears Current.
  EXPECT_EQ(qv::DeviceInfoDialog::Current(), nullptr);
}

TEST_F(PrinterSetupTest, ASecondRequestWhileOpenReturnsAtOnce) {
  bool returned = false, nested = false;
  {
    qvtest::DialogDriver driver;
    driver.Expect(kCaption, [&](HWND dialog) {
      // A nested request made while the dialog is open must return before the dialog closes, which
      // sets returned.
      qv::OpenPrinterSetup(nullptr);
      returned = true;
      PressButton(dialog, IDCANCEL);
    });
    // This second action should never run. That is why this driver's Done is not checked and the
    // driver ends with its block.
    driver.Expect(kCaption, [&](HWND dialog) {
      nested = true;
      PressButton(dialog, IDCANCEL);
    });
    qv::OpenPrinterSetup(nullptr);
  }
  EXPECT_TRUE(returned);
  EXPECT_FALSE(nested);
  // And the guard is down again afterwards.
  qvtest::DialogDriver again;
  again.Expect(kCaption, [](HWND dialog) { PressButton(dialog, IDCANCEL); });
  qv::OpenPrinterSetup(nullptr);
  EXPECT_TRUE(again.Done());
}

}  // namespace
