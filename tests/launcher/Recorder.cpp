// RECORDER.EXE: a program for the launcher's tests to start. It writes its
// command line, its current directory and the show state it was given to
// RECORD.TXT beside itself, and ends.
#include <windows.h>

#include <string>

// Room for a path of MAX_PATH characters in UTF-8, three bytes each.
constexpr DWORD kPathBytes = 3 * MAX_PATH + 1;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char self[kPathBytes];
  const DWORD length = GetModuleFileNameA(nullptr, self, sizeof self);
  std::string folder(self, length);
  folder.resize(folder.rfind('\\') + 1);

  char current[kPathBytes] = "";
  GetCurrentDirectoryA(sizeof current, current);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;
  const std::string record =
      std::string(GetCommandLineA()) + "\n" + current + "\n" + std::to_string(show) + "\n";

  // Written whole under another name first, so that a reader never sees half.
  const std::string partial = folder + "RECORD.TMP";
  HANDLE file = CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
  CloseHandle(file);
  return MoveFileExA(partial.c_str(), (folder + "RECORD.TXT").c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
