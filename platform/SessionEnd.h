// Ending, restarting or rebooting the session. Every request goes through
// one replaceable handler, so that the tests see the request instead of
// losing their session to it.
#pragma once

#include <functional>

namespace qv {

// The three requests, numbered as the panel's callers know them.
enum SessionRequest : unsigned {
  kLeaveSession = 0,
  kRestartSession = 0x42,
  kRebootSystem = 0x43,
};

using SessionEndHandler = std::function<void(unsigned code)>;

// Carries the request out through the current handler. Returns when the
// system refused it (some program would not let the session end).
void RequestSessionEnd(unsigned code);

// Puts handler in place of the current one and answers the one it replaces.
// An empty handler puts back the real one.
SessionEndHandler SetSessionEndHandler(SessionEndHandler handler);

// The real handler: log off for leave and restart (a restart is a new
// session), reboot with the shutdown privilege. Unknown codes do nothing.
void EndSessionForReal(unsigned code);

}  // namespace qv
