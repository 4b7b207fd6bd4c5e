// The panel's drawing read back from pixels of a DIB section.
#include <gtest/gtest.h>

#include <cstring>

#include "ui/PanelFont.h"
#include "tests/panel/PanelFixture.h"
#include "tests/support/DibCanvas.h"

namespace {

using qvtest::DibCanvas;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kDarkGrey = RGB(128, 128, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kCanvas = RGB(0, 0, 255);

class DrawingTest : public qvtest::PanelFixture {
 protected:
  void SetUp() override { MakePanel("Font=Arial\r\nMaxRAM=3072\r\n", false); }

  // Length and colour of the bar drawn on row: the first pixel that is not
  // the bar's colour ends it.
  static std::pair<int, COLORREF> BarOn(const DibCanvas& canvas, int row) {
    const COLORREF colour = canvas.Pixel(163, row);
    int length = 0;
    while (length < 135 && canvas.Pixel(163 + length, row) == colour) ++length;
    // A bar that starts on dark grey, the well's empty colour, counts as no bar. The 135 limit
    // stops at x 297, the bar's last column.
    return {colour == kDarkGrey ? 0 : length, colour};
  }
};

TEST_F(DrawingTest, PaintCopiesThePictureAndAsksForTheGauge) {
  DibCanvas canvas(306, 30);
  Ticks(1);
  EXPECT_FALSE(Panel().RedrawPending());
  Panel().PaintPanel(canvas.Dc());
  // Painting leaves a gauge redraw pending that was not pending before.
  EXPECT_TRUE(Panel().RedrawPending());
  // Button 1 bevel, the well's frame and its empty interior.
  EXPECT_EQ(canvas.Pixel(3, 10), kWhite);
  EXPECT_EQ(canvas.Pixel(10, 4), kWhite);
  EXPECT_EQ(canvas.Pixel(24, 10), kBlack);
  EXPECT_EQ(canvas.Pixel(10, 25), kBlack);
  EXPECT_EQ(canvas.Pixel(24, 4), kDarkGrey);
  EXPECT_EQ(canvas.Pixel(143, 10), kDarkGrey);
  EXPECT_EQ(canvas.Pixel(200, 4), kDarkGrey);
  EXPECT_EQ(canvas.Pixel(302, 10), kWhite);
  EXPECT_EQ(canvas.Pixel(200, 25), kWhite);
  // The well's interior, x 145 to 300, is black along its middle row.
  for (int x = 145; x <= 300; x += 5) EXPECT_EQ(canvas.Pixel(x, 15), kBlack) << x;
  EXPECT_EQ(canvas.Pixel(1, 1), kGrey);
}

TEST_F(DrawingTest, CollapsedDrawingShiftsLeftBy140) {
  SetFocus(nullptr);
  Panel().SetCollapsed(true);
  DibCanvas canvas(166, 30);
  Panel().PaintPanel(canvas.Dc());
  // Collapsed, the same features sit 140 pixels further left, hence the canvas of 306 − 140 = 166.
  EXPECT_EQ(canvas.Pixel(143 - 140, 10), kDarkGrey);
  EXPECT_EQ(canvas.Pixel(200 - 140, 15), kBlack);
  EXPECT_EQ(canvas.Pixel(302 - 140, 10), kWhite);

  Panel().DrawGaugeText(canvas.Dc(), "Free RAM 640 Kbytes");
  EXPECT_GT(canvas.Count(canvas.Whole(), [](COLORREF c) { return c == kGreen; }), 50);
  Panel().SetCollapsed(false);
}

TEST_F(DrawingTest, BarLengthsAndColourThresholds) {
  struct Case {
    int64_t value;
    int64_t fullScale;
    int length;
    COLORREF colour;
  };
  // Length is value × 135 / fullScale, truncated and capped at 135: 1024 of 3072 gives 45. Up to
  // 45 is red, 46 to 90 yellow, above that green. Signs are ignored, and 20000000 × 135 would
  // exceed 32 bits but still gives 67.
  const Case cases[] = {
      {0, 3072, 0, kDarkGrey},
      {1024, 3072, 45, kRed},
      {2048, 3072, 90, kYellow},
      {45, 135, 45, kRed},
      {46, 135, 46, kYellow},
      {90, 135, 90, kYellow},
      {91, 135, 91, kGreen},
      {3072, 3072, 135, kGreen},
      {99999, 3072, 135, kGreen},
      {-2048, 3072, 90, kYellow},
      {-2048, -3072, 90, kYellow},
      // Would overflow a 32-bit value x 135.
      {20000000, 40000000, 67, kYellow},
  };
  for (const Case& c : cases) {
    DibCanvas canvas(306, 30, kCanvas);
    Panel().DrawBar(canvas.Dc(), c.value, c.fullScale, 8);
    const auto [length, colour] = BarOn(canvas, 8);
    EXPECT_EQ(length, c.length) << c.value << "/" << c.fullScale;
    EXPECT_EQ(colour, c.colour) << c.value << "/" << c.fullScale;
    // The bar is two rows deep, rows 8 and 9; row 10 and column 162 keep the canvas colour.
    EXPECT_EQ(BarOn(canvas, 9), BarOn(canvas, 8));
    // The unfilled rest of the bar is dark grey up to x 297.
    EXPECT_EQ(canvas.Pixel(297, 8), c.length == 135 ? c.colour : kDarkGrey);
    EXPECT_EQ(canvas.Pixel(298, 8), kCanvas);  // nothing past the bar's end
    EXPECT_EQ(canvas.Pixel(162, 8), kCanvas);
    EXPECT_EQ(canvas.Pixel(163, 10), kCanvas);
  }
}

TEST_F(DrawingTest, FullScaleZeroLeavesItsRowBlack) {
  qvtest::WriteSettingsFile("[Panel]\r\nMaxRAM=0\r\nMaxDisk=4096\r\n");
  // A panel of its own, built from a settings file with MaxRAM=0.
  qv::PanelWindow panel(system_);
  ASSERT_TRUE(panel.Create());
  system_.heap = {50, 50};
  system_.drive = {2048 * 1024, 4096 * 1024};
  // Switches to the bar graph and takes one sample before drawing.
  SendMessageA(panel.Handle(), WM_COMMAND, qv::PanelWindow::kCmBarGraph, 0);
  panel.OnTimerTick();

  DibCanvas canvas(306, 30, kCanvas);
  panel.DrawBarGraph(canvas.Dc());
  // A full scale of 0 draws no bar: its row stays black.
  EXPECT_EQ(canvas.Pixel(163, 8), kBlack);
  EXPECT_EQ(canvas.Pixel(250, 9), kBlack);
  // 2048 of 4096 is 67.5 of 135 pixels, truncated to 67, which is yellow.
  EXPECT_EQ(BarOn(canvas, 14), (std::pair<int, COLORREF>{67, kYellow}));
  EXPECT_EQ(BarOn(canvas, 20), (std::pair<int, COLORREF>{67, kYellow}));
  // The label strip and the well's left edge come with it.
  EXPECT_EQ(canvas.Pixel(141, 15), kGrey);
  EXPECT_EQ(canvas.Pixel(143, 15), kDarkGrey);
  EXPECT_EQ(canvas.Pixel(145, 15), kBlack);
}

TEST_F(DrawingTest, GaugeTextStaysInsideTheWellAndWipesThePreviousOne) {
  DibCanvas picture(306, 30, kCanvas);
  // Reference painting, with no gauge text on it.
  Panel().PaintPanel(picture.Dc());
  DibCanvas canvas(306, 30, kCanvas);
  Panel().PaintPanel(canvas.Dc());
  Panel().DrawGaugeText(canvas.Dc(), std::string(120, 'W'));
  int green = 0;
  for (int x = 0; x < 306; ++x) {
    for (int y = 0; y < 30; ++y) {
      // Every pixel outside the well's interior must match the reference, so the 120 W's are
      // clipped to the well.
      const bool inWell = x >= 145 && x <= 300 && y >= 6 && y <= 23;
      if (inWell) {
        green += canvas.Pixel(x, y) == kGreen;
      } else {
        EXPECT_EQ(canvas.Pixel(x, y), picture.Pixel(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_GT(green, 100);

  Panel().DrawGaugeText(canvas.Dc(), "W");
  // A shorter text clears whatever the long one left to its right.
  for (int x = 180; x <= 300; ++x) EXPECT_EQ(canvas.Pixel(x, 15), kBlack) << x;
}

TEST_F(DrawingTest, GaugeFontFromTheSettings) {
  qv::PanelFont font;
  std::memset(font.faceName, 'a', 38);
  font.faceName[38] = '\0';
  font.bold = true;
  font.italic = true;
  const LOGFONTA logFont = qv::GaugeLogFont(font);
  // LOGFONT's face name holds 32 bytes, so 38 letters are cut to 31 plus the terminator.
  EXPECT_EQ(std::strlen(logFont.lfFaceName), 31u);  // cut to what a LOGFONT holds
  EXPECT_EQ(logFont.lfHeight, 15);
  EXPECT_EQ(logFont.lfWeight, FW_BOLD);
  EXPECT_EQ(logFont.lfItalic, 1);
  EXPECT_EQ(logFont.lfOutPrecision, OUT_TT_PRECIS);

  // Cut on a whole letter: a three-byte one that would cross byte 31 goes.
  std::memset(font.faceName, 'a', 29);
  std::strcpy(font.faceName + 29, "\xE4\xB8\xAD");
  // 29 + 3 = 32 bytes leave no room for the terminator, so the letter is dropped whole and 29
  // letters remain.
  EXPECT_STREQ(qv::GaugeLogFont(font).lfFaceName, std::string(29, 'a').c_str());

  font.bold = font.italic = false;
  std::strcpy(font.faceName, "Arial");
  const LOGFONTA plain = qv::GaugeLogFont(font);
  EXPECT_STREQ(plain.lfFaceName, "Arial");
  EXPECT_EQ(plain.lfWeight, FW_NORMAL);
  EXPECT_EQ(plain.lfItalic, 0);
}

}  // namespace
