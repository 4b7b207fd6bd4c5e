#include "platform/SessionEnd.h"

#include <windows.h>

#include <utility>

namespace qv {

namespace {

SessionEndHandler& CurrentHandler() {
  static SessionEndHandler handler = &EndSessionForReal;
  return handler;
}

// A process may ask for a reboot only with the shutdown privilege enabled
// in its token; log off needs none.
void EnableShutdownPrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) {
    AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
  }
  CloseHandle(token);
}

}  // namespace

void EndSessionForReal(unsigned code) {
  constexpr DWORD kReason = SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED;
  switch (code) {
    case kLeaveSession:
    case kRestartSession:
      ExitWindowsEx(EWX_LOGOFF, kReason);
      break;
    case kRebootSystem:
      EnableShutdownPrivilege();
      ExitWindowsEx(EWX_REBOOT, kReason);
      break;
    default:
      break;
  }
}

void RequestSessionEnd(unsigned code) {
  // A copy, so that a handler that replaces itself still runs to its end.
  const SessionEndHandler handler = CurrentHandler();
  if (handler) handler(code);
}

SessionEndHandler SetSessionEndHandler(SessionEndHandler handler) {
  if (!handler) handler = &EndSessionForReal;
  return std::exchange(CurrentHandler(), std::move(handler));
}

}  // namespace qv
