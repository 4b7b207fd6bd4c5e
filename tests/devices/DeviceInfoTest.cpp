// The Device info window on real windows: its class and template, the
// device choice, the reports for the screen and the test printer against
// GetDeviceCaps, the silent paths, one window at a time, and the owner
// drawing of the three kinds of line to the pixel.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "devices/DeviceInfoDialog.h"
#include "devices/DeviceReport.h"
#include "devices/Devices.h"
#include "devices/PrinterProfile.h"
#include "devices/ReportLines.h"
#include "tests/devices/DevicesFixture.h"
#include "tests/support/DibCanvas.h"
#include "tests/support/TemplateCheck.h"

namespace {

using qv::DeviceInfoDialog;

// The [devices] keys as the profile gives them, read with room to spare.
std::vector<std::string> ProfileKeys() {
  // The list is zero-filled and holds 64 KiB, so a key list that fits comes back as zero-ended
  // names followed by a closing zero, and the walk below always finds an end.
  std::string list(1 << 16, '\0');
  GetProfileStringA("devices", nullptr, "", list.data(), static_cast<DWORD>(list.size()));
  std::vector<std::string> keys;
  // Each step skips a name and its zero, and the walk stops at the first empty name, so an empty
  // [devices] gives no keys.
  for (const char* key = list.c_str(); *key; key += std::strlen(key) + 1) keys.push_back(key);
  return keys;
}

// The bytes of a key list: each name and its zero, and the closing zero.
std::size_t KeyListBytes(const std::vector<std::string>& keys) {
  // Counting starts at one for the closing zero; {"Beta", "alpha"} takes 1 + 5 + 6 = 12 bytes.
  std::size_t bytes = 1;
  for (const std::string& key : keys) bytes += key.size() + 1;
  return bytes;
}

// Printers whose key list takes exactly size bytes.
std::map<std::string, std::string> KeyListOfSize(std::size_t size) {
  std::map<std::string, std::string> entries;
  // One byte is held back for the closing zero, so size is expected to be at least one; a size of
  // one gives an empty map.
  std::size_t left = size - 1;
  // Each round uses bytes for a name and its zero. With left = 45, the first name takes 41 bytes
  // (40 characters), and the last then takes the remaining 4 as "P00", because resize cuts the
  // prefix. The two-byte floor keeps that last name at least one character long.
  for (int number = 0; left > 0; ++number) {
    // Names of 40 or so; the last takes what is left, and the one before
    // leaves it at least two bytes.
    std::size_t bytes = left <= 41 ? left : (left - 41 < 2 ? 39 : 41);
    char prefix[8];
    // The numbered prefix keeps the long names distinct, so the map merges none of them and the
    // byte total stays exact.
    std::snprintf(prefix, sizeof prefix, "P%03d ", number);
    std::string name = prefix;
    name.resize(bytes - 1, 'x');
    // Every entry gets the same ordinary value, because only the lengths of the names matter here.
    entries[name] = "LASER,LPT1:";
    left -= bytes;
  }
  return entries;
}

std::vector<std::string> ExpectedReport(HDC dc) {
  // The expected lines come from the same ReportLines, fed by GetDeviceCaps on the given DC. A
  // mismatch therefore means the dialog asked the wrong device, not that it formatted a line
  // differently.
  return qv::ReportLines([dc](int index) { return GetDeviceCaps(dc, index); });
}

class DeviceInfoTest : public qvtest::DevicesFixture {
 protected:
  void TearDown() override {
    // Any window a test leaves open is destroyed, so the next test's Open creates a fresh one.
    if (DeviceInfoDialog* open = DeviceInfoDialog::Current()) DestroyWindow(open->Handle());
  }
  HWND Open() {
    // The opened window is found through Current(); nullptr means none opened.
    qv::OpenDeviceInfo();
    return DeviceInfoDialog::Current() ? DeviceInfoDialog::Current()->Handle() : nullptr;
  }
  static HWND Choice(HWND window) { return GetDlgItem(window, DeviceInfoDialog::kDeviceChoice); }
  static HWND Report(HWND window) { return GetDlgItem(window, DeviceInfoDialog::kReport); }
  // Chooses an entry as a user does: the selection, then its notification.
  static void Choose(HWND window, const std::string& name) {
    // Starting from -1 searches the whole list for an exact, case-insensitive match.
    const LRESULT index =
        SendMessageA(Choice(window), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
    // A failed ASSERT here returns only from this helper, not from the calling test.
    ASSERT_NE(index, CB_ERR) << name;
    SendMessageA(Choice(window), CB_SETCURSEL, index, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification a user's choice would raise is sent
    // by hand.
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(DeviceInfoDialog::kDeviceChoice, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Choice(window)));
  }
};

TEST_F(DeviceInfoTest, ClassAndTemplateAsGiven) {
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(qvtest::WindowText(window), "Device info");
  // Class names compare without case, hence _stricmp.
  EXPECT_EQ(_stricmp(qvtest::ClassOf(window).c_str(), "bordlg_qvdevinfo"), 0);
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
  EXPECT_EQ(GetParent(window), nullptr);
  const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
  // The mask checks absence as well as presence: WS_POPUP and DS_MODALFRAME must be off while the
  // other four bits are on.
  EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE | DS_MODALFRAME),
            static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE));
  EXPECT_EQ(GetClassLongPtrA(window, GCL_STYLE), static_cast<ULONG_PTR>(CS_HREDRAW | CS_VREDRAW));
  // DLGWINDOWEXTRA as the extra bytes shows the class was registered for a dialog window.
  EXPECT_EQ(GetClassLongPtrA(window, GCL_CBWNDEXTRA), static_cast<ULONG_PTR>(DLGWINDOWEXTRA));
  HICON icon = reinterpret_cast<HICON>(GetClassLongPtrA(window, GCLP_HICON));
  EXPECT_NE(icon, nullptr);
  EXPECT_EQ(icon, LoadIconA(GetModuleHandleA(nullptr), "DEVINFOICON"));
  // COLOR_WINDOW + 1 is the usual way a class names a system-colour background.
  EXPECT_EQ(GetClassLongPtrA(window, GCLP_HBRBACKGROUND), static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
  qvtest::ExpectTemplateItems(
      window, {
                  {101, "ComboBox", "Screen", 8, 8, 168, 0, WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_HASSTRINGS},
                  {102, "ListBox", "", 9, 23, 166, 0,
                   WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS},
                  {103, "BorShade", "", 5, 5, 174, 122, 0x8001},
              });
}

