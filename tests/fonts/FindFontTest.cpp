// The search from the Font Manager's "Find font..." button, driven from
// inside the two modal dialogs' own loops.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "fonts/FindFontDialog.h"
#include "fonts/FontInfoFile.h"
#include "fonts/FontManagerDialog.h"
#include "tests/fonts/FontManagerFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/DibCanvas.h"
#include "tests/support/TemplateCheck.h"

namespace {

using namespace fontstest;
using qvtest::PressButton;

constexpr int kScript = 3, kBold = 8, kItalics = 10;

// The installed families with the first three tagged {Bold}, {Bold,
// Italics} and {Italics}; the others untagged.
qv::FontCollection Tagged() {
  qv::FontCollection collection = InstalledCollection();
  // The cases below rest on this pattern: Bold matches records 0 and 1, Italics matches 1 and 2,
  // and both together match record 1 alone.
  collection.At(0).attributes = 1u << kBold;
  collection.At(1).attributes = (1u << kBold) | (1u << kItalics);
  collection.At(2).attributes = 1u << kItalics;
  collection.At(2).registered = 1;
  return collection;
}

// Search leaves attributesOwner_ and sampleText_ holding what the last dialogs showed, for the
// test to check after it returns.
class FindFontTest : public FontManagerFixture {
 protected:
  // Presses "Find font...", picks the words in Font attributes and answers
  // with button; what Find font listed, or nothing when it did not show.
  std::optional<std::vector<std::string>> Search(const std::vector<int>& words, int button = IDOK) {
    // The handlers run inside each modal dialog's loop, in the order expected: Font attributes
    // first, then Find font only when it was answered with OK.
    qvtest::DialogDriver driver;
    std::optional<std::vector<std::string>> listed;
    driver.Expect("Font attributes", [&](HWND dialog) {
      attributesOwner_ = GetWindow(dialog, GW_OWNER);
      EXPECT_TRUE(SelectedItems(GetDlgItem(dialog, 107)).empty());  // nothing picked before
      for (int word : words) SendDlgItemMessageA(dialog, 107, LB_SETSEL, TRUE, word);
      PressButton(dialog, button);
    });
    // On Cancel no Find font dialog is expected, so listed stays an empty optional and the caller
    // gets std::nullopt.
    if (button == IDOK) {
      driver.Expect("Find font", [&](HWND dialog) {
        listed = ListLines(GetDlgItem(dialog, 102));
        sampleText_ = qvtest::ControlText(dialog, 117);
        // Posted rather than sent, so Find font closes from its own loop after this handler has
        // read the list and the sample text.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      });
    }
    // The "Find font..." button starts the chain, and both handlers above run while this press is
    // being handled.
    PressButton(Window(), 111);
    return listed;
  }
  HWND attributesOwner_ = nullptr;
  std::string sampleText_;
};

TEST_F(FindFontTest, ListsTheFamiliesThatCarryEveryPickedWord) {
  const qv::FontCollection tagged = Tagged();
  const std::vector<std::string> all = Names(tagged);
  ASSERT_NE(Open(Bytes(tagged)), nullptr);
  struct Case {
    std::vector<int> words;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {{}, all},  // nothing picked: every family
      {{kBold}, {all[0], all[1]}},
      {{kItalics}, {all[1], all[2]}},
      {{kBold, kItalics}, {all[1]}},
  };
  for (const Case& c : cases) {
    // The number of picked words labels a failing case.
    EXPECT_EQ(Search(c.words), c.listed) << c.words.size();
    // Each search opens a fresh Find font, and its sample edit (117) holds the same default text
    // every time.
    EXPECT_EQ(sampleText_, "Kelvora... the best!");
  }
  EXPECT_EQ(attributesOwner_, Window());

  // Cancel in Font attributes: no search follows.
  EXPECT_EQ(Search({kBold}, IDCANCEL), std::nullopt);
  // Nothing of the search changes the collection.
  EXPECT_EQ(Bytes(*qv::FontManagerDialog::Open()->Collection()), Bytes(tagged));
}

TEST_F(FindFontTest, NoMatchSaysSoAndReturnsToTheFontManager) {
  ASSERT_NE(Open(Bytes(Tagged())), nullptr);
  // Cleared first, so the last check shows that a search finding nothing sets nothing on it.
  qv::FontInfoChanged = false;
  qvtest::DialogDriver driver;
  std::vector<std::string> texts;
  driver.Expect("Font attributes", [&](HWND dialog) {
    // Bold together with Script matches no record, since none of the tagged records carries bit 3,
    // so a message box comes instead of Find font.
    SendDlgItemMessageA(dialog, 107, LB_SETSEL, TRUE, kBold);
    SendDlgItemMessageA(dialog, 107, LB_SETSEL, TRUE, kScript);
    PressButton(dialog, IDOK);
  });
  // The message box is found by its caption, and the texts of its children are gathered to look
  // for the message.
  driver.Expect("FontMan", [&](HWND box) {
    for (HWND child : qvtest::Children(box)) texts.push_back(qvtest::WindowText(child));
    PressButton(box, IDOK);
  });
  PressButton(Window(), 111);
  // Done shows that both expected windows appeared and their handlers ran.
  EXPECT_TRUE(driver.Done());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "No matching fonts found"), texts.end());
  EXPECT_TRUE(IsWindowEnabled(Window()));
  EXPECT_FALSE(qv::FontInfoChanged);
}

TEST_F(FindFontTest, TemplatesAndTheChosenFamilysSample) {
  ASSERT_NE(Open(Bytes(Tagged())), nullptr);
  qvtest::DialogDriver driver;
  int plainDark = 0, boldDark = 0;
  const qv::FontRecord* shown = nullptr;
  driver.Expect("Font attributes", [&](HWND dialog) {
    EXPECT_EQ(_stricmp(qvtest::ClassOf(dialog).c_str(), "bordlg"), 0);
    // Both dialogs are checked against their templates: the id, class, text, position, size and
    // style of each control.
    qvtest::ExpectControls(
        dialog, {
                    {106, "Static", " Member", 10, 8, 31, 10, SS_LEFT},
                    {107, "ListBox", "", 9, 22, 99, 69,
                     WS_TABSTOP | LBS_NOTIFY | LBS_MULTIPLESEL | LBS_HASSTRINGS |
                         LBS_USETABSTOPS | LBS_WANTKEYBOARDINPUT},
                    {108, "BorShade", "", 5, 5, 108, 89, 0x8001},
                    {1, "BorBtn", "Button", 15, 99, 36, 24, WS_TABSTOP | BS_PUSHBUTTON},
                    {2, "BorBtn", "Button", 65, 99, 36, 24, WS_TABSTOP | BS_PUSHBUTTON},
                });
    SendDlgItemMessageA(dialog, 107, LB_SETSEL, TRUE, kItalics);
    PressButton(dialog, IDOK);
  });
  driver.Expect("Find font", [&](HWND dialog) {
    EXPECT_EQ(_stricmp(qvtest::ClassOf(dialog).c_str(), "bordlg"), 0);
    qvtest::ExpectControls(
        dialog, {
                    {101, "Static", " Fonts", 10, 10, 47, 10, SS_LEFT},
                    {102, "ListBox", "", 11, 22, 175, 81, WS_TABSTOP | LBS_NOTIFY},
                    {108, "Static", "Sample", 12, 112, 27, 10, SS_LEFT},
                    {109, "Static", "", 11, 129, 175, 20, SS_LEFT},
                    {117, "Edit", "Kelvora... the best!", 41, 111, 84, 12, WS_TABSTOP | ES_AUTOHSCROLL},
                    {103, "BorShade", "", 6, 7, 184, 99, 0x8001},
                    {104, "BorShade", "", 7, 109, 183, 45, 0x8001},
                    {120, "BorCheck", "Bold", 129, 111, 28, 10, WS_TABSTOP | BS_AUTOCHECKBOX},
                    {121, "BorCheck", "Italics", 157, 111, 32, 10, WS_TABSTOP | BS_AUTOCHECKBOX},
                });
    // The second listed family is the third of the collection.
    ChooseLine(dialog, 102, 1);
    // The dialog object behind the window gives the record its sample draws from, which is
    // compared after the dialog closes.
    auto* find = static_cast<qv::FindFontDialog*>(qv::WindowObject::FromHandle(dialog));
    shown = find->Sample().FontSource();
    HWND sample = GetDlgItem(dialog, 109);
    RECT client;
    GetClientRect(sample, &client);
    // The sample is repainted before it is copied, and only pixels whose three channels are all
    // below 96 are counted.
    const auto dark = [&] {
      InvalidateRect(sample, nullptr, FALSE);
      UpdateWindow(sample);
      qvtest::DibCanvas canvas(client.right, client.bottom);
      canvas.CopyClient(sample);
      return canvas.Count({0, 0, client.right, client.bottom},
                          [](COLORREF p) { return GetRValue(p) < 96 && GetGValue(p) < 96 && GetBValue(p) < 96; });
    };
    plainDark = dark();
    CheckDlgButton(dialog, 120, BST_CHECKED);
    // CheckDlgButton sends no notification by itself, so BN_CLICKED is sent by hand to make the
    // dialog see Bold turned on.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(120, BN_CLICKED), 0);
    boldDark = dark();
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  PressButton(Window(), 111);
  EXPECT_TRUE(driver.Done());
  const qv::FontCollection* collection = qv::FontManagerDialog::Open()->Collection();
  // The sample drew from the collection's own record at index 2, not from some other object.
  EXPECT_EQ(shown, &collection->At(2));
  // More than 20 dark pixels shows that text was drawn, and bold text covers more pixels than
  // plain.
  EXPECT_GT(plainDark, 20);
  EXPECT_GT(boldDark, plainDark);
  // The Font Manager's own sample is untouched.
  EXPECT_EQ(qv::FontManagerDialog::Open()->Sample().FontSource(), nullptr);
}

}  // namespace
