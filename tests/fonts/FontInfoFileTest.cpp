// FONTINFO.DAT on a real disk: the missing and the damaged file, the save
// that replaces the file only when the new one is whole, and the saves that
// must fail without touching the old file.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fonts/FontInfoFile.h"
#include "fonts/FontInfoFormat.h"
#include "tests/fonts/FontFileFixtures.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TemplateCheck.h"

namespace {

// Returns nullopt when the file cannot be opened, so a missing file stays distinct from an empty
// one (an empty vector). The "missing" and "0 bytes" cases depend on that difference.
std::optional<std::vector<uint8_t>> FileContent(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Opening with trunc drops any longer content left from an earlier case, so the file holds exactly
// these bytes.
void WriteContent(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The texts of the message box the driver found.
std::vector<std::string> BoxTexts(HWND box) {
  std::vector<std::string> texts;
  for (HWND child : qvtest::Children(box)) texts.push_back(qvtest::WindowText(child));
  return texts;
}

// Each test gets its own folder under the temp path. Cases that need another starting file call
// Clear and write the file again.
class FontInfoFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qv::RegisterFontStreamTypes();
    char temp[MAX_PATH];
    // GetTempPathA returns a path ending in a backslash, so the folder name can be appended
    // directly. CreateDirectoryA failing on an existing folder is ignored because Clear empties it
    // next.
    GetTempPathA(sizeof temp, temp);
    folder_ = std::string(temp) + "qv_fontinfo_test";
    CreateDirectoryA(folder_.c_str(), nullptr);
    path_ = folder_ + "\\FONTINFO.DAT";
    // Clearing on entry removes files left by an interrupted run. Otherwise FilesInFolder counts
    // and the missing-file case would be thrown off.
    Clear();
  }
  void TearDown() override {
    Clear();
    RemoveDirectoryA(folder_.c_str());
  }
  void Clear() {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder_ + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
      const std::string file = folder_ + "\\" + found.cFileName;
      // Skips "." and ".." and any subfolder, which DeleteFileA cannot remove.
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      // DeleteFileA fails on a read-only file, and the write-protected case leaves one behind, so
      // the attribute is reset first.
      SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(file.c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  // Counts plain files only. A count of 1 after a save shows that no temporary file remains beside
  // FONTINFO.DAT.
  int FilesInFolder() const {
    int count = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder_ + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++count;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
  }
  // Loads with the driver ready to answer one "ERROR!" box; the box's text
  // or nothing when none came.
  std::optional<std::string> LoadExpectingBox(std::unique_ptr<qv::FontCollection>& loaded) {
    qvtest::DialogDriver driver;
    std::optional<std::string> seen;
    // The handler keeps the last child text that begins with "Stream error" (rfind at 0 is a
    // prefix test), then presses OK so the load can go on.
    driver.Expect("ERROR!", [&](HWND box) {
      for (const std::string& text : BoxTexts(box)) {
        if (text.rfind("Stream error", 0) == 0) seen = text;
      }
      qvtest::PressButton(box, IDOK);
    });
    // Reset before loading, so what the test reads afterwards is only what this load set.
    qv::FontInfoChanged = false;
    loaded = qv::LoadFontInfo(path_, nullptr);
    return seen;
  }

  std::string folder_;
  std::string path_;
};

TEST_F(FontInfoFileTest, MissingOrDamagedFilesGiveAnEmptyCollection) {
  struct Case {
    const char* what;
    std::optional<std::vector<uint8_t>> bytes;
    std::optional<std::string> box;
  };
  // A twenty-record file with limit 24, cut to 500 bytes so the read ends inside the records.
  std::vector<uint8_t> cut = fontstest::FileBytes(fontstest::TwentyRecords(), 24);
  cut.resize(500);
  // Each case names its bytes (none means no file) and the box text the load must show, or none.
  // The "starts 00 00" case is refused silently.
  const Case cases[] = {
      {"missing", std::nullopt, std::nullopt},
      {"0 bytes", std::vector<uint8_t>{}, "Stream error -3"},
      {"starts 00 00", std::vector<uint8_t>{0, 0, 1, 2}, std::nullopt},
      {"an unknown object", std::vector<uint8_t>{0x98, 0, 0, 0}, "Stream error -5"},
      {"cut in the records", cut, "Stream error -3"},
      {"limit below count", fontstest::FileBytes({{"A"}, {"B"}}, 1), "Stream error -7"},
  };
  for (const Case& c : cases) {
    Clear();
    // In the "missing" case nothing is written, and the earlier Clear has already removed any
    // file.
    if (c.bytes) WriteContent(path_, *c.bytes);
    std::unique_ptr<qv::FontCollection> loaded;
    // Every case, refused with or without a box, must still give a collection: empty, with limit
    // 8, and marked changed so closing offers to save it.
    EXPECT_EQ(LoadExpectingBox(loaded), c.box) << c.what;
    ASSERT_NE(loaded, nullptr) << c.what;
    EXPECT_EQ(loaded->Count(), 0) << c.what;
    EXPECT_EQ(loaded->Limit(), 8) << c.what;
    EXPECT_TRUE(qv::FontInfoChanged) << c.what;
    // The refused file stays as it was until the user saves.
    EXPECT_EQ(FileContent(path_), c.bytes) << c.what;
  }
}

TEST_F(FontInfoFileTest, ASoundFileLoadsUnchangedAndSavesToTheSameBytes) {
  const std::vector<uint8_t> twenty = fontstest::FileBytes(fontstest::TwentyRecords(), 24);
  WriteContent(path_, twenty);
  std::unique_ptr<qv::FontCollection> loaded;
  EXPECT_EQ(LoadExpectingBox(loaded), std::nullopt);
  ASSERT_EQ(loaded->Count(), 20);
  EXPECT_FALSE(qv::FontInfoChanged);

  // Deleting first means the save must create the file itself. The byte comparison then cannot
  // pass on the old content.
  DeleteFileA(path_.c_str());
  EXPECT_TRUE(qv::SaveFontInfo(path_, *loaded, nullptr));
  EXPECT_EQ(FileContent(path_), twenty);
  EXPECT_EQ(FilesInFolder(), 1);  // no temporary file left behind
}

TEST_F(FontInfoFileTest, AFailedSaveLeavesTheOldFileWhole) {
  // The old file holds one record, so its bytes differ from anything the changed collection would
  // write.
  const std::vector<uint8_t> old = fontstest::FileBytes({{"Old Family", 1, 1u << 8}}, 8);
  qv::FontCollection changed;
  auto record = std::make_unique<qv::FontRecord>();
  record->logFont.SetFaceName("New Family");
  changed.Insert(std::move(record));

  struct Case {
    const char* what;
    bool readOnly;
    bool heldOpen;
  };
  const Case cases[] = {{"write-protected", true, false}, {"held open by another program", false, true}};
  for (const Case& c : cases) {
    Clear();
    WriteContent(path_, old);
    if (c.readOnly) SetFileAttributesA(path_.c_str(), FILE_ATTRIBUTE_READONLY);
    // The handle shares read and write but not delete, so the file cannot be deleted or renamed
    // over while it is held.
    HANDLE holder = c.heldOpen ? CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                             nullptr, OPEN_EXISTING, 0, nullptr)
                               : INVALID_HANDLE_VALUE;
    qvtest::DialogDriver driver;
    std::vector<std::string> texts;
    driver.Expect("ERROR!", [&](HWND box) {
      texts = BoxTexts(box);
      qvtest::PressButton(box, IDOK);
    });
    EXPECT_FALSE(qv::SaveFontInfo(path_, changed, nullptr)) << c.what;
    EXPECT_TRUE(driver.Done()) << c.what;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Stream error -2"), texts.end()) << c.what;
    // The holder is closed before the next case's Clear, which must delete the file.
    if (holder != INVALID_HANDLE_VALUE) CloseHandle(holder);
    EXPECT_EQ(FileContent(path_), old) << c.what;
    // Exactly one file must remain, the untouched old one, with no partial new file beside it.
    EXPECT_EQ(FilesInFolder(), 1) << c.what;
  }
}

// A file that an older program wrote in the legacy code page (here
// Windows-1252): its names are read from that code page, so the families
// keep their tags under the names the system now gives in UTF-8, and
// closing offers to save them so.
TEST_F(FontInfoFileTest, FaceNamesInTheLegacyCodePageKeepTheirTags) {
  // The test only holds where the system ANSI code page is UTF-8; elsewhere the assertion stops
  // it.
  ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
  WriteContent(path_, fontstest::FileBytes({{"Caf\xE9 Sans", 1, 1u << 8}, {"Plain", 1, 1u << 2}}, 8));
  std::unique_ptr<qv::FontCollection> loaded;
  EXPECT_EQ(LoadExpectingBox(loaded), std::nullopt);
  ASSERT_EQ(loaded->Count(), 2);
  // The search uses the UTF-8 spelling of the name that was written in the legacy code page.
  const auto place = loaded->Search("Caf\xC3\xA9 Sans");
  ASSERT_TRUE(place.found);
  EXPECT_EQ(loaded->At(place.index).attributes, 1u << 8);
  EXPECT_TRUE(loaded->Search("Plain").found);
  // The names changed their encoding on load, so the collection counts as changed.
  EXPECT_TRUE(qv::FontInfoChanged);
}

}  // namespace
