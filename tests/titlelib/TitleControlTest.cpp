/*
 * Checks the title control that RODA.DLL registers as window class "qv_title". The class exists,
 * as a global class, only while the library is loaded. The control draws the text after a "|" in
 * the face named before it, dark blue on a grey face, centred and scaled to the control's height.
 * Each fixture test loads the library and a hidden popup parent, then has the child control paint
 * through WM_PRINTCLIENT into a DibCanvas. The canvas pixels are measured against text widths from
 * a similar font.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/DibCanvas.h"

namespace {

using qvtest::DibCanvas;

constexpr COLORREF kGrey = RGB(192, 192, 192);

bool ClassExists() {
  WNDCLASSEXA found{};
  found.cbSize = sizeof found;
  return GetClassInfoExA(GetModuleHandleA(nullptr), "qv_title", &found) != 0;
}

TEST(TitleLibraryTest, ClassLivesAsLongAsTheLibraryIsLoaded) {
  // If the library were already loaded, FreeLibrary would not unload it and the class check after
  // it would fail.
  ASSERT_EQ(GetModuleHandleA("RODA.DLL"), nullptr) << "loaded by someone else";
  // The second round shows the class is registered again after the first unload removed it.
  for (int round = 0; round < 2; ++round) {
    HMODULE library = LoadLibraryA("RODA.DLL");
    ASSERT_NE(library, nullptr);
    WNDCLASSEXA found{};
    found.cbSize = sizeof found;
    // The capitals here against the lower-case name in ClassExists show the lookup ignores case.
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "QV_TITLE", &found)) << "round " << round;
    // Looking up with the executable's module handle finds the DLL's class only because
    // CS_GLOBALCLASS makes it global.
    EXPECT_TRUE(found.style & CS_GLOBALCLASS);
    FreeLibrary(library);
    EXPECT_FALSE(ClassExists()) << "round " << round;
  }
}

// Title (dark blue, smoothed or not) on the grey face.
bool IsTitleInk(COLORREF colour) {
  // Grey 192,192,192 fails and navy 0,0,128 passes. A smoothed pixel mixing a fraction t of navy
  // into grey keeps red equal to green with blue − red = 128t, so it counts once t exceeds a
  // quarter.
  return GetBValue(colour) > GetRValue(colour) + 32 && GetRValue(colour) == GetGValue(colour);
}

class TitleControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = LoadLibraryA("RODA.DLL");
    ASSERT_NE(library_, nullptr);
    // Without WS_VISIBLE the parent stays hidden; painting goes through WM_PRINTCLIENT instead.
    parent_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 50, 50, 400, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
  }
  void TearDown() override {
    if (parent_) DestroyWindow(parent_);
    if (library_) FreeLibrary(library_);
  }

  HWND MakeTitle(const char* text, int width, int height) {
    return CreateWindowExA(0, "qv_title", text, WS_CHILD | WS_VISIBLE, 0, 0, width, height, parent_, nullptr,
                           nullptr, nullptr);
  }

  // Paints the control into a canvas and answers the bounds of the title.
  static RECT PaintedTitle(HWND title, DibCanvas& canvas) {
    // WM_PRINTCLIENT makes the control paint its client area into the given DC whether or not it
    // is shown.
    SendMessageA(title, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    // Flushing GDI's batch puts the drawing into the DIB's bits before they are read.
    GdiFlush();
    return canvas.Bounds(canvas.Whole(), IsTitleInk);
  }

  static int Width(const RECT& r) { return r.right - r.left; }
  static int Height(const RECT& r) { return r.bottom - r.top; }

  // The width of text in a font like the one the control makes.
  static int TextWidth(const char* face, int characterHeight, const char* text) {
    // A negative height asks for that character height rather than a cell height, so this font
    // matches the control's own.
    HFONT font = CreateFontA(-characterHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    // The old font goes back into the DC before the DC and the font are deleted.
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(font);
    return size.cx;
  }

  HMODULE library_ = nullptr;
  HWND parent_ = nullptr;
};

TEST_F(TitleControlTest, PaintsTheTitleDarkBlueCentredOnTheGreyFace) {
  HWND title = MakeTitle("Arial|Hello", 300, 50);
  DibCanvas canvas(300, 50);
  const RECT ink = PaintedTitle(title, canvas);
  EXPECT_EQ(canvas.Pixel(0, 0), kGrey);
  EXPECT_EQ(canvas.Pixel(299, 49), kGrey);
  int navy = 0;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 300; ++x) navy += canvas.Pixel(x, y) == RGB(0, 0, 128) ? 1 : 0;
  }
  EXPECT_GT(navy, 50);
  // The left and right margins agree within 3 pixels, so the title is centred across the 300.
  EXPECT_NEAR(ink.left, 300 - ink.right, 3);
}

TEST_F(TitleControlTest, ShowsOnlyTheTextAfterTheBarInTheNamedFace) {
  DibCanvas canvas(400, 50);
  const RECT hello = PaintedTitle(MakeTitle("Arial|Hello", 400, 50), canvas);
  const RECT longer = PaintedTitle(MakeTitle("Arial|Hello, world", 400, 50), canvas);

  // The face's name is not drawn: the ink is as wide as "Hello" alone in a
  // font of about four fifths of the control's height.
  const int expected = TextWidth("Arial", 40, "Hello");
  // Drawing "Arial|" as well would push the ink past expected + 4.
  EXPECT_GT(Width(hello), expected * 3 / 4);
  EXPECT_LT(Width(hello), expected + 4);
  // The longer text draws half as wide again, showing the text itself is rendered rather than a
  // fixed string.
  EXPECT_GT(Width(longer), Width(hello) * 3 / 2);
}

TEST_F(TitleControlTest, TitleGrowsWithTheControl) {
  for (int height : {24, 48, 72}) {
    DibCanvas canvas(400, height);
    const RECT ink = PaintedTitle(MakeTitle("Arial|Hello", 400, height), canvas);
    // "Hello" stands from the top of its capital to the base line.
    EXPECT_GT(Height(ink), height * 2 / 5) << height;
    // At a height of 48 the ink must be between 19 and 43 pixels tall.
    EXPECT_LT(Height(ink), height * 9 / 10) << height;
  }
}

TEST_F(TitleControlTest, TextWithoutABarIsShownWholeInTheDialogFont) {
  HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
  HWND title = MakeTitle("Arial Hello", 300, 60);
  SendMessageA(title, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  EXPECT_EQ(SendMessageA(title, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
  DibCanvas canvas(300, 60);
  const RECT ink = PaintedTitle(title, canvas);
  const int expected = TextWidth("Arial", 12, "Arial Hello");
  EXPECT_GT(Width(ink), expected * 3 / 4);
  EXPECT_LT(Width(ink), expected + 4);
  // A 12-pixel font keeps the ink under 14 pixels, so the height-scaled title font is not used
  // here.
  EXPECT_LT(Height(ink), 14);
  // The control is destroyed before the font it holds is deleted.
  DestroyWindow(title);
  DeleteObject(font);
}

TEST_F(TitleControlTest, NewTextRepaints) {
  HWND title = MakeTitle("Arial|Hello", 300, 50);
  // Showing and updating the parent paints the control, leaving it with no update region.
  ShowWindow(parent_, SW_SHOWNOACTIVATE);
  UpdateWindow(parent_);
  RECT update;
  ASSERT_FALSE(GetUpdateRect(title, &update, FALSE));
  SetWindowTextA(title, "Arial|Goodbye");
  // SetWindowText alone leaves an update region, so new text invalidates the control.
  EXPECT_TRUE(GetUpdateRect(title, &update, FALSE));
}

}  // namespace