TEST_F(DeviceInfoTest, OpensOnTheScreenWithThePrintersInTheirOrderAfterIt) {
  // Mixed-case names and an 82-character name test both the order and the handling of long names.
  qvtest::SetPrinterEntries({{"Zeta", "ZETA,LPT1:"}, {"alpha", "ALPHA,LPT2:"}, {std::string(82, 'L'), "L,LPT1:"}}, "");
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  // The profile's order (what Wine keeps, sorted, is its own affair), long
  // names too.
  std::vector<std::string> inProfileOrder{"Screen"};
  // The expectation follows the order in which the profile returns keys, not a sorted order.
  for (const std::string& key : ProfileKeys()) inProfileOrder.push_back(key);
  // Every entry the helper knows about must appear among the profile's keys.
  EXPECT_EQ(inProfileOrder.size(), 1 + qvtest::DeviceEntries().size());
  EXPECT_EQ(qvtest::ComboLines(Choice(window)), inProfileOrder);
  // Screen, at index 0, is the first choice.
  EXPECT_EQ(SendMessageA(Choice(window), CB_GETCURSEL, 0, 0), 0);
  HDC dc = GetDC(window);
  EXPECT_EQ(qvtest::ListLines(Report(window)), ExpectedReport(dc));
  ReleaseDC(window, dc);
  EXPECT_NE(qvtest::ListLines(Report(window))[2], "");
}

