// The Run program and Program Properties dialogs on real windows, driven
// from inside their own loops: templates, New, Edit, Delete, Browse, a
// double-click that starts a program, and the run from panel button 1.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "launcher/RunProgramDialog.h"
#include "tests/launcher/LauncherFixture.h"
#include "tests/launcher/Recording.h"
#include "tests/panel/PanelFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TemplateCheck.h"
#include "ui/DialogItems.h"
#include "ui/DialogRunner.h"

namespace {

using qvtest::AppsSection;
using qvtest::ControlText;
using qvtest::PressButton;
using qvtest::WriteApps;
using Lines = std::vector<std::string>;

constexpr const char* kRun = "Run program";
constexpr const char* kProperties = "Program Properties";

Lines ListOf(HWND dialog) { return qvtest::ListLines(GetDlgItem(dialog, 101)); }
int SelectionOf(HWND dialog) { return static_cast<int>(SendDlgItemMessageA(dialog, 101, LB_GETCURSEL, 0, 0)); }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

// Selects a line as a click would, with the list's notification.
void SelectLine(HWND dialog, int index) {
  HWND list = GetDlgItem(dialog, 101);
  SendMessageA(list, LB_SETCURSEL, index, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(101, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Same as SelectLine, but with LBN_DBLCLK, which the Run dialog answers by starting the selected
// line's program.
void DoubleClickLine(HWND dialog, int index) {
  HWND list = GetDlgItem(dialog, 101);
  SendMessageA(list, LB_SETCURSEL, index, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(101, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
}

// The four controls of the Program Properties dialog, 101 to 104, read or typed together so that
// one handler can check or fill the whole form.
struct Fields {
  std::string description, command, workingDir;
  bool minimized = false;
};

// The check box counts as minimized only when it reads BST_CHECKED, so an indeterminate state
// reads as not minimized.
Fields FieldsOf(HWND properties) {
  return {ControlText(properties, 101), ControlText(properties, 102), ControlText(properties, 103),
          IsDlgButtonChecked(properties, 104) == BST_CHECKED};
}

// Sets the texts directly rather than typing keys; the tests then check what the dialog stored or
// showed, not what was passed here.
void Type(HWND properties, const Fields& fields) {
  SetDlgItemTextA(properties, 101, fields.description.c_str());
  SetDlgItemTextA(properties, 102, fields.command.c_str());
  SetDlgItemTextA(properties, 103, fields.workingDir.c_str());
  CheckDlgButton(properties, 104, fields.minimized ? BST_CHECKED : BST_UNCHECKED);
}

// Run opens the Run program dialog modally with no owner window and returns the code it ended
// with. five_ is an [Apps] section whose third entry alone has a working directory and the
// minimized flag 1, so edits and deletes of it show every field.
class DialogsTest : public qvtest::LauncherFixture {
 protected:
  INT_PTR Run() { return qv::RunModalDialog(std::make_unique<qv::RunProgramDialog>(), nullptr); }

  const Lines five_ = {"App01=One,ONE.EXE,,0", "App02=Two,TWO.EXE,,0", "App03=Three,THREE.EXE,C:\\3,1",
                       "App04=Four,FOUR.EXE,,0", "App05=Five,FIVE.EXE,,0"};
};

// Walks New, then Cancel, then Close, so both templates are checked on live windows; the third
// expectation only closes the Run dialog, which makes Run return IDOK.
TEST_F(DialogsTest, TemplatesAsGiven) {
  WriteApps({});
  qvtest::DialogDriver driver;
  driver.Expect(kRun, [](HWND dialog) {
    EXPECT_EQ(_stricmp(qvtest::ClassOf(dialog).c_str(), "BorDlg"), 0);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU), static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU));
    // The list keeps to whole lines: the template's 56 units less the rest.
    RECT units{0, 0, 4, 8};
    // A rect of 4 by 8 dialog units maps to pixels, so units.bottom is the pixel height of 8
    // vertical units, the base for converting heights both ways.
    MapDialogRect(dialog, &units);
    RECT list;
    GetWindowRect(GetDlgItem(dialog, 101), &list);
    const int height = list.bottom - list.top;
    // The template's 56 units in pixels: with units.bottom of 16, 56 * 16 / 8 gives 112.
    const int templateHeight = MulDiv(56, units.bottom, 8);
    const int lineHeight = static_cast<int>(SendDlgItemMessageA(dialog, 101, LB_GETITEMHEIGHT, 0, 0));
    RECT client;
    GetClientRect(GetDlgItem(dialog, 101), &client);
    // A list box without integral-height turned off shrinks its client area to whole lines, so the
    // client height must divide evenly by the item height.
    EXPECT_EQ(client.bottom % lineHeight, 0);
    // The list may be shorter than the template but by less than one line: with 112 pixels and
    // 15-pixel lines, 105 passes and 90 would not.
    EXPECT_LE(height, templateHeight);
    EXPECT_GT(height, templateHeight - lineHeight);
    // The height must convert back to whole dialog units for the list's row below; 104 pixels with
    // units.bottom 16 gives 52 units exactly.
    ASSERT_EQ(height * 8 % units.bottom, 0);
    // Each row gives id, class, text, position and size in dialog units, and style bits the
    // control must carry.
    qvtest::ExpectControls(dialog, {
                                       {102, "BorShade", "", 3, 3, 145, 64, 0x8001},
                                       {101, "ListBox", "", 7, 7, 137, height * 8 / units.bottom, WS_TABSTOP | LBS_NOTIFY},
                                       {1, "Button", "Close", 81, 71, 29, 14, WS_TABSTOP | BS_PUSHBUTTON},
                                       {103, "Button", "New...", 152, 4, 36, 14, WS_TABSTOP | BS_PUSHBUTTON},
                                       {104, "Button", "Edit", 152, 20, 36, 14, WS_TABSTOP | BS_PUSHBUTTON},
                                       {105, "Button", "Delete", 152, 36, 36, 14, WS_TABSTOP | BS_PUSHBUTTON},
                                   });
    // New opens the Program Properties dialog, which the next expectation checks.
    PressButton(dialog, 103);
  });
  driver.Expect(kProperties, [](HWND dialog) {
    EXPECT_EQ(_stricmp(qvtest::ClassOf(dialog).c_str(), "BorDlg"), 0);
    constexpr DWORD kEdit = WS_TABSTOP | ES_AUTOHSCROLL;
    qvtest::ExpectControls(dialog, {
                                       {0xFFFF, "BorShade", "", 5, 12, 193, 58, 0x8001},
                                       {0xFFFF, "BorStatic", " Program Properties", 5, 4, 67, 8, 0},
                                       {0xFFFF, "BorStatic", "Description", 9, 17, 40, 8, 0},
                                       {0xFFFF, "BorStatic", "Command", 9, 29, 40, 8, 0},
                                       {0xFFFF, "BorStatic", "Working Dir", 9, 41, 40, 8, 0},
                                       {101, "Edit", "", 52, 15, 143, 12, kEdit},
                                       {102, "Edit", "", 52, 27, 143, 12, kEdit | ES_UPPERCASE},
                                       {103, "Edit", "", 52, 39, 143, 12, kEdit | ES_UPPERCASE},
                                       {104, "BorCheck", "Run minimized", 59, 53, 64, 10, WS_TABSTOP | BS_AUTOCHECKBOX},
                                       {1, "Button", "OK", 63, 74, 36, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
                                       {2, "Button", "Cancel", 106, 74, 36, 14, WS_TABSTOP | BS_PUSHBUTTON},
                                       {105, "Button", "Browse...", 144, 53, 36, 14, WS_TABSTOP | BS_PUSHBUTTON},
                                   });
    // The text limits of description, command and working directory edits: 39, 1023 and 259
    // characters.
    for (const auto& [id, limit] : {std::pair{101, 39}, std::pair{102, 1023}, std::pair{103, 259}}) {
      EXPECT_EQ(SendDlgItemMessageA(dialog, id, EM_GETLIMITTEXT, 0, 0), limit) << id;
    }
    PressButton(dialog, IDCANCEL);
  });
  driver.Expect(kRun, [](HWND dialog) { PressButton(dialog, IDOK); });
  EXPECT_EQ(Run(), IDOK);
  EXPECT_TRUE(driver.Done());
}

// New on an empty list, then Edit of the new line; Cancel stores nothing.
TEST_F(DialogsTest, NewThenEditTheNewLine) {
  WriteApps({});
  Fields shownForEdit;
  Lines afterNew, afterEdit;
  // -2 is neither LB_ERR (-1) nor a line index, so a handler that never ran fails the check.
  int selectedAfterEdit = -2;
  // Both start true so that a handler that never ran fails the check after Run.
  bool editEnabledAtStart = true, deleteEnabledAtStart = true;
  qvtest::DialogDriver driver;
  driver.Expect(kRun, [&](HWND dialog) {
    editEnabledAtStart = Enabled(dialog, 104);
    deleteEnabledAtStart = Enabled(dialog, 105);
    PressButton(dialog, 103);
  });
  driver.Expect(kProperties, [](HWND dialog) {
    EXPECT_EQ(FieldsOf(dialog).description, "");
    Type(dialog, {"Recorder", "recorder.exe", "c:\\work", true});
    PressButton(dialog, IDOK);
  });
  driver.Expect(kRun, [&](HWND dialog) {
    afterNew = ListOf(dialog);
    // A new entry leaves no line selected, so SelectionOf reads LB_ERR.
    EXPECT_EQ(SelectionOf(dialog), LB_ERR);
    PressButton(dialog, 103);  // New, then Cancel: nothing
  });
  driver.Expect(kProperties, [](HWND dialog) {
    Type(dialog, {"Dropped", "DROP.EXE", "", false});
    PressButton(dialog, IDCANCEL);
  });
  driver.Expect(kRun, [&](HWND dialog) {
    SelectLine(dialog, 0);
    EXPECT_TRUE(Enabled(dialog, 104) && Enabled(dialog, 105));
    PressButton(dialog, 104);
  });
  driver.Expect(kProperties, [&](HWND dialog) {
    shownForEdit = FieldsOf(dialog);
    // The comma is stored as typed; it is the list, which reads the section again, that ends the
    // description at it.
    SetDlgItemTextA(dialog, 101, "Recorder, renamed");
    PressButton(dialog, IDOK);
  });
  driver.Expect(kRun, [&](HWND dialog) {
    afterEdit = ListOf(dialog);
    selectedAfterEdit = SelectionOf(dialog);
    PressButton(dialog, IDOK);
  });
  EXPECT_EQ(Run(), IDOK);
  EXPECT_TRUE(driver.Done());
  EXPECT_FALSE(editEnabledAtStart || deleteEnabledAtStart);
  EXPECT_EQ(afterNew, Lines{"Recorder"});
  // The edits turn command and directory into capitals as they are typed.
  EXPECT_EQ(shownForEdit.description, "Recorder");
  EXPECT_EQ(shownForEdit.command, "RECORDER.EXE");
  EXPECT_EQ(shownForEdit.workingDir, "C:\\WORK");
  EXPECT_TRUE(shownForEdit.minimized);
  // A comma typed into the description splits it on reading.
  EXPECT_EQ(afterEdit, Lines{"Recorder"});
  EXPECT_EQ(selectedAfterEdit, 0);
  // The file keeps the whole description and the command and directory in capitals from the Edit
  // above.
  EXPECT_EQ(AppsSection(), Lines{"App01=Recorder, renamed,RECORDER.EXE,C:\\WORK,1"});
}

TEST_F(DialogsTest, EditRewritesOneEntryAndCancelKeepsIt) {
  // The same steps twice: OK must rewrite only App03, Cancel must leave all five entries as
  // written.
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    WriteApps(five_);
    Fields shown;
    int selected = -2;
    qvtest::DialogDriver driver;
    driver.Expect(kRun, [](HWND dialog) {
      SelectLine(dialog, 2);
      PressButton(dialog, 104);
    });
    driver.Expect(kProperties, [&](HWND dialog) {
      shown = FieldsOf(dialog);
      Type(dialog, {"Third", "3.EXE", "", false});
      PressButton(dialog, ok ? IDOK : IDCANCEL);
    });
    driver.Expect(kRun, [&](HWND dialog) {
      selected = SelectionOf(dialog);
      PressButton(dialog, IDCANCEL);  // Esc closes it too
    });
    // The last button pressed is Cancel, so Run returns IDCANCEL in both rounds.
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(shown.description, "Three");
    EXPECT_EQ(shown.command, "THREE.EXE");
    EXPECT_EQ(shown.workingDir, "C:\\3");
    EXPECT_TRUE(shown.minimized);
    // The Run dialog keeps the edited line selected whether the edit was kept or dropped.
    EXPECT_EQ(selected, 2);
    Lines expected = five_;
    if (ok) expected[2] = "App03=Third,3.EXE,,0";
    EXPECT_EQ(AppsSection(), expected);
  }
}

// Delete asks first; No keeps everything, Yes renumbers and selects the
// first line. With the list emptied, Edit and Delete (still enabled) do
// nothing.
TEST_F(DialogsTest, DeleteAsksAndRenumbers) {
  // The line selected, the answer given to the confirmation box, and the [Apps] lines expected
  // afterwards.
  struct Case {
    int line;
    int answer;
    Lines after;
  };
  const Case cases[] = {
      {1, IDNO, five_},
      {0, IDYES, {"App01=Two,TWO.EXE,,0", "App02=Three,THREE.EXE,C:\\3,1", "App03=Four,FOUR.EXE,,0",
                  "App04=Five,FIVE.EXE,,0"}},
      {4, IDYES, Lines(five_.begin(), five_.begin() + 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    WriteApps(five_);
    HWND runDialog = nullptr, boxOwner = nullptr;
    std::string boxText;
    Lines shown;
    int selected = -2;
    qvtest::DialogDriver driver;
    driver.Expect(kRun, [&](HWND dialog) {
      runDialog = dialog;
      SelectLine(dialog, c.line);
      PressButton(dialog, 105);
    });
    // The confirmation comes as a box titled "QV Panel"; its text is read from the static control
    // with id 0xFFFF.
    driver.Expect("QV Panel", [&](HWND box) {
      boxOwner = GetWindow(box, GW_OWNER);
      boxText = ControlText(box, 0xFFFF);
      EXPECT_NE(GetDlgItem(box, IDYES), nullptr);
      EXPECT_NE(GetDlgItem(box, IDNO), nullptr);
      PressButton(box, c.answer);
    });
    driver.Expect(kRun, [&](HWND dialog) {
      shown = ListOf(dialog);
      selected = SelectionOf(dialog);
      PressButton(dialog, IDOK);
    });
    Run();
    EXPECT_TRUE(driver.Done());
    // The box must be owned by the Run dialog, not stand alone beside it.
    EXPECT_EQ(boxOwner, runDialog);
    EXPECT_EQ(boxText, "Delete this item");
    EXPECT_EQ(AppsSection(), c.after);
    EXPECT_EQ(shown.size(), c.after.size());
    EXPECT_EQ(selected, c.answer == IDYES ? 0 : c.line);
  }

  // One entry deleted leaves an empty list, to show that Edit and Delete then open nothing.
  WriteApps({"App01=Only,ONLY.EXE,,0"});
  bool stillOpen = false;
  qvtest::DialogDriver driver;
  driver.Expect(kRun, [](HWND dialog) {
    SelectLine(dialog, 0);
    PressButton(dialog, 105);
  });
  driver.Expect("QV Panel", [](HWND box) { PressButton(box, IDYES); });
  driver.Expect(kRun, [&](HWND dialog) {
    EXPECT_TRUE(ListOf(dialog).empty());
    EXPECT_TRUE(Enabled(dialog, 104) && Enabled(dialog, 105));
    PressButton(dialog, 104);  // no selection: no dialog, no box
    PressButton(dialog, 105);
    // Read after both presses: the dialog is still enabled, so no box was left open over it.
    stillOpen = IsWindowEnabled(dialog) != FALSE;
    PressButton(dialog, IDOK);
  });
  Run();
  EXPECT_TRUE(driver.Done());
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(AppsSection().empty());
}

// A settings file that refuses every write (held open by another without
// leave to write): New, Edit and Delete each say so under "QV Panel", and
// the list shows what the file holds, not what was typed.
TEST_F(DialogsTest, RefusedWritesAreToldAndTheListShowsTheFile) {
  WriteApps(five_);
  const auto before = qvtest::ReadSettingsFile();
  // Read access with read sharing only, so any open of the settings file for writing fails while
  // this handle is held.
  HANDLE holder = CreateFileA(qvtest::SettingsPath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  std::vector<std::string> boxes;
  // Records each refusal's text and dismisses it, so the driver can go on to the next window.
  const auto note = [&](HWND box) {
    boxes.push_back(ControlText(box, 0xFFFF));
    PressButton(box, IDOK);
  };
  Lines afterNew, afterEdit, afterDelete;
  qvtest::DialogDriver driver;
  driver.Expect(kRun, [](HWND dialog) { PressButton(dialog, 103); });
  driver.Expect(kProperties, [](HWND dialog) {
    Type(dialog, {"Six", "SIX.EXE", "", false});
    PressButton(dialog, IDOK);
  });
  driver.Expect("QV Panel", note);
  driver.Expect(kRun, [&](HWND dialog) {
    afterNew = ListOf(dialog);
    SelectLine(dialog, 2);
    PressButton(dialog, 104);
  });
  driver.Expect(kProperties, [](HWND dialog) {
    Type(dialog, {"Third", "3.EXE", "", false});
    PressButton(dialog, IDOK);
  });
  driver.Expect("QV Panel", note);
  driver.Expect(kRun, [&](HWND dialog) {
    afterEdit = ListOf(dialog);
    SelectLine(dialog, 0);
    PressButton(dialog, 105);
  });
  // Delete's own confirmation comes first; the refusal to save follows as a second box.
  driver.Expect("QV Panel", [](HWND box) { PressButton(box, IDYES); });  // "Delete this item"
  driver.Expect("QV Panel", note);
  driver.Expect(kRun, [&](HWND dialog) {
    afterDelete = ListOf(dialog);
    PressButton(dialog, IDOK);
  });
  Run();
  // Closed only after Run returns, so all three writes meet the held file.
  CloseHandle(holder);
  EXPECT_TRUE(driver.Done());
  const std::string told = "The program list could not be saved: " + qvtest::SettingsPath() + " cannot be written.";
  // One refusal each for New, Edit and Delete, with the same text.
  EXPECT_EQ(boxes, Lines(3, told));
  const Lines shown = {"One", "Two", "Three", "Four", "Five"};
  EXPECT_EQ(afterNew, shown);
  EXPECT_EQ(afterEdit, shown);
  EXPECT_EQ(afterDelete, shown);
  // The file must be byte for byte what it was before the dialog opened.
  EXPECT_EQ(qvtest::ReadSettingsFile(), before);
}

// With 129 entries the file can hold no further key: New says so and
// stores nothing.
TEST_F(DialogsTest, NewOnAFullListSaysSo) {
  Lines full;
  // App01 to App129, keys made by the same EntryKey the dialog uses, so the section already holds
  // its last possible key.
  for (int number = 1; number <= 129; ++number) full.push_back(qv::EntryKey(number) + "=E" + std::to_string(number) + ",E.EXE,,0");
  WriteApps(full);
  const auto before = qvtest::ReadSettingsFile();
  std::string text;
  int lines = 0;
  qvtest::DialogDriver driver;
  driver.Expect(kRun, [](HWND dialog) { PressButton(dialog, 103); });
  driver.Expect("QV Panel", [&](HWND box) {
    text = ControlText(box, 0xFFFF);
    PressButton(box, IDOK);
  });
  driver.Expect(kRun, [&](HWND dialog) {
    lines = static_cast<int>(ListOf(dialog).size());
    PressButton(dialog, IDOK);
  });
  Run();
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(text, "The program list is full.");
  EXPECT_EQ(lines, 129);
  EXPECT_EQ(qvtest::ReadSettingsFile(), before);
}

// A double-click starts the line's program and closes the dialog; a start
// that fails says so and leaves it open.
TEST_F(DialogsTest, DoubleClickStartsTheLinesProgram) {
  // The current directory is read here and set back at the end, so what the program start does to
  // it does not carry into later tests.
  char saved[MAX_PATH];
  GetCurrentDirectoryA(sizeof saved, saved);
  const std::string folder = qvtest::ProgramFolder();
  qvtest::ClearRecord(folder);
  // The first entry names no existing file; the second has an argument and runs in the folder
  // where the recording program writes its record.
  WriteApps({"App01=Missing,NOSUCH.EXE,,0", "App02=Recorder,RECORDER.EXE ARG," + folder + ",0"});
  std::string error;
  qvtest::DialogDriver driver;
  driver.Expect(kRun, [](HWND dialog) { DoubleClickLine(dialog, 0); });
  driver.Expect("QV PANEL", [&](HWND box) {
    error = ControlText(box, 0xFFFF);
    PressButton(box, IDOK);
  });
  // This start succeeds and closes the dialog, so no further expectation is queued and Run returns
  // IDOK.
  driver.Expect(kRun, [](HWND dialog) { DoubleClickLine(dialog, 1); });
  EXPECT_EQ(Run(), IDOK);
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(error, "File was not found.");
  const auto record = qvtest::WaitForRecord(folder);
  ASSERT_TRUE(record.has_value());
  // Compared without regard to case; folder is joined straight to the file name, and the two
  // spaces before ARG come from the space the split keeps at the start of the parameters plus the
  // one the built line puts after the program.
  EXPECT_EQ(_stricmp(record->commandLine.c_str(), (folder + "RECORDER.EXE  ARG").c_str()), 0)
      << record->commandLine;
  SetCurrentDirectoryA(saved);
  qvtest::ClearRecord(folder);
}

// Browse fills the three texts from the chosen path: a file in a root
// directory gives the drive alone, a long folder comes whole, and a file
// name with a space is quoted.
TEST_F(DialogsTest, BrowseFillsTheTexts) {
  // A folder with 200 letters and a space in its name, to show a long directory is neither cut nor
  // quoted.
  const std::string longFolder = "C:\\" + std::string(200, 'D') + " E";
  CreateDirectoryA(longFolder.c_str(), nullptr);
  struct Case {
    std::string path;
    Fields expected;
  };
  const Case cases[] = {
      {"C:\\QVROOT.EXE", {"QVROOT", "QVROOT.EXE", "C:", false}},
      {longFolder + "\\LONG.PIF", {"LONG", "LONG.PIF", longFolder, true}},
      {longFolder + "\\MY LONG TOOL.EXE", {"MY LONG TOOL", "\"MY LONG TOOL.EXE\"", longFolder, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // An empty file, created so the Open dialog accepts the chosen path.
    CloseHandle(CreateFileA(c.path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    WriteApps({});
    std::string title;
    Fields shown;
    qvtest::DialogDriver driver;
    driver.Expect(kRun, [](HWND dialog) { PressButton(dialog, 103); });
    driver.Expect(kProperties, [&](HWND dialog) {
      // Old texts are typed first so the check shows Browse replaced them; the box is set to the
      // expected value to show Browse leaves it alone.
      Type(dialog, {"old", "OLD.EXE", "C:\\OLD", c.expected.minimized});
      PressButton(dialog, 105);
    });
    driver.Expect("Browse Programs", [&](HWND open) {
      title = qvtest::WindowText(open);
      // The file name box of the Open file dialog.
      SetDlgItemTextA(open, GetDlgItem(open, 0x480) ? 0x480 : 0x47c, c.path.c_str());
      PressButton(open, IDOK);
    });
    driver.Expect(kProperties, [&](HWND dialog) {
      shown = FieldsOf(dialog);
      PressButton(dialog, IDOK);
    });
    driver.Expect(kRun, [](HWND dialog) { PressButton(dialog, IDOK); });
    Run();
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(shown.description, c.expected.description);
    EXPECT_EQ(shown.command, c.expected.command);
    EXPECT_EQ(shown.workingDir, c.expected.workingDir);
    EXPECT_EQ(shown.minimized, c.expected.minimized);  // not touched
    DeleteFileA(c.path.c_str());
  }
  RemoveDirectoryA(longFolder.c_str());
}

// A hand-made entry longer than a field can hold is shown whole; OK says
// which field is too long and stores nothing until it is shortened.
TEST_F(DialogsTest, OkRefusesATextPastItsLimit) {
  // 3 + 1100 + 4 = 1107 characters, past the command's 1023 limit; set from the file, so the
  // edit's typing limit does not cut it.
  const std::string command = "C:\\" + std::string(1100, 'C') + ".EXE";
  WriteApps({"App01=Long," + command + ",C:\\,0"});
  std::string shown, refusal;
  bool stillOpen = false;
  qvtest::DialogDriver driver;
  driver.Expect(kRun, [](HWND dialog) {
    SelectLine(dialog, 0);
    PressButton(dialog, 104);
  });
  driver.Expect(kProperties, [&](HWND dialog) {
    shown = qv::ItemText(dialog, 102);
    PressButton(dialog, IDOK);
  });
  driver.Expect("QV Panel", [&](HWND box) {
    refusal = ControlText(box, 0xFFFF);
    PressButton(box, IDOK);
  });
  // A second Properties window in the queue: the refusal returned to the same dialog instead of
  // closing it.
  driver.Expect(kProperties, [&](HWND dialog) {
    stillOpen = true;
    SetDlgItemTextA(dialog, 102, "SHORT.EXE");
    PressButton(dialog, IDOK);
  });
  driver.Expect(kRun, [](HWND dialog) { PressButton(dialog, IDOK); });
  Run();
  EXPECT_TRUE(driver.Done());
  EXPECT_EQ(shown, command);
  EXPECT_EQ(refusal, "Command can hold 1023 characters; this one has 1107. Make it shorter.");
  EXPECT_TRUE(stillOpen);
  // Only the shortened command is stored; description and directory stay as the file had them.
  EXPECT_EQ(AppsSection(), Lines{"App01=Long,SHORT.EXE,C:\\,0"});
}

class PanelButtonTest : public qvtest::PanelFixture {};

TEST_F(PanelButtonTest, ButtonOneRunsItBusyBelowTheDialog) {
  auto& panel = MakePanel();
  // The press and release over panel button one must bring up the Run program dialog as a modal
  // window from the panel.
  ExpectModalFromPanel(kRun, [&] {
    // Down and up at the same client point make one click on the button.
    const LPARAM overButtonOne = MAKELPARAM(3 + 10, 14);
    SendMessageA(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, overButtonOne);
    SendMessageA(panel.Handle(), WM_LBUTTONUP, 0, overButtonOne);
  });
}

}  // namespace
