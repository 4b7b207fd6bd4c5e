#include "ui/UserFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using qv::FileChoice;

// Every combination of what the program can find.
TEST(UserFilesTest, ChoiceOverEveryCombination) {
  const struct {
    bool userCopy, sharedWritable, sharedCopy;
    FileChoice choice;
  } cases[] = {
      {true, true, true, FileChoice::UserCopy},
      {true, true, false, FileChoice::UserCopy},
      {true, false, true, FileChoice::UserCopy},
      {true, false, false, FileChoice::UserCopy},
      {false, true, true, FileChoice::Shared},
      {false, true, false, FileChoice::Shared},
      {false, false, true, FileChoice::CopyOfSharedFile},
      {false, false, false, FileChoice::NewUserCopy},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qv::ChooseFilePlace({c.userCopy, c.sharedWritable, c.sharedCopy}), c.choice)
        << "user copy " << c.userCopy << ", shared writable " << c.sharedWritable << ", shared copy "
        << c.sharedCopy;
  }
}

// The folder the system names for the user's roaming settings.
TEST(UserFilesTest, UserFolderLiesInTheUsersApplicationData) {
  char appData[MAX_PATH] = "";
  ASSERT_NE(GetEnvironmentVariableA("APPDATA", appData, sizeof appData), 0u);
  EXPECT_EQ(qv::UserFilesFolder(), std::string(appData) + "\\QV Panel");
}

// The places as the program finds them in real folders, under a name of the
// test's own. (A shared folder that refuses writes while it holds the file
// needs a user without rights: the end-to-end run as a standard user.)
TEST(UserFilesTest, LocatedInRealFolders) {
  const std::string userFolder = qv::UserFilesFolder();
  const std::string userPath = userFolder + "\\QVTEST.DAT";
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string writable = std::string(temp) + "QVTEST.DAT";
  const std::string missingFolder = "C:\\qv-no-such-folder\\QVTEST.DAT";
  DeleteFileA(userPath.c_str());

  EXPECT_EQ(qv::LocateUserFile(writable, "QVTEST.DAT"), "QVTEST.DAT");
  EXPECT_EQ(qv::LocateUserFile(missingFolder, missingFolder), userPath);
  EXPECT_NE(GetFileAttributesA(userFolder.c_str()), INVALID_FILE_ATTRIBUTES);

  CloseHandle(CreateFileA(userPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
  EXPECT_EQ(qv::LocateUserFile(writable, "QVTEST.DAT"), userPath);
  DeleteFileA(userPath.c_str());
}

}  // namespace