// A key list that fills its buffer but for one or two bytes looks cut; it
// is asked for again rather than losing its last name, and a longer one
// comes whole too.
TEST_F(DeviceInfoTest, EveryPrinterIsOfferedWhateverTheLengthOfTheKeyList) {
  constexpr std::size_t room = qv::kFirstProfileRoom;
  // The sizes run from just below the first room to three times it, so cut-looking lists and lists
  // that need a second read are both covered.
  for (const std::size_t size : {room - 3, room - 2, room - 1, room, room + 1, 3 * room}) {
    SCOPED_TRACE(size);
    qvtest::SetPrinterEntries(KeyListOfSize(size), "");
    const std::vector<std::string> keys = ProfileKeys();
    // This confirms the builder hit the exact size before the reader is judged.
    ASSERT_EQ(KeyListBytes(keys), size);
    EXPECT_EQ(qv::ReadDeviceKeys(), keys);
  }
  // The window opens with the last list, the one of three rooms.
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  std::vector<std::string> offered = qvtest::ComboLines(Choice(window));
  offered.erase(offered.begin());  // "Screen"
  EXPECT_EQ(offered, ProfileKeys());
}

// A second printer of the spooler, on the test printer's driver and queue,
// for one scope; the spooler writes and takes away its [devices] entry.
class AddedPrinter {
 public:
  // The test printer's level-2 information is copied and renamed. The share, devmode, security and
  // attributes are cleared, and the copy is added. Any failure leaves added_ false.
  explicit AddedPrinter(std::string name) : name_(std::move(name)) {
    HANDLE model = nullptr;
    if (!OpenPrinterA(const_cast<char*>(qvtest::kCupsPrinter), &model, nullptr)) return;
    DWORD needed = 0;
    // The first call, with no buffer, only asks for the size needed.
    GetPrinterA(model, 2, nullptr, 0, &needed);
    std::vector<BYTE> bytes(needed);
    // A needed size of zero means the size query failed, so no read is tried.
    const bool read = needed && GetPrinterA(model, 2, bytes.data(), needed, &needed);
    ClosePrinter(model);
    if (!read) return;
    // The copy's strings still point into bytes, which lives until the end of the constructor,
    // past AddPrinterA.
    PRINTER_INFO_2A info = *reinterpret_cast<PRINTER_INFO_2A*>(bytes.data());
    info.pPrinterName = name_.data();
    info.pShareName = nullptr;
    info.pDevMode = nullptr;
    info.pSecurityDescriptor = nullptr;
    info.Attributes = 0;
    HANDLE added = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&info));
    if (added) ClosePrinter(added);
    added_ = added != nullptr;
  }
  ~AddedPrinter() {
    HANDLE printer = nullptr;
    // Only a printer this object added is deleted, so an existing printer of the same name is left
    // alone.
    if (added_ && OpenPrinterA(name_.data(), &printer, nullptr)) {
      DeletePrinter(printer);
      ClosePrinter(printer);
    }
  }
  // Copies are deleted so that two objects cannot both delete the same printer.
  AddedPrinter(const AddedPrinter&) = delete;
  AddedPrinter& operator=(const AddedPrinter&) = delete;
  bool Added() const { return added_; }

 private:
  std::string name_;
  bool added_ = false;
};

TEST_F(DeviceInfoTest, APrinterWithALongNameIsListedAndReportedOnWithItsWholeValue) {
  // "QV Long " has 8 characters, plus 84, making 92.
  const std::string name = "QV Long " + std::string(84, 'N');  // 92 characters
  AddedPrinter printer(name);
  ASSERT_TRUE(printer.Added());
  // Ports past the first room of a read come whole too.
  const std::string value = qvtest::DeviceEntries()[name] + std::string(600, ',');
  // The long value is written after the spooler's own entry, so the dialog will read it.
  WriteProfileStringA("devices", name.c_str(), value.c_str());
  EXPECT_EQ(qv::ReadProfileText("devices", name.c_str()), value);
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  // The screen report comes first, before any choice is made.
  ASSERT_EQ(qvtest::ListLines(Report(window))[2], "Technology: Raster display");
  Choose(window, name);
  EXPECT_EQ(qvtest::ListLines(Report(window))[2], "Technology: Raster printer");
}

