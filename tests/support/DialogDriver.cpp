/*
 * Drives windows that appear inside modal loops by polling from a thread timer. Expect queues
 * caption and action pairs in one process-wide deque. About every 20 ms, whenever this thread
 * dispatches messages, Tick searches this thread's windows for the front caption only, so actions
 * run strictly in queue order. RunInsideLoop keeps one-shot actions keyed by timer id.
 * PumpMessages dispatches for a while so that these timers can also fire outside a modal loop.
 */
#include "tests/support/DialogDriver.h"

#include <deque>
#include <map>
#include <utility>

namespace qvtest {

namespace {

struct Expectation {
  std::string caption;
  std::function<void(HWND)> action;
};

// A function-local static, so the static Tick callback, which gets no object pointer, shares the
// queue with the driver.
std::deque<Expectation>& Pending() {
  static std::deque<Expectation> pending;
  return pending;
}

struct Search {
  const std::string* caption;
  HWND found;
};

BOOL CALLBACK FindByCaption(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  // Returning FALSE stops EnumThreadWindows at the first visible, enabled window whose text
  // matches exactly.
  if (IsWindowVisible(window) && IsWindowEnabled(window) && WindowText(window) == *search->caption) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

// A thread timer with no window fires from whichever message loop this thread runs, including a
// dialog's or message box's own loop.
DialogDriver::DialogDriver() : timer_(SetTimer(nullptr, 0, 20, &DialogDriver::Tick)) {}

DialogDriver::~DialogDriver() {
  KillTimer(nullptr, timer_);
  // Unmet expectations are dropped so they cannot fire in a later test.
  Pending().clear();
}

void DialogDriver::Expect(const std::string& caption, std::function<void(HWND)> action) {
  Pending().push_back({caption, std::move(action)});
}

bool DialogDriver::Done() const { return Pending().empty(); }

void CALLBACK DialogDriver::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (Pending().empty()) return;
  Search search{&Pending().front().caption, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), &FindByCaption, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return;
  // The action is moved out and popped before it runs, so a nested modal loop inside it sees the
  // next expectation, not this one again.
  auto action = std::move(Pending().front().action);
  Pending().pop_front();
  action(search.found);
}

void PressButton(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  if (button) {
    SendMessageA(button, BM_CLICK, 0, 0);
  } else {
    // With no such control, the command is posted so the dialog still gets the BN_CLICKED command
    // (e.g. for IDCANCEL).
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  }
}

std::string WindowText(HWND window) {
  // Texts longer than 511 characters come back cut short; a failed call leaves the text empty.
  char text[512] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ControlText(HWND dialog, int id) { return WindowText(GetDlgItem(dialog, id)); }

namespace {

std::map<UINT_PTR, std::function<void()>>& LoopActions() {
  static std::map<UINT_PTR, std::function<void()>> actions;
  return actions;
}

void CALLBACK RunLoopAction(HWND, UINT, UINT_PTR id, DWORD) {
  // Killing the timer first makes each action fire once. Erasing before running lets the action
  // schedule further actions.
  KillTimer(nullptr, id);
  auto found = LoopActions().find(id);
  if (found == LoopActions().end()) return;
  auto action = std::move(found->second);
  LoopActions().erase(found);
  action();
}

}  // namespace

void RunInsideLoop(std::function<void()> action, UINT delay) {
  LoopActions()[SetTimer(nullptr, 0, delay, &RunLoopAction)] = std::move(action);
}

void PumpMessages(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  MSG message;
  // Unsigned subtraction keeps the elapsed time right across a tick-count wraparound. Each round
  // waits at most 10 ms for input, so the pump overruns by about that much.
  while (GetTickCount() - start < milliseconds) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

}  // namespace qvtest
