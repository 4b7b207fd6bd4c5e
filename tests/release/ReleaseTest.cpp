// The release zip as a user gets it: tests/release/check_release.sh unpacks
// it into a folder whose name the ANSI code page cannot hold and names that
// folder in QV_RELEASE_FOLDER. From there the program starts as a
// double-click starts it, shows its panel and ends from its own menu; and
// each binary tells Explorer its product, version and purpose.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/RunningProgram.h"
#include "tests/support/DialogDriver.h"

namespace {

using namespace qvtest;

// Wide characters throughout: the folder's name does not survive the
// ANSI code page.
std::wstring ReleaseFolder() {
  wchar_t folder[MAX_PATH] = L"";
  const DWORD length = GetEnvironmentVariableW(L"QV_RELEASE_FOLDER", folder, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(folder) : std::wstring();
}

void Key(WORD key) {
  keybd_event(static_cast<BYTE>(key), 0, 0, 0);
  keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
  Sleep(200);
}

class ReleaseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.empty()) << "QV_RELEASE_FOLDER names the unpacked zip"; }
  const std::wstring folder_ = ReleaseFolder();
};

TEST_F(ReleaseTest, StartsFromTheUnpackedFolderAndEndsFromItsMenu) {
  // A double-click in Explorer starts a program in its own folder.
  ASSERT_TRUE(SetCurrentDirectoryW(folder_.c_str()));
  RunningPanel running = StartPanel(folder_ + L"\\QVPANEL.EXE");
  ASSERT_NE(running.panel, nullptr) << "the panel did not show";
  EXPECT_EQ(WindowText(running.panel), "QV-Panel");

  // The right button on the well opens the menu; Close is its last item.
  RECT frame;
  GetWindowRect(running.panel, &frame);
  MouseAt(frame.right - 30, frame.top + 15, MOUSEEVENTF_RIGHTDOWN);
  MouseAt(frame.right - 30, frame.top + 15, MOUSEEVENTF_RIGHTUP);
  ASSERT_NE(WaitForWindow(running.program->Id(), "#32768"), nullptr) << "no popup menu";
  Key(VK_END);
  Key(VK_RETURN);
  EXPECT_EQ(running.program->WaitForExit(), 0u);
}

// A binary's version resource, empty when it has none.
std::string VersionBlock(const std::wstring& file) {
  DWORD handle = 0;
  std::string block(GetFileVersionInfoSizeW(file.c_str(), &handle), '\0');
  if (block.empty() || !GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(block.size()), block.data())) {
    return {};
  }
  return block;
}

std::wstring VersionString(std::string& block, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return L"(missing)";
  return static_cast<const wchar_t*>(value);
}

DWORD FixedFileVersion(std::string& block) {
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || length < sizeof *fixed) {
    return 0;
  }
  return fixed->dwFileVersionMS;
}

TEST_F(ReleaseTest, EachBinaryCarriesItsVersion) {
  const struct {
    const wchar_t* file;
    const wchar_t* description;
  } binaries[] = {
      {L"QVPANEL.EXE", L"QV Panel, the resource gauges and tools panel"},
      {L"BWCC.DLL", L"QV Panel custom control library"},
      {L"RODA.DLL", L"QV Panel title control library"},
  };
  for (const auto& binary : binaries) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(binary.file)));
    std::string block = VersionBlock(folder_ + L"\\" + binary.file);
    ASSERT_FALSE(block.empty()) << "no version resource";
    EXPECT_EQ(VersionString(block, L"ProductName"), L"QV Panel");
    EXPECT_EQ(VersionString(block, L"ProductVersion"), L"3.00");
    EXPECT_EQ(VersionString(block, L"FileVersion"), L"3.00");
    EXPECT_EQ(VersionString(block, L"FileDescription"), binary.description);
    EXPECT_EQ(VersionString(block, L"OriginalFilename"), binary.file);
    EXPECT_EQ(FixedFileVersion(block), static_cast<DWORD>(MAKELONG(0, 3)));
  }
}

}  // namespace