TEST_F(DeviceInfoTest, TheTestPrinterReportsAsARasterPrinterAndTheScreenComesBack) {
  const auto found = printers_.Devices().find(qvtest::kCupsPrinter);
  ASSERT_NE(found, printers_.Devices().end()) << "the test printer is not in [devices]";
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  const std::string value = found->second;
  // The value splits at its first comma: "wineps.drv,CUPS:Queue" gives the driver "wineps.drv" and
  // the output "CUPS:Queue".
  const size_t comma = value.find(',');
  HDC printer = CreateDCA(value.substr(0, comma).c_str(), qvtest::kCupsPrinter, value.substr(comma + 1).c_str(), nullptr);
  ASSERT_NE(printer, nullptr);
  // The expectation is taken from a DC of the test's own, which is deleted before the dialog
  // switches.
  const std::vector<std::string> expected = ExpectedReport(printer);
  DeleteDC(printer);

  Choose(window, qvtest::kCupsPrinter);
  const auto lines = qvtest::ListLines(Report(window));
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(lines[2], "Technology: Raster printer");

  // Choosing Screen again must bring the display report back.
  Choose(window, "Screen");
  EXPECT_EQ(qvtest::ListLines(Report(window))[2], "Technology: Raster display");
}

TEST_F(DeviceInfoTest, AChoiceWithoutAContextKeepsTheReport) {
  // The three entries fail in different ways: a value with no comma, a driver with no DC, and a
  // key removed after the list was filled.
  qvtest::SetPrinterEntries({{"No comma", "LASER"}, {"No driver", "NOSUCHDRIVER,LPT1:"}, {"Gone", "GONE,LPT1:"}}, "");
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  // A null value deletes the key; the name stays in the combo box because the box was already
  // filled.
  WriteProfileStringA("devices", "Gone", nullptr);
  const auto screen = qvtest::ListLines(Report(window));
  for (const char* name : {"No comma", "No driver", "Gone"}) {
    SCOPED_TRACE(name);
    Choose(window, name);
    // The report must stay the screen's lines even though the choice has changed.
    EXPECT_EQ(qvtest::ListLines(Report(window)), screen);
    // The combo box still shows the chosen name.
    EXPECT_EQ(qvtest::WindowText(Choice(window)), name);
  }
}

TEST_F(DeviceInfoTest, OneWindowAtATimeAndANewOneAfterClosing) {
  HWND first = Open();
  ASSERT_NE(first, nullptr);
  // Focus is dropped so that the second Open has to restore it.
  SetFocus(nullptr);
  // A second Open returns the window already open instead of making another.
  EXPECT_EQ(Open(), first);
  EXPECT_EQ(qvtest::ThreadWindows("Device info"), std::vector<HWND>{first});
  EXPECT_TRUE(qvtest::FocusWithin(first));
  // Enter, Esc and the system menu's Close each end it.
  for (UINT how : {0u, 1u, 2u}) {
    HWND window = Open();
    ASSERT_NE(window, nullptr);
    if (how == 0) SendMessageA(window, WM_COMMAND, IDOK, 0);
    if (how == 1) SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    if (how == 2) SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(window)) << how;
    // Current() is cleared once the window is gone, so the next Open creates a new one.
    EXPECT_EQ(DeviceInfoDialog::Current(), nullptr);
  }
}

// One line drawn into a canvas: the item is 180 wide from x = 0 and 16 high
// from y = 20, so h = 8.
struct LineCanvas {
  // B = T + 16, and h is half of that height.
  static constexpr int L = 0, T = 20, R = 180, B = 36, h = 8;
  // The canvas is filled blue, so any pixel the drawing never touches reads as kCanvas.
  qvtest::DibCanvas canvas{200, 60, RGB(0, 0, 255)};
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  void Draw(const std::string& text, UINT action = ODA_DRAWENTIRE) {
    // The font is selected on each draw so the text measures the same as in the heading test.
    SelectObject(canvas.Dc(), font);
    qv::DrawReportLine(canvas.Dc(), RECT{L, T, R, B}, text, action);
  }
};

// kCanvas must equal the canvas's fill colour.
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kGrey = RGB(192, 192, 192),
                   kCanvas = RGB(0, 0, 255);

struct PixelCase {
  int x, y;
  COLORREF colour;
  const char* what;
};

void ExpectPixels(const LineCanvas& line, const std::vector<PixelCase>& cases) {
  for (const PixelCase& c : cases) {
    // A mismatch reports its label and coordinates.
    EXPECT_EQ(line.canvas.Pixel(c.x, c.y), c.colour) << c.what << " at " << c.x << "," << c.y;
  }
}

