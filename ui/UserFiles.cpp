#include "ui/UserFiles.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

#include "platform/WideText.h"
#include "ui/ProductName.h"

namespace qv {

namespace {

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Asked of the folder itself by making a file there, beside the file it is
// for: rights, a read-only medium and the system's policies all show in the
// answer. The probe is named as the font tags' safe save names its
// temporary file, and goes when its handle is closed.
bool FolderTakesWrites(const std::string& filePath) {
  const std::string probe = filePath + "." + std::to_string(GetCurrentProcessId()) + ".probe";
  HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

}  // namespace

FileChoice ChooseFilePlace(const FilePlaces& places) {
  if (places.userCopyExists) return FileChoice::UserCopy;
  if (places.sharedFolderWritable) return FileChoice::Shared;
  return places.sharedCopyExists ? FileChoice::CopyOfSharedFile : FileChoice::NewUserCopy;
}

std::string UserFilesFolder() {
  // Asked once: where the user's roaming folder lies is fixed for his
  // session, and the shell's answer costs several registry reads and a
  // write on every call. Asked in UTF-16: the narrow call's MAX_PATH bytes
  // can be too few for a user name of non-Latin letters in UTF-8.
  static const std::string folder = [] {
    wchar_t appData[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData) != S_OK) return std::string();
    return Narrow(appData) + "\\" + kProductName;
  }();
  return folder;
}

std::string LocateUserFile(const std::string& sharedPath, const std::string& sharedName) {
  const size_t slash = sharedPath.find_last_of('\\');
  const std::string userFolder = UserFilesFolder();
  if (slash == std::string::npos || userFolder.empty()) return sharedName;
  const std::string userPath = userFolder + sharedPath.substr(slash);

  // The shared folder is asked anew each time, and only when the user has
  // no copy of his own: rights given or taken between two openings count.
  const bool userCopyExists = FileExists(userPath);
  const FileChoice choice = ChooseFilePlace(
      {userCopyExists, !userCopyExists && FolderTakesWrites(sharedPath), FileExists(sharedPath)});
  if (choice == FileChoice::Shared) return sharedName;
  if (choice == FileChoice::UserCopy) return userPath;
  if (!CreateDirectoryA(userFolder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return sharedName;
  // A copy that fails leaves the user a new file: his folder still takes
  // what he changes from now on.
  if (choice == FileChoice::CopyOfSharedFile && CopyFileA(sharedPath.c_str(), userPath.c_str(), TRUE)) {
    // The copy is the user's own to change, whatever the shared file's
    // attributes said.
    const DWORD attributes = GetFileAttributesA(userPath.c_str());
    if (attributes & FILE_ATTRIBUTE_READONLY) {
      SetFileAttributesA(userPath.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    }
  }
  return userPath;
}

}  // namespace qv
