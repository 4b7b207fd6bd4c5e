// The launcher tests' view of RECORDER.EXE: where it lies, a copy of it
// elsewhere, and what it wrote when it was started.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace qvtest {

// What one start of the recorder saw.
struct Record {
  std::string commandLine;
  std::string currentDirectory;
  int show = -1;  // the show state it was given, -1 when none
};

// A folder's path with a trailing backslash.
inline std::string WithBackslash(std::string folder) {
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

// The folder of this test program, where RECORDER.EXE is built.
inline std::string ProgramFolder() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path, length);
  folder.resize(folder.rfind('\\') + 1);
  return folder;
}

inline std::string BuiltRecorder() { return ProgramFolder() + "RECORDER.EXE"; }

// Forgets any earlier record in the folder.
inline void ClearRecord(const std::string& folder) { DeleteFileA((WithBackslash(folder) + "RECORD.TXT").c_str()); }

// The record that the recorder in folder wrote, waited for up to timeout ms.
inline std::optional<Record> WaitForRecord(const std::string& folder, DWORD timeout = 10000) {
  const std::string path = WithBackslash(folder) + "RECORD.TXT";
  const DWORD start = GetTickCount();
  do {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      char bytes[2048];
      DWORD read = 0;
      ReadFile(file, bytes, sizeof bytes, &read, nullptr);
      CloseHandle(file);
      const std::string text(bytes, read);
      const size_t first = text.find('\n');
      const size_t second = text.find('\n', first + 1);
      Record record;
      record.commandLine = text.substr(0, first);
      record.currentDirectory = text.substr(first + 1, second - first - 1);
      record.show = std::atoi(text.c_str() + second + 1);
      return record;
    }
    Sleep(20);
  } while (GetTickCount() - start < timeout);
  return std::nullopt;
}

}  // namespace qvtest
