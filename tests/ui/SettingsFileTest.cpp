/*
 * Checks the settings file through qv::SettingsFile and qv::PanelFont. It covers which defaults
 * EnsureDefaults writes and when it leaves a file alone, and how the panel font reads its bold,
 * italic and face keys. It also covers the one-time conversion of a legacy code-page file to UTF-8
 * and the 16-bit wrap of integer keys. Each test writes the raw file bytes, calls the code, then
 * reads values or compares bytes; the fixture holds a SettingsRestorer for each test's life.
 */
#include "ui/SettingsFile.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/LegacyText.h"
#include "ui/PanelFont.h"
#include "tests/support/TestSettings.h"

namespace {

using qv::SettingsFile;
using qvtest::ReadSettingsFile;
using qvtest::WriteSettingsFile;

// The file's entries in order, as "[Section]" and "key=value" lines.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  std::string line;
  // Line ends may be CRLF or LF and blank lines are dropped, so only the entries are compared.
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  qvtest::SettingsRestorer restorer_;
};

TEST_F(SettingsFileTest, NoFileGetsTheDefaultsInOrder) {
  // nullopt leaves no file at all.
  WriteSettingsFile(std::nullopt);
  SettingsFile::EnsureDefaults();
  const auto bytes = ReadSettingsFile();
  ASSERT_TRUE(bytes.has_value());
  const std::vector<std::string> expected = {
      "[Panel]",
      "UpCorner=0",
      "Font=DorvanArial",
      "Bold=0",
      "Italics=0",
      "MaxRAM=3072",
      "MaxDisk=4096",
      "SelectBars=0",
      "[Apps]",
      "App01=Print Manager,PRINTMAN.EXE",
      "App02=Notepad,NOTEPAD.EXE",
      "App03=Character map,CHARMAP.EXE",
      "App04=DOS prompt,DOSPRMPT.PIF",
  };
  EXPECT_EQ(Lines(*bytes), expected);
}

TEST_F(SettingsFileTest, AnyPanelKeyLeavesTheFileUntouched) {
  const std::string original = "[Panel]\r\nSomethingElse=7\r\n[Apps]\r\nApp01=Mine,MINE.EXE\r\n";
  WriteSettingsFile(original);
  // One Panel key, even one not among the defaults, makes EnsureDefaults add nothing.
  SettingsFile::EnsureDefaults();
  EXPECT_EQ(ReadSettingsFile(), original);
  // Each reader then falls back to its own default.
  EXPECT_EQ(SettingsFile::ReadInt("Panel", "MaxRAM", 3072), 3072u);
}

TEST_F(SettingsFileTest, EditedAppsWithoutPanelGetTheFirstFourOverwritten) {
  WriteSettingsFile(
      "[Apps]\r\nApp01=Editor,EDIT.EXE\r\nApp02=Calc,CALC.EXE\r\nApp05=Clock,CLOCK.EXE\r\n"
      "App06=Paint,PBRUSH.EXE\r\n");
  // With no Panel section, the Panel defaults are written and App01 to App04 get the default
  // entries. Calc at App02 is therefore lost, while App05 and App06 stay.
  SettingsFile::EnsureDefaults();
  char value[100];
  SettingsFile::ReadText("Apps", "App01", "", value, sizeof value);
  EXPECT_STREQ(value, "Print Manager,PRINTMAN.EXE");
  SettingsFile::ReadText("Apps", "App04", "", value, sizeof value);
  EXPECT_STREQ(value, "DOS prompt,DOSPRMPT.PIF");
  SettingsFile::ReadText("Apps", "App05", "", value, sizeof value);
  EXPECT_STREQ(value, "Clock,CLOCK.EXE");
  SettingsFile::ReadText("Apps", "App06", "", value, sizeof value);
  EXPECT_STREQ(value, "Paint,PBRUSH.EXE");
  SettingsFile::ReadText("Panel", "Font", "", value, sizeof value);
  EXPECT_STREQ(value, "DorvanArial");
}

