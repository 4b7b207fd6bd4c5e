// Program entry: one panel per Windows session.
#include <windows.h>

#include "app/PanelApplication.h"

namespace {

// A named mutex of this session stands for the previous-instance handle that
// Win32 no longer passes.
constexpr const char* kInstanceMutexName = "Local\\QV-MEMINFO1";

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
  // No library is ever loaded from the current directory.
  SetDllDirectoryA("");

  HANDLE instanceMutex = CreateMutexA(nullptr, FALSE, kInstanceMutexName);
  if (instanceMutex && GetLastError() == ERROR_ALREADY_EXISTS) {
    MessageBeep(0);
    CloseHandle(instanceMutex);
    return 0;
  }

  int exitCode;
  {
    qv::PanelApplication application("Kelvora Panel", showCommand);
    exitCode = application.Run();
  }
  if (instanceMutex) CloseHandle(instanceMutex);
  return exitCode;
}
