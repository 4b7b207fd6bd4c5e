// The program's open tool windows: the modeless, top-level list, font and
// device windows. The list lets the program find an open one again by its
// title and destroy every one before it unloads its libraries at exit.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/WindowObject.h"

namespace qv {

// Keeps a modeless window in the list until it is destroyed; a window
// listed already stays listed once.
void AddToolWindow(HWND window);
// The tool windows open now, oldest first.
std::vector<HWND> OpenToolWindows();
// Destroys every open tool window, which frees its object.
void DestroyToolWindows();

// The object of the open tool window of kind T (the Font Manager, Device
// info: one at a time), or null when none is open.
template <class T>
T* OpenToolWindowOf() {
  for (HWND window : OpenToolWindows()) {
    if (auto* object = dynamic_cast<T*>(WindowObject::FromHandle(window))) return object;
  }
  return nullptr;
}

// Registers a tool window's own dialog class (once): the control library's
// dialog procedure, redrawn whole on resizing, with the named icon of the
// program's resources.
bool RegisterToolWindowClass(const char* className, const char* iconName);

// Finds a top-level window of this thread whose text equals title, letter
// case aside (the last one enumerated wins), gives it the focus, restores it
// when minimized and sends it command 100 (with lParam 0) to refill itself.
// False when there is none.
bool ActivateExisting(const char* title);

}  // namespace qv
