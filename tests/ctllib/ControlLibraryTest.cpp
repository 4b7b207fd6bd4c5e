/*
 * Tests the control library DLL through its own entry points and window classes. It checks its
 * exports, its global classes and what its dialog functions return. It creates the CTLDEMO dialog
 * modelessly and has each control paint into a DibCanvas through WM_PRINTCLIENT, then checks
 * single pixels, counts and bounds under colour predicates. It drives buttons and check boxes with
 * sent input messages, and DemoDialogTest records their BN_CLICKED ids. Message boxes from
 * CtlMessageBox run modally, and a DialogDriver does an action on each box once it shows.
 */
#include "ctllib/ControlLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/DialogDriver.h"
#include "tests/support/DibCanvas.h"

namespace {

using qvtest::ControlText;
using qvtest::DialogDriver;
using qvtest::DibCanvas;
using qvtest::PressButton;
using qvtest::WindowText;

// The 3-D look's face colour, with its shadow, highlight and outline colours below.
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kDarkGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// What the canvas holds before a control paints: a colour no control uses.
constexpr COLORREF kUnpainted = RGB(0, 0, 255);

// The ids of the template CTLDEMO (ControlLibraryTest.rc).
constexpr int kToolsButton = 300;       // no pictures of its own: shows its text
constexpr int kThreeBitmapButton = 400;  // normal, pressed and focused pictures
constexpr int kOneBitmapButton = 500;    // the normal picture only
constexpr int kCheck = 101;
constexpr int kText = 105;
constexpr int kFrame = 110;
constexpr int kHorizontalDip = 111;
constexpr int kVerticalDip = 112;
constexpr int kOddShade = 113;  // a style the shade does not know
constexpr int kEdit = 120;

// Where a check box's text may start: its box is 13 pixels wide.
constexpr int kBeyondCheckBox = 16;

// The colours at the centre of the bitmaps the demo template gives its picture buttons.
constexpr COLORREF kMagenta = RGB(255, 0, 255);  // bitmap 1400
constexpr COLORREF kCyan = RGB(0, 255, 255);     // bitmap 3400
constexpr COLORREF kYellow = RGB(255, 255, 0);   // bitmap 5400
constexpr COLORREF kOrange = RGB(255, 128, 0);   // bitmap 1500

// The client area starts at 0,0, so right and bottom are the width and height.
SIZE ClientSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// Has the control paint its client area into the canvas.
void Render(HWND control, DibCanvas& canvas) {
  // Pixels a control leaves alone keep this colour, which is how the tests tell painted pixels
  // from unpainted ones.
  canvas.Fill(kUnpainted);
  SendMessageA(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  // GDI calls may be batched, so the canvas is flushed before any pixel is read.
  GdiFlush();
}

// A channel limit of 100 counts the dark, smoothed edges of text as ink, not only pure black.
bool IsInk(COLORREF colour) {  // text in black, smoothed or not
  return GetRValue(colour) < 100 && GetGValue(colour) < 100 && GetBValue(colour) < 100;
}

// Example: RGB(255, 0, 255) is coloured, while RGB(128, 128, 128) and white are not.
bool IsColoured(COLORREF colour) {  // anything but the greys of the 3-D look
  return !(GetRValue(colour) == GetGValue(colour) && GetGValue(colour) == GetBValue(colour));
}

// Inside a button's bevel (two rings, three with the default outline).
RECT Face(SIZE size) { return {3, 3, size.cx - 3, size.cy - 3}; }

// The brush's colour, read back from its LOGBRUSH.
COLORREF BrushColour(HBRUSH brush) {
  LOGBRUSH info{};
  GetObjectA(brush, sizeof info, &info);
  return info.lbColor;
}

// Class names longer than 63 characters are cut by GetClassNameA, which is enough for the names
// compared here.
std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Each function must be found by its ordinal at the very address the import resolved to, and never
// by its name.
TEST(ControlLibraryTest, EntryPointsAreExportedByOrdinalOnly) {
  HMODULE library = LoadLibraryA("BWCC.DLL");
  ASSERT_NE(library, nullptr);
  const struct {
    int ordinal;
    const void* imported;
    const char* name;
  } entries[] = {
      {3, reinterpret_cast<const void*>(&CtlDialogBoxParam), "CtlDialogBoxParam"},
      {5, reinterpret_cast<const void*>(&CtlCreateDialogParam), "CtlCreateDialogParam"},
      {6, reinterpret_cast<const void*>(&CtlDefDlgProc), "CtlDefDlgProc"},
      {9, reinterpret_cast<const void*>(&CtlMessageBox), "CtlMessageBox"},
  };
  for (const auto& entry : entries) {
    EXPECT_EQ(reinterpret_cast<const void*>(GetProcAddress(library, MAKEINTRESOURCEA(entry.ordinal))), entry.imported) << entry.ordinal;
    EXPECT_EQ(GetProcAddress(library, entry.name), nullptr) << entry.name;
  }
  FreeLibrary(library);
}

// The class names are given in mixed cases, and every form must be found through the program's own
// module, which works for a global class.
TEST(ControlLibraryTest, ClassesAreGlobalAndFoundWhateverTheCase) {
  for (const char* name : {"BorDlg", "bordlg", "BORDLG", "BorBtn", "borbtn", "BorCheck", "BORCHECK",
                           "BorShade", "borshade", "BorStatic", "borstatic"}) {
    WNDCLASSEXA found{};
    found.cbSize = sizeof found;
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), name, &found)) << name;
    EXPECT_TRUE(found.style & CS_GLOBALCLASS) << name;
  }
  WNDCLASSEXA dialog{};
  dialog.cbSize = sizeof dialog;
  // A dialog class needs CtlDefDlgProc as its window procedure and DLGWINDOWEXTRA extra bytes for
  // the dialog manager's data.
  ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA("BWCC.DLL"), "bordlg", &dialog));
  EXPECT_EQ(dialog.lpfnWndProc, reinterpret_cast<WNDPROC>(&CtlDefDlgProc));
  EXPECT_EQ(dialog.cbWndExtra, DLGWINDOWEXTRA);
}