TEST(ReportLineDrawingTest, PlainLineSidesTextAndBackground) {
  using C = LineCanvas;
  LineCanvas line;
  line.Draw("Bits per pixel: 24");
  // A plain line is framed by a white outer line at L+7, a black inner line at L+10, a white inner
  // line at R-10 and a black outer line at R-7. The grey fill stops one pixel short of R.
  ExpectPixels(line, {
                         {C::L + 7, C::T, kWhite, "outer left"},
                         {C::L + 7, C::B - 1, kWhite, "outer left, last row"},
                         {C::L + 10, C::T + 5, kBlack, "inner left"},
                         {C::R - 10, C::T + 5, kWhite, "inner right"},
                         {C::R - 7, C::B - 1, kBlack, "outer right"},
                         {C::L + 8, C::T + 5, kGrey, "between the left lines"},
                         {C::L, C::T, kGrey, "fill from the item's corner"},
                         {C::L, C::B - 1, kGrey, "fill's last row"},
                         {C::L, C::B, kCanvas, "below the item"},
                         {C::L + 7, C::B, kCanvas, "no line below the item"},
                         {C::R - 1, C::T, kCanvas, "fill stops before the right edge"},
                     });
  // The text in black between the inner lines, starting at L+13.
  const RECT text{C::L + 11, C::T, C::R - 11, C::B};
  // The black text must start past the inner line and not on the item's top row, and must have at
  // least 30 pixels.
  const RECT inked = line.canvas.Bounds(text, [](COLORREF c) { return c == kBlack; });
  EXPECT_GE(inked.left, C::L + 13);
  EXPECT_GE(inked.top, C::T + 1);
  EXPECT_GT(line.canvas.Count(text, [](COLORREF c) { return c == kBlack; }), 30);
}

TEST(ReportLineDrawingTest, HeadingFrameTopAndRaisedBox) {
  using C = LineCanvas;
  LineCanvas line;
  SIZE extent{};
  SelectObject(line.canvas.Dc(), line.font);
  GetTextExtentPoint32A(line.canvas.Dc(), "Palette", 7, &extent);
  // X is the box's right edge; if "Palette" measured 40 pixels, X would be 66.
  const int X = extent.cx + 26;
  // The leading & marks a heading; it is not drawn, and the box is sized from the text without it.
  line.Draw("&Palette");
  // The heading's lines reach row B, into the item below, joining the frame that continues there.
  ExpectPixels(line, {
                         {C::L + 7, C::B, kWhite, "outer left from the row below"},
                         {C::L + 7, C::T + C::h - 3, kWhite, "outer left's top"},
                         {C::L + 19, C::T + C::h - 3, kWhite, "outer top to the box"},
                         {C::L + 20, C::B - 2, kWhite, "box left"},
                         {C::L + 20, C::T, kWhite, "box top"},
                         {X - 1, C::T, kWhite, "box top's end"},
                         {C::R - 10, C::B, kWhite, "inner right"},
                         {C::R - 10, C::T + C::h + 1, kWhite, "inner right, upper end"},
                         {C::R - 8, C::T + C::h - 3, kWhite, "outer top, right"},
                         {X + 1, C::T + C::h - 3, kWhite, "outer top, at the box"},
                         {C::L + 10, C::B, kBlack, "inner left"},
                         {C::L + 19, C::T + C::h, kBlack, "inner top to the box"},
                         {C::L + 21, C::B - 1, kBlack, "box bottom"},
                         {X, C::B - 1, kBlack, "box right, bottom"},
                         {X, C::T + 1, kBlack, "box right, top"},
                         {C::R - 7, C::B, kBlack, "outer right"},
                         {C::R - 7, C::T + C::h - 2, kBlack, "outer right, upper end"},
                         {C::R - 11, C::T + C::h, kBlack, "inner top, right"},
                         {X + 1, C::T + C::h, kBlack, "inner top, at the box"},
                         {C::R - 10, C::T + C::h - 1, kGrey, "above the inner right's end"},
                         {X, C::T, kGrey, "the box's open corner"},
                     });
  // The text without its mark, inside the box.
  const RECT box{C::L + 21, C::T, X, C::B - 1};
  // Only the inside of the box is searched, so the frame's own black lines are not counted.
  const RECT inked = line.canvas.Bounds(box, [](COLORREF c) { return c == kBlack; });
  EXPECT_GE(inked.left, C::L + 23);
  EXPECT_GT(line.canvas.Count(box, [](COLORREF c) { return c == kBlack; }), 20);
}

