// The Font Manager window on real windows: its template and set-up, choosing
// a family and tagging it, Save, the closing question on every way out, and
// the sample line painted in the family.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "fonts/FontInfoFile.h"
#include "fonts/FontInfoFormat.h"
#include "fonts/FontManager.h"
#include "fonts/FontManagerDialog.h"
#include "tests/fonts/FontManagerFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/DibCanvas.h"
#include "tests/support/TemplateCheck.h"

namespace {

using namespace fontstest;
using qv::FontManagerDialog;
using qvtest::PressButton;

constexpr qv::AttributeSet kBold = 1u << 8, kItalics = 1u << 10;

// The installed families, one of them (the second) tagged Bold and Italics.
qv::FontCollection TaggedCollection() {
  qv::FontCollection collection = InstalledCollection();
  collection.At(1).attributes = kBold | kItalics;
  collection.At(1).registered = 1;
  return collection;
}

std::vector<std::string> BoxTexts(HWND box) {
  std::vector<std::string> texts;
  for (HWND child : qvtest::Children(box)) texts.push_back(qvtest::WindowText(child));
  return texts;
}

class FontManagerTest : public FontManagerFixture {
 protected:
  // Queues an answer to the closing question.
  void AnswerQuestion(qvtest::DialogDriver& driver, int answer) {
    driver.Expect("Font Manager", [this, answer](HWND box) {
      question_ = BoxTexts(box);
      PressButton(box, answer);
    });
  }
  bool Asked() const {
    return std::find(question_.begin(), question_.end(), "Font info has changed. Save changes?") != question_.end();
  }
  std::vector<std::string> question_;
};

TEST_F(FontManagerTest, OpensAsGivenWithEveryInstalledFamilyAndOnlyOnce) {
  const qv::FontCollection installed = InstalledCollection();
  ASSERT_GE(installed.Count(), 2);
  HWND window = Open(std::nullopt);
  ASSERT_NE(window, nullptr);

  EXPECT_EQ(qvtest::ClassOf(window), "bordlg_qvfontman");
  EXPECT_EQ(qvtest::WindowText(window), "Font Manager");
  EXPECT_EQ(GetParent(window), nullptr);
  EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
  const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
  EXPECT_EQ(style & (WS_POPUP | WS_CHILD | WS_MINIMIZEBOX | WS_CAPTION | WS_SYSMENU),
            static_cast<DWORD>(WS_MINIMIZEBOX | WS_CAPTION | WS_SYSMENU));
  EXPECT_NE(GetClassLongPtrA(window, GCLP_HICON), 0);
  qvtest::ExpectControls(
      window, {
                  {106, "Static", " Member", 107, 5, 31, 9, SS_LEFT},
                  {101, "Static", " Fonts", 13, 5, 23, 9, SS_LEFT},
                  {102, "ListBox", "", 11, 16, 79, 69, WS_TABSTOP | LBS_NOTIFY},
                  {107, "ListBox", "", 105, 16, 87, 70,
                   WS_TABSTOP | LBS_NOTIFY | LBS_MULTIPLESEL | LBS_HASSTRINGS |
                       LBS_USETABSTOPS | LBS_WANTKEYBOARDINPUT},
                  {108, "Static", "Sample", 14, 109, 27, 10, SS_LEFT},
                  {109, "Static", "", 9, 125, 184, 19, SS_LEFT},
                  {111, "Button", "Find font...", 11, 85, 79, 12, WS_TABSTOP | BS_PUSHBUTTON},
                  {110, "Button", "Save", 104, 85, 40, 12, WS_TABSTOP | BS_PUSHBUTTON},
                  {117, "Edit", "Kelvora... the best!", 42, 109, 84, 12, WS_TABSTOP | ES_AUTOHSCROLL},
                  {103, "BorShade", "", 5, 4, 192, 98, 0x8001},
                  {112, "BorCheck", "Registered", 148, 86, 46, 10, WS_TABSTOP | BS_AUTOCHECKBOX},
                  {104, "BorShade", "", 5, 105, 192, 44, 0x8001},
                  {120, "BorCheck", "Bold", 130, 110, 30, 10, WS_TABSTOP | BS_AUTOCHECKBOX},
                  {121, "BorCheck", "Italics", 162, 110, 32, 10, WS_TABSTOP | BS_AUTOCHECKBOX},
              });

  // Every installed TrueType family in order, the 20 words, nothing chosen.
  EXPECT_EQ(ListLines(GetDlgItem(window, 102)), Names(installed));
  const std::vector<std::string> words = ListLines(GetDlgItem(window, 107));
  ASSERT_EQ(words.size(), 20u);
  EXPECT_EQ(words[0], "Roman");
  EXPECT_EQ(words[8], "Bold");
  EXPECT_EQ(words[19], "\"Crazy\" font");
  EXPECT_EQ(SendDlgItemMessageA(window, 102, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_TRUE(SelectedItems(GetDlgItem(window, 107)).empty());
  for (int box : {112, 120, 121}) EXPECT_EQ(IsDlgButtonChecked(window, box), 0u) << box;
  EXPECT_EQ(FontManagerDialog::Open()->Sample().FontSource(), nullptr);
  // Without a file every family is new: closing will offer to save.
  EXPECT_TRUE(qv::FontInfoChanged);

  // Asked for again: the same window and collection, not reloaded.
  const qv::FontCollection* collection = FontManagerDialog::Open()->Collection();
  qv::OpenFontManager();
  EXPECT_EQ(Window(), window);
  EXPECT_EQ(FontManagerDialog::Open()->Collection(), collection);
}

TEST_F(FontManagerTest, ChoosingAndTaggingAFamilyThenSave) {
  const qv::FontCollection tagged = TaggedCollection();
  HWND window = Open(Bytes(tagged));
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(qv::FontInfoChanged);  // the file matches the installed families
  HWND members = GetDlgItem(window, 107);

  // A Member click without a family is taken back at once.
  ToggleItem(window, 107, 3);
  EXPECT_TRUE(SelectedItems(members).empty());
  EXPECT_FALSE(qv::FontInfoChanged);

  // Choosing shows exactly the family's tags and its Registered state.
  ChooseLine(window, 102, 1);
  EXPECT_EQ(SelectedItems(members), (std::vector<int>{8, 10}));
  EXPECT_EQ(IsDlgButtonChecked(window, 112), 1u);
  ChooseLine(window, 102, 0);
  EXPECT_TRUE(SelectedItems(members).empty());
  EXPECT_EQ(IsDlgButtonChecked(window, 112), 0u);

  // Save with nothing changed writes nothing.
  WriteFile(path_, std::nullopt);
  PressButton(window, 110);
  EXPECT_EQ(ReadFile(path_), std::nullopt);

  // Tagging registers the family and marks the change; Save writes it.
  ToggleItem(window, 107, 3);
  EXPECT_TRUE(qv::FontInfoChanged);
  EXPECT_EQ(IsDlgButtonChecked(window, 112), 1u);
  const qv::FontCollection* collection = FontManagerDialog::Open()->Collection();
  EXPECT_EQ(collection->At(0).attributes, 1u << 3);
  PressButton(window, 110);
  EXPECT_FALSE(qv::FontInfoChanged);
  qv::FontCollection expected = TaggedCollection();
  expected.At(0).attributes = 1u << 3;
  expected.At(0).registered = 1;
  EXPECT_EQ(ReadFile(path_), Bytes(expected));

  // Taking every tag away leaves the family registered, with no tags.
  ChooseLine(window, 102, 1);
  ToggleItem(window, 107, 8);
  ToggleItem(window, 107, 10);
  EXPECT_EQ(collection->At(1).attributes, 0u);
  EXPECT_EQ(collection->At(1).registered, 1);
  EXPECT_TRUE(qv::FontInfoChanged);
}

TEST_F(FontManagerTest, UnsavedChangesAreAskedAboutOnEveryWayOut) {
  HWND window = Open(Bytes(TaggedCollection()));
  ASSERT_NE(window, nullptr);
  ChooseLine(window, 102, 0);
  ToggleItem(window, 107, 0);
  ASSERT_TRUE(qv::FontInfoChanged);
  const std::vector<uint8_t> before = *ReadFile(path_);

  struct Way {
    const char* what;
    UINT message;
    WPARAM wParam;
  };
  const Way ways[] = {
      {"Enter", WM_COMMAND, IDOK},
      {"Escape", WM_COMMAND, IDCANCEL},
      {"Close", WM_CLOSE, 0},
  };
  for (const Way& way : ways) {
    qvtest::DialogDriver driver;
    question_.clear();
    AnswerQuestion(driver, IDCANCEL);
    SendMessageA(window, way.message, way.wParam, 0);
    qvtest::PumpMessages(300);  // the dialog manager posts Close on as Cancel
    EXPECT_TRUE(Asked()) << way.what;
    EXPECT_TRUE(IsWindow(window)) << way.what;
  }
  {
    // Windows about to end: Cancel keeps it running.
    qvtest::DialogDriver driver;
    question_.clear();
    AnswerQuestion(driver, IDCANCEL);
    EXPECT_EQ(SendMessageA(window, WM_QUERYENDSESSION, 0, 0), FALSE);
    EXPECT_TRUE(Asked());
  }
  {
    // The panel's Close asks too; Cancel keeps the program.
    qvtest::DialogDriver driver;
    question_.clear();
    AnswerQuestion(driver, IDCANCEL);
    EXPECT_FALSE(qv::FontManagerAllowsExit());
    EXPECT_TRUE(Asked());
  }
  EXPECT_EQ(ReadFile(path_), before);

  // No: the window goes, the file stays as it was.
  {
    qvtest::DialogDriver driver;
    AnswerQuestion(driver, IDNO);
    SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
  }
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(FontManagerDialog::Open(), nullptr);
  EXPECT_EQ(ReadFile(path_), before);

  // Yes: saved, then closed.
  window = Open(Bytes(TaggedCollection()));
  ChooseLine(window, 102, 0);
  ToggleItem(window, 107, 0);
  {
    qvtest::DialogDriver driver;
    AnswerQuestion(driver, IDYES);
    SendMessageA(window, WM_CLOSE, 0, 0);
    qvtest::PumpMessages(300);
  }
  EXPECT_FALSE(IsWindow(window));
  qv::FontCollection expected = TaggedCollection();
  expected.At(0).attributes = 1u;
  expected.At(0).registered = 1;
  EXPECT_EQ(ReadFile(path_), Bytes(expected));
}

TEST_F(FontManagerTest, AFailedSaveKeepsTheChangesMarked) {
  HWND window = Open(Bytes(TaggedCollection()));
  ChooseLine(window, 102, 0);
  ToggleItem(window, 107, 0);
  const std::vector<uint8_t> before = *ReadFile(path_);
  SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_READONLY);
  qvtest::DialogDriver driver;
  std::vector<std::string> texts;
  driver.Expect("ERROR!", [&](HWND box) {
    texts = BoxTexts(box);
    PressButton(box, IDOK);
  });
  PressButton(window, 110);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Stream error -2"), texts.end());
  EXPECT_TRUE(qv::FontInfoChanged);
  SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadFile(path_), before);
}

// The sample control's pixels as they are on the screen.
struct SamplePixels {
  int dark = 0;       // pixels of the text
  int notGrey = 0;    // anything but the light grey ground
  std::vector<COLORREF> all;
};

SamplePixels ReadSample(HWND window) {
  HWND sample = GetDlgItem(window, 109);
  InvalidateRect(sample, nullptr, FALSE);
  UpdateWindow(sample);
  RECT client;
  GetClientRect(sample, &client);
  qvtest::DibCanvas canvas(client.right, client.bottom);
  canvas.CopyClient(sample);
  SamplePixels pixels;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      const COLORREF pixel = canvas.Pixel(x, y);
      pixels.all.push_back(pixel);
      if (pixel != RGB(192, 192, 192)) ++pixels.notGrey;
      if (GetRValue(pixel) < 96 && GetGValue(pixel) < 96 && GetBValue(pixel) < 96) ++pixels.dark;
    }
  }
  return pixels;
}