// Ends with 1234 on OK, a value no failure gives, so the test can see the end value passed
// through.
INT_PTR CALLBACK EndWithCode(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    EndDialog(dialog, 1234);
    return TRUE;
  }
  return FALSE;
}

TEST(ControlLibraryTest, DialogEntryPointsAnswerTheEndValueOrFailure) {
  DialogDriver driver;
  driver.Expect("Control demo", [](HWND dialog) { PressButton(dialog, IDOK); });
  EXPECT_EQ(CtlDialogBoxParam(GetModuleHandleA(nullptr), "CTLDEMO", nullptr, &EndWithCode, 0), 1234);
  EXPECT_TRUE(driver.Done());

  // A missing template: the modal call answers -1 and the modeless one answers null.
  EXPECT_EQ(CtlDialogBoxParam(GetModuleHandleA(nullptr), "NO_SUCH_TEMPLATE", nullptr, &EndWithCode, 0), -1);
  EXPECT_EQ(CtlCreateDialogParam(GetModuleHandleA(nullptr), "NO_SUCH_TEMPLATE", nullptr, &EndWithCode, 0),
            nullptr);
}

// The demo dialog, modeless, with the BN_CLICKED notifications it got.
class DemoDialogTest : public ::testing::Test {
 protected:
  // The address of clicks_ goes in as the init parameter, and Record keeps it in DWLP_USER.
  void SetUp() override {
    dialog_ = CtlCreateDialogParam(GetModuleHandleA(nullptr), "CTLDEMO", nullptr, &Record,
                                   reinterpret_cast<LPARAM>(&clicks_));
    ASSERT_NE(dialog_, nullptr);
    // Topmost and shown, so the dialog is on the screen for the screen copy and for focus changes.
    SetWindowPos(dialog_, HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    UpdateWindow(dialog_);
  }
  // An ASSERT failure in SetUp leaves the dialog null.
  void TearDown() override {
    if (dialog_) DestroyWindow(dialog_);
  }

  HWND Item(int id) const { return GetDlgItem(dialog_, id); }
  int ClicksOf(int id) const { return static_cast<int>(std::count(clicks_.begin(), clicks_.end(), id)); }

  // Every BN_CLICKED notification appends its control id to the vector stored at WM_INITDIALOG.
  static INT_PTR CALLBACK Record(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      return TRUE;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
      auto* clicks = reinterpret_cast<std::vector<int>*>(GetWindowLongPtrA(dialog, DWLP_USER));
      clicks->push_back(LOWORD(wParam));
      return TRUE;
    }
    return FALSE;
  }

  HWND dialog_ = nullptr;
  std::vector<int> clicks_;
};

TEST_F(DemoDialogTest, DialogIsGreyAndGivesGreyToStaticsAndButtonsOnly) {
  DibCanvas screen(ClientSize(dialog_).cx, ClientSize(dialog_).cy);
  screen.CopyClient(dialog_);
  // A pixel 3 in from the client's bottom-right corner stands for the dialog's background.
  EXPECT_EQ(screen.Pixel(screen.Width() - 3, screen.Height() - 3), kGrey);

  const struct {
    UINT message;
    HWND control;
    COLORREF brush;
  } cases[] = {
      {WM_CTLCOLORDLG, dialog_, kGrey},
      {WM_CTLCOLORSTATIC, Item(kText), kGrey},
      {WM_CTLCOLORBTN, Item(IDOK), kGrey},
      {WM_CTLCOLOREDIT, Item(kEdit), GetSysColor(COLOR_WINDOW)},
      {WM_CTLCOLORLISTBOX, Item(kEdit), GetSysColor(COLOR_WINDOW)},
  };
  // The dialog answers each WM_CTLCOLOR message with a brush. Dialog, static and button get grey
  // and grey as the background colour. Edit and list box get the system window colour.
  for (const auto& c : cases) {
    DibCanvas canvas(1, 1);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(dialog_, c.message, reinterpret_cast<WPARAM>(canvas.Dc()),
                                                       reinterpret_cast<LPARAM>(c.control)));
    ASSERT_NE(brush, nullptr) << c.message;
    EXPECT_EQ(BrushColour(brush), c.brush) << c.message;
    if (c.brush == kGrey) {
      EXPECT_EQ(GetBkColor(canvas.Dc()), kGrey) << c.message;
    }
  }
}

