// Button 5's screen capture on real windows: a known pattern on the screen,
// the drag driven through the cover's (or the panel's) mouse messages, the
// bitmap read back from the clipboard.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/panel/PanelFixture.h"
#include "tests/support/DialogDriver.h"

namespace {

using qv::PanelWindow;

// Side of the square pattern window in pixels; at 3 per step red and green reach 63 × 3 = 189, so
// every pixel of the pattern has a colour of its own.
constexpr int kPatternSize = 64;

// The pattern's colour at a screen point: red and green give x and y, so a
// pixel taken from the wrong place or a shifted copy never matches. Blue
// tells the pattern's two phases apart.
int patternPhase = 0;
// The phase defaults to the global, read at each call, so after SetPhase(1) every caller that
// gives no phase compares against the new blue, DifferenceFromPattern included. Example: (10,12)
// in phase 0 is RGB(30, 36, 0x5A).
COLORREF PatternAt(int x, int y, int phase = patternPhase) { return RGB(x * 3, y * 3, phase ? 0xA5 : 0x5A); }

// A topmost window at the screen's corner showing the pattern.
class PatternWindow {
 public:
  // Registers the class and opens the window at screen (0,0), so client and screen coordinates
  // agree and PatternAt(x, y) is the colour expected on screen at (x, y). In a later test the
  // registration fails and the class already registered is used.
  PatternWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "QvTestPattern";
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "QvTestPattern", "", WS_POPUP, 0, 0, kPatternSize,
                              kPatternSize, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Shown without activation, so the pattern window does not take the focus or the foreground.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
  }
  ~PatternWindow() {
    DestroyWindow(window_);
    // Reset so the next test starts from phase 0, whatever this one set.
    patternPhase = 0;
  }
  HWND Handle() const { return window_; }
  void SetPhase(int phase) {
    patternPhase = phase;
    // Only invalidates: the new colours reach the screen once WM_PAINT is handled, which is why
    // callers pump messages afterwards.
    InvalidateRect(window_, nullptr, FALSE);
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    if (id != WM_PAINT) return DefWindowProcA(window, id, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    // Builds the whole window's pixels as one 32-bit DIB. A DIB pixel is 0x00RRGGBB while a
    // COLORREF is 0x00BBGGRR, so the channels are repacked.
    std::vector<DWORD> bits(kPatternSize * kPatternSize);
    for (int y = 0; y < kPatternSize; ++y) {
      for (int x = 0; x < kPatternSize; ++x) {
        const COLORREF colour = PatternAt(x, y);
        bits[y * kPatternSize + x] = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
      }
    }
    BITMAPINFO info{};
    // The negative height makes the DIB top-down, so row 0 of bits is the window's top row.
    info.bmiHeader = {sizeof info.bmiHeader, kPatternSize, -kPatternSize, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    SetDIBitsToDevice(dc, 0, 0, kPatternSize, kPatternSize, 0, 0, 0, kPatternSize, bits.data(), &info,
                      DIB_RGB_COLORS);
    EndPaint(window, &paint);
    return 0;
  }
  HWND window_;
};

// Reads one pixel from the whole-screen DC, in screen coordinates, as a COLORREF that compares
// directly with PatternAt.
COLORREF ScreenPixel(int x, int y) {
  HDC dc = GetDC(nullptr);
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(nullptr, dc);
  return pixel;
}

// Leaves a known text on the clipboard, so a test can tell a capture that replaced the clipboard
// (text gone) from one that left it alone (still "before"). The movable block belongs to the
// clipboard once set, so it is not freed here.
void PutTextOnClipboard(const char* text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
  memcpy(GlobalLock(memory), text, strlen(text) + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

std::string ClipboardText() {
  std::string text;
  // This marker differs from "", which means the clipboard opened but held no text.
  if (!OpenClipboard(nullptr)) return "(clipboard not opened)";
  if (HANDLE memory = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(memory));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return text;
}

// The clipboard's bitmap as rows of colours; empty when there is none.
std::vector<std::vector<COLORREF>> ClipboardPicture(SIZE& size) {
  std::vector<std::vector<COLORREF>> rows;
  // Zeroed first, so a caller sees 0 × 0 when the clipboard cannot be opened or holds no bitmap.
  size = {0, 0};
  if (!OpenClipboard(nullptr)) return rows;
  if (auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) {
    BITMAP header{};
    GetObjectA(bitmap, sizeof header, &header);
    size = {header.bmWidth, header.bmHeight};
    BITMAPINFO info{};
    // Asks GetDIBits for top-down 32-bit rows, the layout PatternWindow paints, so row 0 is the
    // captured rectangle's top. A 10 × 10 capture yields 100 DWORDs.
    info.bmiHeader = {sizeof info.bmiHeader, header.bmWidth, -header.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> bits(header.bmWidth * header.bmHeight);
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, bitmap, 0, header.bmHeight, bits.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    for (int y = 0; y < header.bmHeight; ++y) {
      std::vector<COLORREF>& row = rows.emplace_back();
      for (int x = 0; x < header.bmWidth; ++x) {
        const DWORD pixel = bits[y * header.bmWidth + x];
        // Repacks 0x00RRGGBB into a COLORREF so each pixel compares directly with PatternAt.
        row.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
      }
    }
  }
  CloseClipboard();
  return rows;
}

// Compares a picture with the pattern from a screen point; answers the
// first difference, or "" when they agree.
std::string DifferenceFromPattern(const std::vector<std::vector<COLORREF>>& rows, POINT origin) {
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      // origin is the screen point of the picture's top-left pixel, so picture (x, y) should equal
      // the pattern at origin + (x, y) in the current phase. A copy cut one pixel too far left
      // with origin (10,10) fails at (0,0): it has red 27 where 30 is wanted.
      const COLORREF want = PatternAt(origin.x + x, origin.y + y);
      if (rows[y][x] != want) {
        char text[96];
        snprintf(text, sizeof text, "(%d,%d): %06lx, want %06lx", static_cast<int>(x), static_cast<int>(y),
                 rows[y][x], want);
        return text;
      }
    }
  }
  return "";
}

class CaptureTest : public qvtest::PanelFixture {
 protected:
  void SetUp() override {
    // The pattern is shown and painted before the tests read pixels; pumping lets its WM_PAINT
    // run.
    pattern_ = std::make_unique<PatternWindow>();
    qvtest::PumpMessages(100);
    PutTextOnClipboard("before");
  }
  void TearDown() override {
    // The panel goes first, then the pattern it may have been covering.
    PanelFixture::TearDown();
    pattern_.reset();
  }

  // Presses and releases button 5 on the panel.
  void PressCaptureButton() {
    // Sent straight to the panel's window procedure at client (100, 10). The real cursor does not
    // move, and the press lands whatever lies on the screen.
    SendMessageA(Panel().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 10));
    SendMessageA(Panel().Handle(), WM_LBUTTONUP, 0, MAKELPARAM(100, 10));
  }

  // Sends a mouse message for a screen point to a window, in its client
  // coordinates.
  static void MouseAt(HWND window, UINT message, POINT screen) {
    ScreenToClient(window, &screen);
    // Only the press carries MK_LBUTTON; moves and the release carry no key state. Example: with
    // the cover's client origin at screen (-1920, 0), screen (10, 10) becomes client (1930, 10).
    SendMessageA(window, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(screen.x, screen.y));
  }

  // A whole drag through one window's messages: press, a move by way of a
  // point elsewhere (whose outline must go too), release.
  static void Drag(HWND window, POINT from, POINT to) {
    MouseAt(window, WM_LBUTTONDOWN, from);
    // From (10,10) to (19,19) the detour is (14 + 3, 14 + 5) = (17,19). It gives an outline for a
    // rectangle other than the final one, and that outline must be erased before the last one is
    // drawn.
    MouseAt(window, WM_MOUSEMOVE, {(from.x + to.x) / 2 + 3, (from.y + to.y) / 2 + 5});
    MouseAt(window, WM_MOUSEMOVE, to);
    MouseAt(window, WM_LBUTTONUP, to);
  }

  void ExpectCaptureOver() {
    // These checks hold for a finished capture, copied or cancelled: grab mode off, the panel
    // visible again, the cover hidden and no window holding the mouse capture.
    EXPECT_FALSE(Panel().Capture().GrabMode());
    EXPECT_TRUE(IsWindowVisible(Panel().Handle()));
    EXPECT_FALSE(IsWindowVisible(Panel().Capture().CoverWindow()));
    EXPECT_EQ(GetCapture(), nullptr);
  }

  std::unique_ptr<PatternWindow> pattern_;
};

TEST_F(CaptureTest, ButtonFiveHidesThePanelAndCoversTheScreen) {
  MakePanel();
  PressCaptureButton();
  // ASSERT, because the rest of the test relies on the grab having begun.
  ASSERT_TRUE(Panel().Capture().GrabMode());
  EXPECT_FALSE(Panel().Capture().GrabStarted());
  EXPECT_FALSE(IsWindowVisible(Panel().Handle()));
  HWND cover = Panel().Capture().CoverWindow();
  ASSERT_TRUE(IsWindowVisible(cover));
  EXPECT_EQ(GetCapture(), cover);

  RECT area;
  GetWindowRect(cover, &area);
  // The cover spans the whole virtual screen, every monitor included, and that screen's origin may
  // be negative.
  EXPECT_EQ(area.left, GetSystemMetrics(SM_XVIRTUALSCREEN));
  EXPECT_EQ(area.top, GetSystemMetrics(SM_YVIRTUALSCREEN));
  EXPECT_EQ(area.right - area.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
  EXPECT_EQ(area.bottom - area.top, GetSystemMetrics(SM_CYVIRTUALSCREEN));
  EXPECT_TRUE(GetWindowLongA(cover, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // The point under the pattern now belongs to the cover, which takes the
  // press there.
  EXPECT_EQ(WindowFromPoint({15, 15}), cover);

  // The crosshair is loaded by name from this module's resources; both the cover's class cursor
  // and the current cursor must be it.
  HCURSOR crosshair = LoadCursorA(GetModuleHandleA(nullptr), "GRAB_C");
  EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrA(cover, GCLP_HCURSOR)), crosshair);
  EXPECT_EQ(GetCursor(), crosshair);

  // A right press ends grab mode even before any drag has started.
  MouseAt(cover, WM_RBUTTONDOWN, {15, 15});
  ExpectCaptureOver();
}

TEST_F(CaptureTest, CrosshairCursorAsLoaded) {
  HCURSOR crosshair = LoadCursorA(GetModuleHandleA(nullptr), "GRAB_C");
  ASSERT_NE(crosshair, nullptr);
  ICONINFO info{};
  // GetIconInfo hands back mask bitmaps that the caller must delete, hence the DeleteObject below.
  ASSERT_TRUE(GetIconInfo(crosshair, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 15u);
  EXPECT_EQ(info.yHotspot, 15u);
  EXPECT_EQ(info.hbmColor, nullptr);  // monochrome: AND mask over XOR mask
  BITMAP header{};
  GetObjectA(info.hbmMask, sizeof header, &header);
  ASSERT_EQ(header.bmWidth, 32);
  // A monochrome cursor keeps both masks in one bitmap twice the cursor's height: rows 0–31 are
  // the AND mask and rows 32–63 the XOR mask, for a 32 × 32 crosshair.
  ASSERT_EQ(header.bmHeight, 64);

  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
  } mono{{sizeof(BITMAPINFOHEADER), 32, -64, 1, 1, BI_RGB, 0, 0, 0, 0, 0}, {}};
  // A 32-pixel row at 1 bit per pixel is 4 bytes and already DWORD-aligned, so each DWORD holds
  // one row.
  DWORD rows[64];
  HDC dc = GetDC(nullptr);
  ASSERT_EQ(GetDIBits(dc, info.hbmMask, 0, 64, rows, reinterpret_cast<BITMAPINFO*>(&mono), DIB_RGB_COLORS), 64);
  ReleaseDC(nullptr, dc);
  DeleteObject(info.hbmMask);
  // Pixels run from the high bit of each byte: x = 14 is bit 7 − 6 = 1 of byte 14 / 8 = 1.
  auto bit = [&](int x, int y) { return (reinterpret_cast<const BYTE*>(&rows[y])[x / 8] >> (7 - x % 8)) & 1; };
  int faults = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Double lines at 14 and 16 on each axis leave column 15 and row 15 clear around the hotspot
      // (15, 15).
      const bool black = x == 14 || x == 16 || y == 14 || y == 16;
      // Black: AND 0, XOR 0. Transparent: AND 1, XOR 0.
      if (bit(x, y) != (black ? 0 : 1) || bit(x, y + 32) != 0) {
        // Only the first four bad pixels are reported, to keep the log short; the total is checked
        // below.
        if (++faults < 5) ADD_FAILURE() << "cursor pixel (" << x << "," << y << ")";
      }
    }
  }
  EXPECT_EQ(faults, 0);
}

TEST_F(CaptureTest, RubberBandInvertsTheOutlineAndComesOffAgain) {
  MakePanel();
  // Corners and edge midpoints of the rectangle from (10,10) to (19,19), with both ends included.
  const POINT outline[] = {{10, 10}, {19, 10}, {19, 19}, {10, 19}, {15, 10}, {19, 15}, {15, 19}, {10, 15}};
  Panel().Capture().DrawRubberBand(10, 10, 19, 19);
  for (POINT p : outline) {
    // The band inverts with XOR, so each outline pixel is the pattern's complement. The centre
    // (15,15) and (20,20), just outside, stay untouched.
    EXPECT_EQ(ScreenPixel(p.x, p.y), PatternAt(p.x, p.y) ^ 0xFFFFFF) << p.x << "," << p.y;
  }
  EXPECT_EQ(ScreenPixel(15, 15), PatternAt(15, 15));
  EXPECT_EQ(ScreenPixel(20, 20), PatternAt(20, 20));
  // Drawing the same band again inverts it back, which is how an outline is erased.
  Panel().Capture().DrawRubberBand(10, 10, 19, 19);
  for (POINT p : outline) EXPECT_EQ(ScreenPixel(p.x, p.y), PatternAt(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(CaptureTest, DragInEitherDirectionCopiesTheRectangleEndsIncluded) {
  struct Case {
    const char* name;
    POINT from, to;
    bool throughPanel;  // the hidden panel's own messages instead of the cover's
  };
  const Case cases[] = {
      {"down right", {10, 10}, {19, 19}, false},
      {"up left", {19, 19}, {10, 10}, false},
      {"up right", {10, 19}, {19, 10}, false},
      {"through the panel", {19, 19}, {10, 10}, true},
  };
  MakePanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutTextOnClipboard("before");
    PressCaptureButton();
    ASSERT_TRUE(Panel().Capture().GrabMode());
    // The last case drives the panel's own window, hidden by then, with the same messages, and the
    // drag must still complete.
    Drag(c.throughPanel ? Panel().Handle() : Panel().Capture().CoverWindow(), c.from, c.to);
    ExpectCaptureOver();

    SIZE size;
    const auto picture = ClipboardPicture(size);
    // Ends are included: 19 − 10 + 1 = 10 pixels a side, whichever corner the drag starts from.
    EXPECT_EQ(size.cx, 10);
    EXPECT_EQ(size.cy, 10);
    EXPECT_EQ(DifferenceFromPattern(picture, {10, 10}), "");
    // The copy replaced the clipboard's contents, so the "before" text is gone.
    EXPECT_EQ(ClipboardText(), "");
  }
}

TEST_F(CaptureTest, PictureHoldsNeitherPanelNorOutline) {
  MakePanel();
  // The panel lies over the pattern: on the screen before, not in the copy.
  SetWindowPos(Panel().Handle(), HWND_TOPMOST, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  qvtest::PumpMessages(100);
  ASSERT_NE(ScreenPixel(12, 12), PatternAt(12, 12));

  PressCaptureButton();
  HWND cover = Panel().Capture().CoverWindow();
  MouseAt(cover, WM_LBUTTONDOWN, {10, 10});
  // An excursion to (14,30), whose outline must be gone before the copy is made.
  MouseAt(cover, WM_MOUSEMOVE, {14, 30});
  MouseAt(cover, WM_MOUSEMOVE, {19, 19});
  // The pattern changes under the cover, which goes on showing the screen
  // as it was: a copy of the cover would hold the old phase.
  pattern_->SetPhase(1);
  qvtest::PumpMessages(100);
  // The screen still shows the old phase, because the cover hides the repaint.
  EXPECT_EQ(ScreenPixel(40, 40), PatternAt(40, 40, 0));
  EXPECT_EQ(ScreenPixel(15, 10), PatternAt(15, 10, 0) ^ 0xFFFFFF);  // the outline
  MouseAt(cover, WM_LBUTTONUP, {19, 19});
  ExpectCaptureOver();

  SIZE size;
  const auto picture = ClipboardPicture(size);
  ASSERT_EQ(size.cx, 10);
  // Compared in phase 1: the copy came from the live screen after the cover went, with neither
  // panel nor outline in it.
  EXPECT_EQ(DifferenceFromPattern(picture, {10, 10}), "");
  EXPECT_EQ(ScreenPixel(40, 40), PatternAt(40, 40, 1));
  RECT frame;
  GetWindowRect(Panel().Handle(), &frame);
  // The panel comes back to where it was before the capture.
  EXPECT_EQ(frame.left, 5);
  EXPECT_EQ(frame.top, 5);
}

TEST_F(CaptureTest, EmptyRectangleCopiesNothingAndShowsThePanel) {
  struct Case {
    const char* name;
    POINT from, to;
  };
  // Corners that share a row or a column make an empty rectangle, although ends are included
  // elsewhere: the horizontal case would otherwise be 10 × 1.
  const Case cases[] = {
      {"click", {12, 12}, {12, 12}},
      {"horizontal", {10, 12}, {19, 12}},
      {"vertical", {12, 19}, {12, 10}},
  };
  MakePanel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PressCaptureButton();
    Drag(Panel().Capture().CoverWindow(), c.from, c.to);
    ExpectCaptureOver();
    // Nothing was copied: the text is untouched and there is no bitmap. The pixel checks at both
    // ends show that no outline was left behind.
    EXPECT_EQ(ClipboardText(), "before");
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    for (POINT p : {c.from, c.to}) EXPECT_EQ(ScreenPixel(p.x, p.y), PatternAt(p.x, p.y));
  }
}

TEST_F(CaptureTest, RightButtonCancels) {
  MakePanel();
  PressCaptureButton();
  HWND cover = Panel().Capture().CoverWindow();
  MouseAt(cover, WM_LBUTTONDOWN, {10, 10});
  MouseAt(cover, WM_MOUSEMOVE, {19, 19});
  MouseAt(cover, WM_RBUTTONDOWN, {19, 19});
  ExpectCaptureOver();
  EXPECT_EQ(ClipboardText(), "before");
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  // The outline went with the capture.
  for (POINT p : {POINT{10, 10}, POINT{19, 10}, POINT{15, 19}, POINT{10, 15}}) {
    EXPECT_EQ(ScreenPixel(p.x, p.y), PatternAt(p.x, p.y)) << p.x << "," << p.y;
  }
  // A later release is the panel's own again: it copies nothing.
  MouseAt(cover, WM_LBUTTONUP, {19, 19});
  EXPECT_EQ(ClipboardText(), "before");
}

// Esc on the keyboard and a capture that another window takes away end the
// capture as the right button does: nothing copied, nothing left drawn.
TEST_F(CaptureTest, EscapeAndAStolenCaptureCancel) {
  MakePanel();
  // A window of this thread, never shown, that takes the mouse capture away from the cover.
  HWND thief = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  const std::function<void()> cancels[] = {
      [] {
        // Injected as real keyboard input, so it reaches the capture only through the message
        // queue, which the pump then drains.
        keybd_event(VK_ESCAPE, 0, 0, 0);
        keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
        qvtest::PumpMessages(200);
      },
      [thief] {
        // Taking the capture sends the cover its capture-changed notice; releasing it at once
        // leaves no window with the capture, as ExpectCaptureOver requires.
        SetCapture(thief);
        ReleaseCapture();
      },
  };
  for (const auto& cancel : cancels) {
    PressCaptureButton();
    HWND cover = Panel().Capture().CoverWindow();
    ASSERT_TRUE(Panel().Capture().GrabMode());
    MouseAt(cover, WM_LBUTTONDOWN, {10, 10});
    MouseAt(cover, WM_MOUSEMOVE, {19, 19});
    cancel();
    ExpectCaptureOver();
    EXPECT_EQ(ClipboardText(), "before");
    for (POINT p : {POINT{10, 10}, POINT{19, 10}, POINT{15, 19}, POINT{10, 15}}) {
      EXPECT_EQ(ScreenPixel(p.x, p.y), PatternAt(p.x, p.y)) << p.x << "," << p.y;
    }
  }
  DestroyWindow(thief);
}

TEST_F(CaptureTest, RealMouseDrag) {
  MakePanel();
  PressCaptureButton();
  auto input = [](DWORD flags, POINT screen) {
    INPUT event{};
    event.type = INPUT_MOUSE;
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    // Absolute input is scaled to 0–65535 across the virtual desk, and half a pixel's step is
    // added so the point maps back inside the intended pixel. Example: with the virtual screen at
    // x 0 and 1920 wide, x 10 gives 341 + 17 = 358.
    event.mi.dx = MulDiv(screen.x - GetSystemMetrics(SM_XVIRTUALSCREEN), 65536, width) + 65536 / width / 2;
    event.mi.dy = MulDiv(screen.y - GetSystemMetrics(SM_YVIRTUALSCREEN), 65536, height) + 65536 / height / 2;
    event.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    SendInput(1, &event, sizeof event);
    qvtest::PumpMessages(50);
  };
  // The first move puts the cursor on (10,10) before the press. Each step is pumped, so the cover
  // handles them in order.
  input(0, {10, 10});
  input(MOUSEEVENTF_LEFTDOWN, {10, 10});
  input(0, {15, 30});
  input(0, {19, 19});
  input(MOUSEEVENTF_LEFTUP, {19, 19});
  qvtest::PumpMessages(100);
  ExpectCaptureOver();
  SIZE size;
  const auto picture = ClipboardPicture(size);
  EXPECT_EQ(size.cx, 10);
  EXPECT_EQ(size.cy, 10);
  EXPECT_EQ(DifferenceFromPattern(picture, {10, 10}), "");
}

}  // namespace
