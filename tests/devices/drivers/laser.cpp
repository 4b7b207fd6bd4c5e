// A printer driver for the tests: its DeviceMode records what it was given,
// and its own module handle, in an environment variable of the process,
// which outlives the library.
#include <windows.h>

#include <cstdio>

extern "C" __declspec(dllexport) void WINAPI DeviceMode(HWND window, HMODULE module, LPSTR device, LPSTR port) {
  HMODULE self = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&DeviceMode), &self);
  char record[512];
  std::snprintf(record, sizeof record, "%p|%p|%p|%s|%s", static_cast<void*>(window), static_cast<void*>(module),
                static_cast<void*>(self), device, port);
  SetEnvironmentVariableA("QV_TEST_DEVICEMODE", record);
}