TEST_F(FontManagerTest, TheSampleIsPaintedInTheFamilyBoldAndItalic) {
  HWND window = Open(Bytes(TaggedCollection()));
  ASSERT_NE(window, nullptr);
  SetForegroundWindow(window);
  EXPECT_EQ(ReadSample(window).notGrey, 0);  // no family: plain grey

  // A text face (a math face draws its letters small in a tall cell).
  const std::vector<std::string> lines = ListLines(GetDlgItem(window, 102));
  const auto text = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& name) { return name.find("Sans") != std::string::npos; });
  ASSERT_NE(text, lines.end());
  ChooseLine(window, 102, static_cast<int>(text - lines.begin()));
  const SamplePixels plain = ReadSample(window);
  EXPECT_GT(plain.dark, 20);
  CheckDlgButton(window, 120, BST_CHECKED);
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(120, BN_CLICKED), 0);
  const SamplePixels bold = ReadSample(window);
  CheckDlgButton(window, 120, BST_UNCHECKED);
  CheckDlgButton(window, 121, BST_CHECKED);
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(121, BN_CLICKED), 0);
  const SamplePixels italic = ReadSample(window);
  EXPECT_GT(bold.dark, plain.dark);
  EXPECT_NE(italic.all, plain.all);
  EXPECT_NE(italic.all, bold.all);

  // At most 77 characters of the edit reach the sample.
  const std::string longText(100, 'W');
  SetDlgItemTextA(window, 117, longText.c_str());
  EXPECT_EQ(std::string(FontManagerDialog::Open()->Sample().SampleText()), longText.substr(0, 77));
}

}  // namespace