TEST_F(SettingsFileTest, PanelFontReadsBoldItalicsAndFaceName) {
  struct Case {
    const char* panel;
    const char* face;
    bool bold;
    bool italic;
  };
  const std::string face38(38, 'x');
  const std::string face39 = std::string(38, 'y') + "Z";
  // Any nonzero Bold counts as bold, 2 and -1 included, and a missing Font gives DorvanArial.
  const Case cases[] = {
      {"Bold=2\r\nItalics=0\r\n", "DorvanArial", true, false},
      {"Bold=0\r\nItalics=1\r\nFont=Courier New\r\n", "Courier New", false, true},
      {"Bold=-1\r\n", "DorvanArial", true, false},
  };
  for (const Case& c : cases) {
    WriteSettingsFile(std::string("[Panel]\r\n") + c.panel);
    qv::PanelFont font;
    font.Load();
    EXPECT_STREQ(font.faceName, c.face) << c.panel;
    EXPECT_EQ(font.bold, c.bold) << c.panel;
    EXPECT_EQ(font.italic, c.italic) << c.panel;
  }

  WriteSettingsFile("[Panel]\r\nFont=" + face38 + "\r\n");
  qv::PanelFont whole;
  whole.Load();
  // A 38-byte face is kept whole.
  EXPECT_EQ(std::string(whole.faceName), face38);

  WriteSettingsFile("[Panel]\r\nFont=" + face39 + "\r\n");
  qv::PanelFont cut;
  cut.Load();
  // The 39th byte is cut off.
  EXPECT_EQ(std::string(cut.faceName), std::string(38, 'y'));

  // At the limit with letters of two and three bytes: a letter that would
  // cross byte 38 goes whole.
  const std::string zhe = "\xD0\x96", han = "\xE4\xB8\xAD";
  const struct {
    std::string value;
    std::string read;
  } limits[] = {
      {std::string(36, 'x') + zhe, std::string(36, 'x') + zhe},
      {std::string(37, 'x') + zhe, std::string(37, 'x')},
      {std::string(36, 'x') + han, std::string(36, 'x')},
      {std::string(35, 'x') + han + "tail", std::string(35, 'x') + han},
  };
  // 36 x plus a 2-byte letter makes 38 and fits; 37 plus 2 makes 39 and drops the letter. 36 plus
  // 3 makes 39 and drops it; 35 plus 3 makes 38, keeping it and cutting "tail".
  for (const auto& limit : limits) {
    WriteSettingsFile("[Panel]\r\nFont=" + limit.value + "\r\n");
    qv::PanelFont font;
    font.Load();
    EXPECT_EQ(std::string(font.faceName), limit.read) << limit.value.size();
  }
}

// A settings file written in the legacy code page (Windows-1252 here) by an
// older program or editor: converted once to UTF-8 with the original kept
// beside it, so that its letters are read and the next write keeps them.
TEST_F(SettingsFileTest, ALegacyFileIsConvertedOnceWithABackup) {
  // The expected reads assume UTF-8 as the process code page.
  ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
  const std::string path = SettingsFile::Path();
  const std::string backup = path + ".bak";
  DeleteFileA(backup.c_str());
  const std::string legacy = "[Panel]\r\nUpCorner=0\r\n[Apps]\r\nApp01=Caf\xE9,CAFE.EXE\r\n";
  WriteSettingsFile(legacy);
  // True means the file was converted.
  EXPECT_TRUE(qv::ConvertLegacyTextFile(path));
  // The single legacy byte becomes two UTF-8 bytes; everything else is unchanged.
  EXPECT_EQ(ReadSettingsFile(), "[Panel]\r\nUpCorner=0\r\n[Apps]\r\nApp01=Caf\xC3\xA9,CAFE.EXE\r\n");
  std::ifstream saved(backup, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), legacy);
  saved.close();

  char value[64] = "";
  SettingsFile::ReadText("Apps", "App01", "", value, sizeof value);
  EXPECT_STREQ(value, "Caf\xC3\xA9,CAFE.EXE");
  // A write after conversion keeps App01's converted bytes.
  ASSERT_TRUE(SettingsFile::WriteText("Apps", "App02", "Notepad,NOTEPAD.EXE"));
  const std::string written = ReadSettingsFile().value_or("");
  EXPECT_NE(written.find("App01=Caf\xC3\xA9,CAFE.EXE"), std::string::npos);

  // Once is enough: a UTF-8 file, like an ASCII one, stays byte for byte.
  EXPECT_FALSE(qv::ConvertLegacyTextFile(path));
  EXPECT_EQ(ReadSettingsFile(), written);
  const std::string ascii = "[Panel]\r\nFont=Arial\r\n";
  WriteSettingsFile(ascii);
  DeleteFileA(backup.c_str());
  // Pure ASCII is not converted either, and no backup is made.
  EXPECT_FALSE(qv::ConvertLegacyTextFile(path));
  EXPECT_EQ(ReadSettingsFile(), ascii);
  EXPECT_EQ(GetFileAttributesA(backup.c_str()), INVALID_FILE_ATTRIBUTES);
}

// The file's integers are 16-bit: past 65535 the count starts again, as the
// settings' readers see it. The bar full scales alone are read whole.
TEST_F(SettingsFileTest, SixteenBitKeysWrapAndFullScalesDoNot) {
  struct Case {
    const char* value;
    uint16_t word;
    unsigned whole;
  };
  // Through ReadPanelWord, 65536 reads as 0 and 65537 as 1, while ReadPanelInt reads MaxRAM whole.
  for (const Case c : {Case{"65536", 0, 65536}, Case{"65537", 1, 65537}, Case{"1", 1, 1}, Case{"0", 0, 0}}) {
    WriteSettingsFile(std::string("[Panel]\r\nUpCorner=") + c.value + "\r\nBold=" + c.value + "\r\nItalics=" +
                      c.value + "\r\nSelectBars=" + c.value + "\r\nMaxRAM=" + c.value + "\r\n");
    for (const char* key : {"UpCorner", "Bold", "Italics", "SelectBars"}) {
      EXPECT_EQ(SettingsFile::ReadPanelWord(key), c.word) << key << "=" << c.value;
    }
    EXPECT_EQ(SettingsFile::ReadPanelInt("MaxRAM"), c.whole) << c.value;
    qv::PanelFont font;
    font.Load();
    // So Bold=65536 and Italics=65536 read as plain text.
    EXPECT_EQ(font.bold, c.word != 0) << c.value;
    EXPECT_EQ(font.italic, c.word != 0) << c.value;
  }
}

}  // namespace
