#include "ui/ToolWindows.h"

#include <algorithm>
#include <string>

#include "ctllib/ControlLibrary.h"

namespace qv {

namespace {

std::vector<HWND>& ToolWindowList() {
  static std::vector<HWND> windows;
  return windows;
}

void RemoveToolWindow(HWND window) { std::erase(ToolWindowList(), window); }

struct TitleSearch {
  const char* title;
  HWND found;
};

BOOL CALLBACK MatchTitle(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<TitleSearch*>(parameter);
  // The whole title: a memory map's title carries a whole file name, which
  // can pass any fixed buffer, and a cut title would never match again.
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  // Every window is looked at: of several matches the last one wins.
  if (lstrcmpiA(text.c_str(), search.title) == 0) search.found = window;
  return TRUE;
}

}  // namespace

void AddToolWindow(HWND window) {
  // A window that listed itself from its set-up is listed once.
  if (std::find(ToolWindowList().begin(), ToolWindowList().end(), window) != ToolWindowList().end()) return;
  auto* object = WindowObject::FromHandle(window);
  if (object) object->SetDestroyNotice(&RemoveToolWindow);
  ToolWindowList().push_back(window);
}

std::vector<HWND> OpenToolWindows() { return ToolWindowList(); }

void DestroyToolWindows() {
  // Newest first; each destruction takes its window out of the list.
  while (!ToolWindowList().empty()) {
    HWND window = ToolWindowList().back();
    if (!IsWindow(window) || !DestroyWindow(window)) RemoveToolWindow(window);
  }
}

bool RegisterToolWindowClass(const char* className, const char* iconName) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  // Every opening asks: the icon and cursor are loaded only for the first.
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExA(instance, className, &existing)) return true;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &CtlDefDlgProc;
  windowClass.cbWndExtra = DLGWINDOWEXTRA;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, iconName);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = className;
  return RegisterWindowClass(windowClass);
}

bool ActivateExisting(const char* title) {
  TitleSearch search{title, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), &MatchTitle, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return false;
  SetFocus(search.found);
  if (IsIconic(search.found)) ShowWindow(search.found, SW_SHOWNORMAL);
  SendMessageA(search.found, WM_COMMAND, 100, 0);
  return true;
}

}  // namespace qv
