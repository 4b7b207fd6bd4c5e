// Where the program keeps the files the user changes: the settings file and
// the font tags. Both begin in a folder every user shares (the Windows
// directory, the program's own folder), which a standard user of today's
// Windows may read but not write; such a user keeps a copy of his own in
// %APPDATA%\QV Panel instead, so that nothing he changes is lost.
#pragma once

#include <string>

namespace qv {

// What the program finds when it decides where a file is kept.
struct FilePlaces {
  bool userCopyExists;        // the file lies in the user's own folder
  bool sharedFolderWritable;  // the shared folder takes the user's writes
  bool sharedCopyExists;      // the file lies in the shared folder
};

enum class FileChoice {
  UserCopy,          // the user's own copy, as found
  Shared,            // the shared folder, as the program always did
  NewUserCopy,       // the user's folder, with no file yet
  CopyOfSharedFile,  // the user's folder, starting from a copy of the shared file
};

// A copy of the user's own always wins, so that once he has one he keeps
// it; else the shared folder while it takes his writes; else his folder.
FileChoice ChooseFilePlace(const FilePlaces& places);

// %APPDATA%\QV Panel, without a trailing backslash; empty when the system
// names no such folder.
std::string UserFilesFolder();

// Decides where the file whose shared copy is sharedPath (a full path) is
// kept and answers the name to open it by: sharedName when it stays in the
// shared folder, else its full path in the user's folder, which is made
// (and the shared file copied in) when needed. A user folder that cannot be
// made leaves the file where it was.
std::string LocateUserFile(const std::string& sharedPath, const std::string& sharedName);

}  // namespace qv
