// What the printer and device tests share: WIN.INI's printer entries put
// back after every test, the test drivers in the system folder while a test
// needs them, and reading lists and windows of this thread.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/devices/WinIniPrinters.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TemplateCheck.h"

namespace qvtest {

inline std::string SystemFolderPath(const char* fileName) {
  char directory[MAX_PATH];
  GetSystemDirectoryA(directory, sizeof directory);
  return std::string(directory) + "\\" + fileName;
}

inline std::string ProgramFolderPath(const char* fileName) {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\') + 1) + fileName;
}

// A test driver copied from beside the test program into the system folder
// for one scope.
class InstalledDriver {
 public:
  explicit InstalledDriver(const char* fileName) : path_(SystemFolderPath(fileName)) {
    installed_ = CopyFileA(ProgramFolderPath(fileName).c_str(), path_.c_str(), FALSE) != FALSE;
  }
  ~InstalledDriver() { DeleteFileA(path_.c_str()); }
  InstalledDriver(const InstalledDriver&) = delete;
  InstalledDriver& operator=(const InstalledDriver&) = delete;
  bool Installed() const { return installed_; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  bool installed_ = false;
};

inline std::string Environment(const char* name) {
  char value[1024] = "";
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? std::string(value) : std::string();
}

inline std::vector<std::string> ListLines(HWND list) {
  std::vector<std::string> lines;
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::string text(static_cast<size_t>(SendMessageA(list, LB_GETTEXTLEN, i, 0)) + 1, '\0');
    text.resize(static_cast<size_t>(SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
    lines.push_back(text);
  }
  return lines;
}

inline std::vector<std::string> ComboLines(HWND combo) {
  std::vector<std::string> lines;
  const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::string text(static_cast<size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, i, 0)) + 1, '\0');
    text.resize(static_cast<size_t>(SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
    lines.push_back(text);
  }
  return lines;
}

// Visible windows of this thread with this caption.
inline std::vector<HWND> ThreadWindows(const std::string& caption) {
  struct Search {
    const std::string* caption;
    std::vector<HWND> found;
  } search{&caption, {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        if (IsWindowVisible(window) && WindowText(window) == *s->caption) s->found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A template's controls checked in order. List and combo boxes are checked
// without their border and scroll bar styles, which the controls trade for
// an edge or drop as they need, and without a height that they round to
// whole lines (given as 0).
struct TemplateItem {
  int id;
  const char* className;
  const char* text;
  int x, y, width, height;
  DWORD style;  // besides WS_CHILD | WS_VISIBLE
};

inline void ExpectTemplateItems(HWND dialog, const std::vector<TemplateItem>& items) {
  const std::vector<HWND> children = Children(dialog);
  ASSERT_EQ(children.size(), items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const TemplateItem& want = items[i];
    HWND control = children[i];
    SCOPED_TRACE(testing::Message() << "control " << want.id);
    EXPECT_EQ(GetDlgCtrlID(control), want.id);
    EXPECT_EQ(_stricmp(ClassOf(control).c_str(), want.className), 0) << ClassOf(control);
    const bool list = _stricmp(want.className, "ListBox") == 0 || _stricmp(want.className, "ComboBox") == 0;
    const DWORD mask = WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0xFFFF | (list ? 0 : WS_BORDER | WS_VSCROLL);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    EXPECT_EQ(style & mask, (WS_CHILD | WS_VISIBLE | want.style) & mask);
    EXPECT_EQ(WindowText(control), want.text);
    RECT place{want.x, want.y, want.width, want.height};
    MapDialogRect(dialog, &place);
    RECT actual;
    GetWindowRect(control, &actual);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&actual), 2);
    EXPECT_EQ(actual.left, place.left);
    EXPECT_EQ(actual.top, place.top);
    EXPECT_EQ(actual.right - actual.left, place.right);
    if (want.height) {
      EXPECT_EQ(actual.bottom - actual.top, place.bottom);
    }
  }
}

// Whether the input focus lies in the window or one of its controls.
inline bool FocusWithin(HWND window) {
  HWND focus = GetFocus();
  return focus && (focus == window || IsChild(window, focus));
}

class DevicesFixture : public ::testing::Test {
 protected:
  PrinterEntriesRestorer printers_;
};

}  // namespace qvtest
