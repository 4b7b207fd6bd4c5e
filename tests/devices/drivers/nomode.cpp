// A printer driver for the tests without a DeviceMode entry: loading it
// leaves a mark in the process's environment.
#include <windows.h>

extern "C" __declspec(dllexport) int WINAPI PrinterSettings() { return 0; }

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) SetEnvironmentVariableA("QV_TEST_NOMODE_LOADED", "1");
  return TRUE;
}
