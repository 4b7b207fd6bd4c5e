// The program's open tool windows: the modeless, top-level list, font and
// device windows. The list lets the program find an open one again by its
// title and destroy every one before it unloads its libraries at exit.
#pragma once

#include <windows.h>

#include <vector>

namespace qv {

// Keeps a modeless window in the list until it is destroyed; a window
// listed already stays listed once.
void AddToolWindow(HWND window);
// The tool windows open now, oldest first.
std::vector<HWND> OpenToolWindows();
// Destroys every open tool window, which frees its object.
void DestroyToolWindows();

// Finds a top-level window of this thread whose text equals title, letter
// case aside (the last one enumerated wins), gives it the focus, restores it
// when minimized and sends it command 100 (with lParam 0) to refill itself.
// False when there is none.
bool ActivateExisting(const char* title);

}  // namespace qv