// The ring colours tell the look: raised is white at the top-left and black or dark grey at the
// bottom-right, and pressed swaps them.
TEST_F(DemoDialogTest, ButtonIsRaisedAndSinksWhenPressedWithItsPictureMovedOnePixel) {
  HWND ok = Item(IDOK);
  // Made a plain push button first, so no default outline shifts the rings.
  SendMessageA(ok, BM_SETSTYLE, BS_PUSHBUTTON, FALSE);
  const SIZE size = ClientSize(ok);
  DibCanvas canvas(size.cx, size.cy);

  Render(ok, canvas);
  EXPECT_EQ(canvas.Pixel(0, 0), kWhite);
  EXPECT_EQ(canvas.Pixel(1, 1), kWhite);
  EXPECT_EQ(canvas.Pixel(size.cx - 1, size.cy - 1), kBlack);
  EXPECT_EQ(canvas.Pixel(size.cx - 2, size.cy - 2), kDarkGrey);
  EXPECT_EQ(canvas.Pixel(3, 3), kGrey);
  // The picture is found by its coloured pixels inside the face. It is measured again when
  // pressed, to see it move.
  const RECT picture = canvas.Bounds(Face(size), IsColoured);
  ASSERT_LT(picture.left, picture.right) << "no picture drawn";

  SendMessageA(ok, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(SendMessageA(ok, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  Render(ok, canvas);
  EXPECT_EQ(canvas.Pixel(0, 0), kDarkGrey);
  EXPECT_EQ(canvas.Pixel(1, 1), kBlack);
  EXPECT_EQ(canvas.Pixel(size.cx - 1, size.cy - 1), kWhite);
  const RECT pressed = canvas.Bounds(Face(size), IsColoured);
  // Pressed, the picture moves one pixel right and one pixel down.
  EXPECT_EQ(pressed.left, picture.left + 1);
  EXPECT_EQ(pressed.top, picture.top + 1);

  SendMessageA(ok, BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(SendMessageA(ok, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
}

// BM_SETSTYLE switches both the default look and the code WM_GETDLGCODE answers.
TEST_F(DemoDialogTest, DefaultLookAndDialogCodeFollowBmSetStyle) {
  HWND ok = Item(IDOK);
  const SIZE size = ClientSize(ok);
  DibCanvas canvas(size.cx, size.cy);

  SendMessageA(ok, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
  EXPECT_EQ(SendMessageA(ok, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  Render(ok, canvas);
  // The default outline adds a black outer ring, which pushes the white bevel in to 1,1 and puts
  // black at the inner bottom-right.
  EXPECT_EQ(canvas.Pixel(0, 0), kBlack);
  EXPECT_EQ(canvas.Pixel(size.cx / 2, 0), kBlack);
  EXPECT_EQ(canvas.Pixel(1, 1), kWhite);
  EXPECT_EQ(canvas.Pixel(size.cx - 2, size.cy - 2), kBlack);

  SendMessageA(ok, BM_SETSTYLE, BS_PUSHBUTTON, FALSE);
  EXPECT_EQ(SendMessageA(ok, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
  Render(ok, canvas);
  EXPECT_EQ(canvas.Pixel(0, 0), kWhite);
}

TEST_F(DemoDialogTest, StandardIdsShowTheLibrarysPicturesAndOtherIdsTheirText) {
  // The ids IDOK through IDNO, each on a new 90x32 button. Each must draw a coloured picture and
  // dark text.
  for (int id = IDOK; id <= IDNO; ++id) {
    HWND button = CreateWindowExA(0, "BorBtn", "Button", WS_CHILD, 0, 0, 90, 32, dialog_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    // Gives the new button the dialog's font, as the template's controls have.
    SendMessageA(button, WM_SETFONT, SendMessageA(dialog_, WM_GETFONT, 0, 0), FALSE);
    DibCanvas canvas(90, 32);
    Render(button, canvas);
    EXPECT_GT(canvas.Count(Face({90, 32}), IsColoured), 20) << "id " << id;
    EXPECT_GT(canvas.Count(Face({90, 32}), IsInk), 10) << "id " << id;
    DestroyWindow(button);
  }
  HWND tools = Item(kToolsButton);
  const SIZE size = ClientSize(tools);
  DibCanvas canvas(size.cx, size.cy);
  Render(tools, canvas);
  // The tools button's id is not a standard one: it shows text only, with no coloured pixel in its
  // face.
  EXPECT_EQ(canvas.Count(Face(size), IsColoured), 0);
  EXPECT_GT(canvas.Count(Face(size), IsInk), 10);
}

// The library's picture shrinks to the button: nothing of it is cut at the
// edges, however small the template made the button.
TEST_F(DemoDialogTest, LibraryPictureFitsInsideSmallButtons) {
  // Example: 38x26 has the face {3, 3, 35, 23}, and the drawn bounds must stay strictly inside it
  // on all four sides.
  for (SIZE size : {SIZE{90, 32}, SIZE{38, 26}}) {
    HWND button = CreateWindowExA(0, "BorBtn", "Button", WS_CHILD, 0, 0, size.cx, size.cy, dialog_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    SendMessageA(button, WM_SETFONT, SendMessageA(dialog_, WM_GETFONT, 0, 0), FALSE);
    DibCanvas canvas(size.cx, size.cy);
    Render(button, canvas);
    const RECT face = Face(size);
    const RECT drawn = canvas.Bounds(face, [](COLORREF c) { return IsInk(c) || IsColoured(c); });
    ASSERT_LT(drawn.left, drawn.right) << size.cx << "x" << size.cy;
    EXPECT_GT(drawn.top, face.top) << size.cx << "x" << size.cy;
    EXPECT_LT(drawn.bottom, face.bottom) << size.cx << "x" << size.cy;
    EXPECT_GT(drawn.left, face.left) << size.cx << "x" << size.cy;
    EXPECT_LT(drawn.right, face.right) << size.cx << "x" << size.cy;
    DestroyWindow(button);
  }
}

// Pressed and focused pictures replace the normal one when the button has them. A button with one
// bitmap shows it in every state.
TEST_F(DemoDialogTest, CallersBitmapsFollowTheStateAndFallBackToTheNormalOne) {
  enum class State { Normal, Pressed, Focused };
  const struct {
    int id;
    State state;
    COLORREF centre;
  } cases[] = {
      {kThreeBitmapButton, State::Normal, kMagenta}, {kThreeBitmapButton, State::Pressed, kCyan},
      {kThreeBitmapButton, State::Focused, kYellow}, {kOneBitmapButton, State::Normal, kOrange},
      {kOneBitmapButton, State::Pressed, kOrange},   {kOneBitmapButton, State::Focused, kOrange},
  };
  for (const auto& c : cases) {
    HWND button = Item(c.id);
    // For the states that are not Focused the focus goes to the edit, so the button draws
    // unfocused.
    SetFocus(c.state == State::Focused ? button : Item(kEdit));
    SendMessageA(button, BM_SETSTATE, c.state == State::Pressed, 0);
    const SIZE size = ClientSize(button);
    DibCanvas canvas(size.cx, size.cy);
    Render(button, canvas);
    EXPECT_EQ(canvas.Pixel(size.cx / 2, size.cy / 2), c.centre)
        << "button " << c.id << ", state " << static_cast<int>(c.state);
    // The pressed state is cleared before the next case reuses the button.
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
  }
}

// The buttons, the check box and the static text must all hold the dialog's font handle.
TEST_F(DemoDialogTest, ControlsDrawInTheDialogsFont) {
  const LRESULT dialogFont = SendMessageA(dialog_, WM_GETFONT, 0, 0);
  ASSERT_NE(dialogFont, 0);
  for (int id : {IDOK, kToolsButton, kCheck, kText}) {
    EXPECT_EQ(SendMessageA(Item(id), WM_GETFONT, 0, 0), dialogFont) << id;
  }
  // Text set in a bigger font takes more room.
  HWND tools = Item(kToolsButton);
  const SIZE size = ClientSize(tools);
  DibCanvas canvas(size.cx, size.cy);
  Render(tools, canvas);
  const RECT usual = canvas.Bounds(Face(size), IsInk);
  HFONT big = CreateFontA(-20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
  SendMessageA(tools, WM_SETFONT, reinterpret_cast<WPARAM>(big), FALSE);
  Render(tools, canvas);
  const RECT large = canvas.Bounds(Face(size), IsInk);
  EXPECT_GT(large.bottom - large.top, usual.bottom - usual.top);
  // The dialog's font is put back before the big one is deleted, so the control never holds a
  // deleted font.
  SendMessageA(tools, WM_SETFONT, static_cast<WPARAM>(dialogFont), FALSE);
  DeleteObject(big);
}

// Renders each control unfocused and then focused. Every pixel that differs must be black, and
// more than 10 must differ.
TEST_F(DemoDialogTest, FocusMarkShowsOnlyWithTheFocus) {
  for (int id : {IDOK, kToolsButton, kCheck}) {
    HWND control = Item(id);
    const SIZE size = ClientSize(control);
    DibCanvas without(size.cx, size.cy);
    DibCanvas with(size.cx, size.cy);
    SetFocus(Item(kEdit));
    Render(control, without);
    SetFocus(control);
    ASSERT_EQ(GetFocus(), control);
    Render(control, with);
    int marked = 0;
    for (int y = 0; y < size.cy; ++y) {
      for (int x = 0; x < size.cx; ++x) {
        if (with.Pixel(x, y) == without.Pixel(x, y)) continue;
        ++marked;
        EXPECT_EQ(with.Pixel(x, y), kBlack) << "control " << id << " at " << x << "," << y;
      }
    }
    EXPECT_GT(marked, 10) << "control " << id;
  }
}

// Disabled buttons draw neither text in ink nor coloured picture pixels inside their face.
TEST_F(DemoDialogTest, DisabledControlsDrawWithoutInkOrColour) {
  for (int id : {IDOK, kToolsButton, kThreeBitmapButton}) {
    HWND button = Item(id);
    EnableWindow(button, FALSE);
    const SIZE size = ClientSize(button);
    DibCanvas canvas(size.cx, size.cy);
    Render(button, canvas);
    EXPECT_EQ(canvas.Count(Face(size), IsInk), 0) << "button " << id;
    EXPECT_EQ(canvas.Count(Face(size), IsColoured), 0) << "button " << id;
  }
  HWND check = Item(kCheck);
  EnableWindow(check, FALSE);
  const SIZE size = ClientSize(check);
  DibCanvas unchecked(size.cx, size.cy);
  DibCanvas checked(size.cx, size.cy);
  Render(check, unchecked);
  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  Render(check, checked);
  // The box's inner rim is black in every state; the tick and the text are
  // not, once disabled.
  const RECT all{0, 0, size.cx, size.cy};
  // Equal ink counts mean the tick adds no dark pixels, and no ink lies in the text area right of
  // the box.
  EXPECT_EQ(checked.Count(all, IsInk), unchecked.Count(all, IsInk));
  EXPECT_EQ(checked.Count({kBeyondCheckBox, 0, size.cx, size.cy}, IsInk), 0);
}

// A sequence of input messages to one control.
struct Input {
  UINT message;
  bool over;  // pointer over the control (mouse messages)
};

// Sends one input to the control. Mouse messages use the client centre when over is set, and
// -20,-20, outside the client, when not.
void Send(HWND control, const Input& input) {
  const SIZE size = ClientSize(control);
  const LPARAM point = input.over ? MAKELPARAM(size.cx / 2, size.cy / 2) : MAKELPARAM(-20, -20);
  switch (input.message) {
    case WM_KEYDOWN:
      // lParam: a repeat count of 1 and the space bar's scan code.
      SendMessageA(control, WM_KEYDOWN, VK_SPACE, 0x00390001);
      break;
    case WM_KEYUP:
      // Bits 30 and 31 are added to the key-down value, marking the release of a key that was
      // down.
      SendMessageA(control, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0390001u));
      break;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:  // with the button held
      SendMessageA(control, input.message, MK_LBUTTON, point);
      break;
    default:
      SendMessageA(control, input.message, 0, point);
      break;
  }
}

// Each case starts with cleared clicks. It must end with no BN_CLICKED or one, the button not
// pushed and no mouse capture.
TEST_F(DemoDialogTest, ButtonClicksOnlyWhenReleasedOverItOrClickedByKeyOrMessage) {
  const struct {
    const char* name;
    std::vector<Input> inputs;
    int clicks;
  } cases[] = {
      {"press and release over it", {{WM_LBUTTONDOWN, true}, {WM_LBUTTONUP, true}}, 1},
      {"press, move off, release", {{WM_LBUTTONDOWN, true}, {WM_MOUSEMOVE, false}, {WM_LBUTTONUP, false}}, 0},
      {"press, off and back, release",
       {{WM_LBUTTONDOWN, true}, {WM_MOUSEMOVE, false}, {WM_MOUSEMOVE, true}, {WM_LBUTTONUP, true}},
       1},
      {"space bar", {{WM_KEYDOWN, true}, {WM_KEYUP, true}}, 1},
      {"BM_CLICK", {{BM_CLICK, true}}, 1},
  };
  for (const auto& c : cases) {
    HWND button = Item(kToolsButton);
    clicks_.clear();
    for (const auto& input : c.inputs) Send(button, input);
    EXPECT_EQ(ClicksOf(kToolsButton), c.clicks) << c.name;
    EXPECT_EQ(SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << c.name;
    EXPECT_EQ(GetCapture(), nullptr) << c.name;
  }

  // BM_CLICK on a disabled button sends no BN_CLICKED.
  EnableWindow(Item(kToolsButton), FALSE);
  clicks_.clear();
  SendMessageA(Item(kToolsButton), BM_CLICK, 0, 0);
  EXPECT_EQ(ClicksOf(kToolsButton), 0) << "disabled";
}

// The button takes capture and focus on the press. The pushed state then follows the pointer until
// the release.
TEST_F(DemoDialogTest, ButtonShowsPressedOnlyWhileThePointerIsOverIt) {
  HWND button = Item(kToolsButton);
  auto pushed = [button] { return (SendMessageA(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; };
  Send(button, {WM_LBUTTONDOWN, true});
  EXPECT_TRUE(pushed());
  EXPECT_EQ(GetCapture(), button);
  EXPECT_EQ(GetFocus(), button);
  Send(button, {WM_MOUSEMOVE, false});
  EXPECT_FALSE(pushed());
  Send(button, {WM_MOUSEMOVE, true});
  EXPECT_TRUE(pushed());
  Send(button, {WM_LBUTTONUP, true});
  EXPECT_FALSE(pushed());
}

TEST_F(DemoDialogTest, CheckBoxTogglesOnClicksAndTakesItsStateFromBmSetCheck) {
  HWND check = Item(kCheck);
  // A check box answers only DLGC_BUTTON, never a default-button code.
  EXPECT_EQ(SendMessageA(check, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);

  Send(check, {WM_LBUTTONDOWN, true});
  Send(check, {WM_LBUTTONUP, true});
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  Send(check, {WM_KEYDOWN, true});
  Send(check, {WM_KEYUP, true});
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  Send(check, {WM_LBUTTONDOWN, true});
  Send(check, {WM_LBUTTONUP, false});  // let go elsewhere: no change
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(ClicksOf(kCheck), 2);

  // BM_SETCHECK sets the state without a BN_CLICKED, so only BM_CLICK brings the count from 2 to
  // 3.
  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageA(check, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(ClicksOf(kCheck), 3);
}

TEST_F(DemoDialogTest, CheckBoxTickIsBlackInTheWhiteBox) {
  HWND check = Item(kCheck);
  // With the focus elsewhere, no focus mark gets into the comparison of the two renderings.
  SetFocus(Item(kEdit));
  const SIZE size = ClientSize(check);
  DibCanvas unchecked(size.cx, size.cy);
  DibCanvas checked(size.cx, size.cy);
  SendMessageA(check, BM_SETCHECK, BST_UNCHECKED, 0);
  Render(check, unchecked);
  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  Render(check, checked);

  int tick = 0;
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      // Each pixel the check changes must go from the box's white to black, at least 12 of them.
      if (checked.Pixel(x, y) == unchecked.Pixel(x, y)) continue;
      ++tick;
      EXPECT_EQ(checked.Pixel(x, y), kBlack) << x << "," << y;
      EXPECT_EQ(unchecked.Pixel(x, y), kWhite) << x << "," << y;
    }
  }
  EXPECT_GE(tick, 12);
  // The text stands to the right of the box.
  EXPECT_GT(checked.Count({kBeyondCheckBox, 0, size.cx, size.cy}, IsInk), 10);
  // The top-right corner stays the grey background.
  EXPECT_EQ(checked.Pixel(size.cx - 1, 0), kGrey);
}

// Each shade draws only its lines and leaves the rest unpainted. The shade with an odd style draws
// as a frame.
TEST_F(DemoDialogTest, ShadesDrawOnlyTheirLines) {
  enum class Kind { Frame, Horizontal, Vertical };
  const struct {
    int id;
    Kind kind;
  } cases[] = {
      {kFrame, Kind::Frame},
      {kHorizontalDip, Kind::Horizontal},
      {kVerticalDip, Kind::Vertical},
      {kOddShade, Kind::Frame},
  };
  for (const auto& c : cases) {
    HWND shade = Item(c.id);
    const SIZE size = ClientSize(shade);
    DibCanvas canvas(size.cx, size.cy);
    Render(shade, canvas);
    // The shade's erase is sent too, and must not paint over the pixels that are still unpainted.
    SendMessageA(shade, WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()), 0);
    const int midX = size.cx / 2;
    const int midY = size.cy / 2;
    switch (c.kind) {
      case Kind::Frame:
        EXPECT_EQ(canvas.Pixel(midX, 0), kDarkGrey) << c.id;
        EXPECT_EQ(canvas.Pixel(0, midY), kDarkGrey) << c.id;
        EXPECT_EQ(canvas.Pixel(midX, size.cy - 1), kWhite) << c.id;
        EXPECT_EQ(canvas.Pixel(size.cx - 1, midY), kWhite) << c.id;
        EXPECT_EQ(canvas.Pixel(midX, midY), kUnpainted) << c.id;
        break;
      case Kind::Horizontal: {
        // Example: a height of 8 gives y = 3, a dark line at 3, a white one at 4 and nothing at 5.
        const int y = (size.cy - 2) / 2;
        EXPECT_EQ(canvas.Pixel(midX, y), kDarkGrey) << c.id;
        EXPECT_EQ(canvas.Pixel(midX, y + 1), kWhite) << c.id;
        EXPECT_EQ(canvas.Pixel(0, y), kDarkGrey) << c.id;
        EXPECT_EQ(canvas.Pixel(size.cx - 1, y + 1), kWhite) << c.id;
        EXPECT_EQ(canvas.Pixel(midX, y + 2), kUnpainted) << c.id;
        break;
      }
      case Kind::Vertical: {
        const int x = (size.cx - 2) / 2;
        EXPECT_EQ(canvas.Pixel(x, midY), kDarkGrey) << c.id;
        EXPECT_EQ(canvas.Pixel(x + 1, midY), kWhite) << c.id;
        EXPECT_EQ(canvas.Pixel(x, 0), kDarkGrey) << c.id;
        EXPECT_EQ(canvas.Pixel(x + 2, midY), kUnpainted) << c.id;
        break;
      }
    }
  }
}

// The frame answers HTTRANSPARENT, so the button it covers gets the mouse.
TEST_F(DemoDialogTest, GroupFrameLetsTheMouseThroughToTheControlsInside) {
  HWND frame = Item(kFrame);
  HWND ok = Item(IDOK);
  EXPECT_EQ(SendMessageA(frame, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
  EXPECT_TRUE(GetWindowLongPtrA(frame, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
  // The frame is above the button (made first) and covers it.
  RECT button;
  GetWindowRect(ok, &button);
  const POINT centre{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  // Though the frame lies over the button, the point at the button's centre belongs to the button.
  EXPECT_EQ(WindowFromPoint(centre), ok);
}

// Counts runs of rows that hold ink: two runs or more mean the text wrapped onto more lines.
TEST_F(DemoDialogTest, StaticTextWrapsAndRepaintsOnNewText) {
  HWND text = Item(kText);
  const SIZE size = ClientSize(text);
  DibCanvas canvas(size.cx, size.cy);
  Render(text, canvas);
  EXPECT_EQ(canvas.Pixel(size.cx - 1, size.cy - 1), kGrey);
  // Lines of ink separated by rows without: the text wrapped.
  int lines = 0;
  bool inLine = false;
  for (int y = 0; y < size.cy; ++y) {
    const bool ink = canvas.Count({0, y, size.cx, y + 1}, IsInk) > 0;
    if (ink && !inLine) ++lines;
    inLine = ink;
  }
  EXPECT_GE(lines, 2);

  // UpdateWindow empties the update region first, so a region found afterwards comes from
  // SetWindowTextA.
  UpdateWindow(dialog_);
  SetWindowTextA(text, "Other words");
  RECT update;
  EXPECT_TRUE(GetUpdateRect(text, &update, FALSE));
  Render(text, canvas);
  EXPECT_GT(canvas.Count({0, 0, size.cx, size.cy}, IsInk), 10);
}

// ---------------------------------------------------------------------------
// The message box.

constexpr int kMessageId = 0xFFFF;
// The control ids of the box's text and its icon.
constexpr int kIconId = 20;

// Runs a message box and has the action done on it once it shows.
int RunBox(UINT flags, std::function<void(HWND)> action, const char* text = "Something happened.",
           HWND owner = nullptr) {
  // The driver gets its action before CtlMessageBox, which returns only once the action has ended
  // the box.
  DialogDriver driver;
  driver.Expect("Box test", std::move(action));
  return CtlMessageBox(owner, text, "Box test", flags);
}

// The ids of a box's picture buttons, from left to right.
std::vector<int> ButtonsOf(HWND box) {
  // Only BorBtn children count. Sorting the pairs by screen left edge puts the ids in order from
  // left to right.
  std::vector<std::pair<LONG, int>> found;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // Class names are compared without regard to case.
    if (lstrcmpiA(ClassOf(child).c_str(), "BorBtn") != 0) continue;
    RECT place;
    GetWindowRect(child, &place);
    found.emplace_back(place.left, GetDlgCtrlID(child));
  }
  std::sort(found.begin(), found.end());
  std::vector<int> ids;
  for (const auto& button : found) ids.push_back(button.second);
  return ids;
}

// Each button set shows its buttons in a fixed order, and the box answers the id of the one
// pressed.
TEST(MessageBoxTest, ShowsTheButtonsOfItsSetAndAnswersThePressedOne) {
  const struct {
    UINT flags;
    int press;
    std::vector<int> buttons;
  } cases[] = {
      {MB_OK, IDOK, {IDOK}},
      {MB_OKCANCEL, IDCANCEL, {IDOK, IDCANCEL}},
      {MB_YESNO, IDYES, {IDYES, IDNO}},
      {MB_YESNO, IDNO, {IDYES, IDNO}},
      {MB_YESNOCANCEL, IDNO, {IDYES, IDNO, IDCANCEL}},
      {MB_YESNOCANCEL, IDCANCEL, {IDYES, IDNO, IDCANCEL}},
      {MB_ABORTRETRYIGNORE, IDIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
      {MB_RETRYCANCEL, IDRETRY, {IDRETRY, IDCANCEL}},
  };
  for (const auto& c : cases) {
    std::vector<int> shown;
    const int answer = RunBox(c.flags, [&](HWND box) {
      shown = ButtonsOf(box);
      PressButton(box, c.press);
    });
    EXPECT_EQ(answer, c.press) << "flags " << c.flags;
    EXPECT_EQ(shown, c.buttons) << "flags " << c.flags;
  }
}

TEST(MessageBoxTest, ShowsCaptionAndTextOnAGreyDialog) {
  std::string caption;
  std::string text;
  std::string boxClass;
  std::string textClass;
  RECT textArea{};
  RunBox(MB_OK, [&](HWND box) {
    caption = WindowText(box);
    text = ControlText(box, kMessageId);
    boxClass = ClassOf(box);
    textClass = ClassOf(GetDlgItem(box, kMessageId));
    GetClientRect(GetDlgItem(box, kMessageId), &textArea);
    PressButton(box, IDOK);
  }, "Error code = -1. Continue? & more");
  EXPECT_EQ(caption, "Box test");
  // The text comes back as given, '&' and all.
  EXPECT_EQ(text, "Error code = -1. Continue? & more");
  EXPECT_STRCASEEQ(boxClass.c_str(), "BorDlg");
  EXPECT_STRCASEEQ(textClass.c_str(), "BorStatic");
  // The text control is wider than 100 pixels and taller than one 8-pixel line.
  EXPECT_GT(textArea.right, 100);
  EXPECT_GT(textArea.bottom, 8);
}

TEST(MessageBoxTest, LongTextWrapsAndTheBoxStaysOnTheScreen) {
  std::string words;
  // 40 repeats of a 14-character phrase make 560 characters, far more than one screen-wide line.
  for (int i = 0; i < 40; ++i) words += "several words ";
  RECT box{};
  RECT message{};
  RunBox(MB_OK, [&](HWND window) {
    GetWindowRect(window, &box);
    GetClientRect(GetDlgItem(window, kMessageId), &message);
    PressButton(window, IDOK);
  }, words.c_str());
  EXPECT_GE(box.left, 0);
  EXPECT_LE(box.right, GetSystemMetrics(SM_CXSCREEN));
  // Three lines of at least 8 pixels need more than 24.
  EXPECT_GT(message.bottom, 3 * 8);  // at least three lines
}

// An icon flag adds control kIconId holding an icon, and without a flag there is no such control.
TEST(MessageBoxTest, IconShowsForEachIconFlagOnly) {
  const struct {
    UINT flags;
    bool icon;
  } cases[] = {
      {MB_ICONHAND, true}, {MB_ICONQUESTION, true}, {MB_ICONEXCLAMATION, true}, {MB_ICONASTERISK, true},
      {0, false},
  };
  for (const auto& c : cases) {
    bool present = false;
    bool hasPicture = false;
    RunBox(MB_OK | c.flags, [&](HWND box) {
      HWND icon = GetDlgItem(box, kIconId);
      present = icon != nullptr;
      if (icon) hasPicture = SendMessageA(icon, STM_GETICON, 0, 0) != 0;
      PressButton(box, IDOK);
    });
    EXPECT_EQ(present, c.icon) << "flags " << c.flags;
    EXPECT_EQ(hasPicture, c.icon) << "flags " << c.flags;
  }
}

// Escape or Close on a box without Cancel, except a box with OK only, is ignored. The second
// action then ends the box with the fallback id.
TEST(MessageBoxTest, EscapeAndCloseAnswerCancelOnlyWhereThereIsOne) {
  enum class Leave { Escape, Close };
  const struct {
    UINT flags;
    Leave leave;
    int answer;    // 0: ignored, the box stays
    int fallback;  // posted next, as another program would, to end a box that stayed
  } cases[] = {
      {MB_YESNO, Leave::Escape, 0, IDNO},
      {MB_YESNO, Leave::Close, 0, IDYES},
      {MB_ABORTRETRYIGNORE, Leave::Escape, 0, IDRETRY},
      {MB_OKCANCEL, Leave::Escape, IDCANCEL, IDOK},
      {MB_OKCANCEL, Leave::Close, IDCANCEL, IDOK},
      {MB_YESNOCANCEL, Leave::Escape, IDCANCEL, IDYES},
      {MB_OK, Leave::Escape, IDOK, IDOK},
  };
  for (const auto& c : cases) {
    bool stayed = false;
    DialogDriver driver;
    // The Escape key goes to the focused control, the Close to the box.
    driver.Expect("Box test", [&](HWND box) {
      if (c.leave == Leave::Escape) {
        PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
      } else {
        PostMessageA(box, WM_CLOSE, 0, 0);
      }
    });
    // stayed records that the box was found again after the first action.
    driver.Expect("Box test", [&](HWND box) {
      stayed = true;
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(c.fallback, BN_CLICKED), 0);
    });
    const int answer = CtlMessageBox(nullptr, "Leave?", "Box test", c.flags);
    EXPECT_EQ(stayed, c.answer == 0) << "flags " << c.flags << ", leave " << static_cast<int>(c.leave);
    EXPECT_EQ(answer, c.answer ? c.answer : c.fallback)
        << "flags " << c.flags << ", leave " << static_cast<int>(c.leave);
  }
}

// IDOK and IDCANCEL are ignored in a Yes/No box, and only IDNO ends it.
TEST(MessageBoxTest, CommandsForButtonsTheBoxLacksAreIgnored) {
  const int answer = RunBox(MB_YESNO, [](HWND box) {
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
  });
  // The answer is IDNO, the only posted id the box has.
  EXPECT_EQ(answer, IDNO);
}

// The MB_DEFBUTTON flag picks the focused and default button, and Enter answers it. A missing
// third button falls back to the first.
TEST(MessageBoxTest, DefaultButtonHasTheFocusAndAnswersEnter) {
  const struct {
    UINT flags;
    int id;
  } cases[] = {
      {MB_YESNOCANCEL, IDYES},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_OK | MB_DEFBUTTON3, IDOK},  // no third button: the first
  };
  for (const auto& c : cases) {
    int focused = 0;
    int defaultId = 0;
    LRESULT code = 0;
    const int answer = RunBox(c.flags, [&](HWND box) {
      focused = GetDlgCtrlID(GetFocus());
      // DM_GETDEFID carries the default id in its low word.
      defaultId = LOWORD(SendMessageA(box, DM_GETDEFID, 0, 0));
      code = SendMessageA(GetDlgItem(box, c.id), WM_GETDLGCODE, 0, 0);
      PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0x001C0001);
    });
    EXPECT_EQ(focused, c.id) << "flags " << c.flags;
    EXPECT_EQ(defaultId, c.id) << "flags " << c.flags;
    EXPECT_TRUE(code & DLGC_DEFPUSHBUTTON) << "flags " << c.flags;
    EXPECT_EQ(answer, c.id) << "flags " << c.flags;
  }
}

// An owned box disables its owner and centres on it. A box without an owner is topmost and centred
// on the work area.
TEST(MessageBoxTest, BoxIsOwnedAndCentredOnItsOwnerOrTopmostOnTheScreen) {
  HWND owner = CreateWindowExA(0, "STATIC", "Owner", WS_POPUP | WS_VISIBLE | WS_BORDER, 100, 120, 500, 360,
                               nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  HWND ownerSeen = nullptr;
  bool ownerEnabled = true;
  RECT box{};
  LONG_PTR exStyle = 0;
  RunBox(MB_OK, [&](HWND window) {
    ownerSeen = GetWindow(window, GW_OWNER);
    ownerEnabled = IsWindowEnabled(owner);
    GetWindowRect(window, &box);
    exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
    PressButton(window, IDOK);
  }, "Owned", owner);
  EXPECT_EQ(ownerSeen, owner);
  EXPECT_FALSE(ownerEnabled);
  // The owner covers 100..600 by 120..480, so the box's centre must be within 1 pixel of 350,300.
  EXPECT_NEAR((box.left + box.right) / 2, 100 + 500 / 2, 1);
  EXPECT_NEAR((box.top + box.bottom) / 2, 120 + 360 / 2, 1);
  EXPECT_FALSE(exStyle & WS_EX_TOPMOST);
  DestroyWindow(owner);

  RunBox(MB_OK, [&](HWND window) {
    ownerSeen = GetWindow(window, GW_OWNER);
    GetWindowRect(window, &box);
    exStyle = GetWindowLongPtrA(window, GWL_EXSTYLE);
    PressButton(window, IDOK);
  });
  RECT work;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(ownerSeen, nullptr);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_NEAR((box.left + box.right) / 2, (work.left + work.right) / 2, 1);
  EXPECT_NEAR((box.top + box.bottom) / 2, (work.top + work.bottom) / 2, 1);
}

}  // namespace