TEST(ReportLineDrawingTest, SectionEndFrameBottom) {
  using C = LineCanvas;
  LineCanvas line;
  // "-" ends a section and closes the frame with its bottom lines.
  line.Draw("-");
  // The inner left line starts at T-1, reaching into the row above, while the outer left line
  // stops at the item's top.
  ExpectPixels(line, {
                         {C::L + 7, C::T + C::h + 2, kWhite, "outer left's end"},
                         {C::L + 7, C::T, kWhite, "outer left's top"},
                         {C::L + 7, C::T - 1, kCanvas, "outer left stops at the item"},
                         {C::L + 11, C::T + C::h, kWhite, "inner bottom"},
                         {C::R - 10, C::T + C::h, kWhite, "inner bottom's corner"},
                         {C::R - 10, C::T, kWhite, "inner right's top"},
                         {C::L + 8, C::T + C::h + 3, kBlack, "outer bottom"},
                         {C::R - 8, C::T + C::h + 3, kBlack, "outer bottom's end"},
                         {C::R - 7, C::T + C::h + 3, kBlack, "outer right's foot"},
                         {C::R - 7, C::T, kBlack, "outer right's top"},
                         {C::L + 10, C::T - 1, kBlack, "inner left from the row above"},
                         {C::L + 10, C::T + C::h - 1, kBlack, "inner left's end"},
                         {C::L + 10, C::T + C::h, kGrey, "the inner corner left open"},
                         {C::L + 20, C::T + C::h + 5, kGrey, "below the frame"},
                     });
}

TEST(ReportLineDrawingTest, OnlyAWholeDrawingFillsAndTheDCIsGivenBack) {
  LineCanvas line;
  HDC dc = line.canvas.Dc();
  // The pen and brush are saved so the test can check the drawing restores them.
  HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN), brush = GetCurrentObject(dc, OBJ_BRUSH);
  // A red text colour and OPAQUE mode are set first; the drawing must leave both unchanged.
  const COLORREF textColour = SetTextColor(dc, RGB(255, 0, 0));
  SetBkMode(dc, OPAQUE);
  // ODA_SELECT is not a whole drawing, so the fill is skipped while the lines are drawn again.
  line.Draw("Can do circles.", ODA_SELECT);
  EXPECT_EQ(line.canvas.Pixel(LineCanvas::L + 3, LineCanvas::T + 3), kCanvas);  // nothing filled
  EXPECT_EQ(line.canvas.Pixel(LineCanvas::L + 7, LineCanvas::T + 3), kWhite);   // lines drawn again
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
  EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  // The canvas's own text colour is put back.
  SetTextColor(dc, textColour);
}

TEST_F(DeviceInfoTest, ASelectedLineShowsNoHighlight) {
  HWND window = Open();
  ASSERT_NE(window, nullptr);
  HWND list = Report(window);
  // Item 1 is selected and the list has focus, the state in which a default list box would
  // highlight it.
  SendMessageA(list, LB_SETCURSEL, 1, 0);
  SetFocus(list);
  // The paint is forced before the client area is copied.
  UpdateWindow(list);
  RECT item;
  SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  RECT client;
  GetClientRect(list, &client);
  qvtest::DibCanvas canvas(client.right, client.bottom);
  canvas.CopyClient(list);
  EXPECT_EQ(canvas.Pixel(item.left + 3, item.top + 2), kGrey);
  EXPECT_EQ(canvas.Pixel(item.left + 7, item.top + 2), kWhite);
  // No pixel of the item may be in the system highlight colour.
  EXPECT_EQ(canvas.Count(item, [](COLORREF c) { return c == GetSysColor(COLOR_HIGHLIGHT); }), 0);
}

}  // namespace
