// A dialog's items by id: text, number, check state, enabling and focus, so
// that a dialog's code reads like its table.
#pragma once

#include <windows.h>

#include <string>

namespace qv {

inline HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

// The item's text (all of it).
std::string ItemText(HWND dialog, int id);
inline void SetItemText(HWND dialog, int id, const char* text) { SetDlgItemTextA(dialog, id, text); }
inline void SetItemText(HWND dialog, int id, const std::string& text) { SetItemText(dialog, id, text.c_str()); }

// The item's text as an unsigned number; false in ok when it is none.
inline unsigned ItemNumber(HWND dialog, int id, bool* ok = nullptr) {
  BOOL translated = FALSE;
  const unsigned value = GetDlgItemInt(dialog, id, &translated, FALSE);
  if (ok) *ok = translated != FALSE;
  return value;
}
inline void SetItemNumber(HWND dialog, int id, unsigned value) { SetDlgItemInt(dialog, id, value, FALSE); }

inline bool IsItemChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
inline void CheckItem(HWND dialog, int id, bool checked) {
  CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

inline void EnableItem(HWND dialog, int id, bool enabled) { EnableWindow(Item(dialog, id), enabled); }
inline bool IsItemEnabled(HWND dialog, int id) { return IsWindowEnabled(Item(dialog, id)) != FALSE; }

// Limits an edit control to at most characters characters.
inline void LimitItemText(HWND dialog, int id, int characters) {
  SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, static_cast<WPARAM>(characters), 0);
}

}  // namespace qv
