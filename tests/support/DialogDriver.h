// Drives modal dialogs and message boxes from inside their own message
// loops: a thread timer looks for a window of this thread with the expected
// caption and, once it is shown and enabled, runs the action on it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace qvtest {

class DialogDriver {
 public:
  DialogDriver();
  ~DialogDriver();
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  // Queues an action for the next window captioned caption; actions run in
  // the order they were queued.
  void Expect(const std::string& caption, std::function<void(HWND)> action);
  // Whether every queued action has run.
  bool Done() const;

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  UINT_PTR timer_;
};

// Presses a dialog's button with this id (as a click would).
void PressButton(HWND dialog, int id);
// The text of a dialog's control.
std::string ControlText(HWND dialog, int id);
std::string WindowText(HWND window);

// Runs the action once from a thread timer, that is from inside whatever
// message loop this thread runs next (a popup menu's, a dialog's).
void RunInsideLoop(std::function<void()> action, UINT delay = 50);

// Pumps this thread's messages for about the given time.
void PumpMessages(DWORD milliseconds);

}  // namespace qvtest
