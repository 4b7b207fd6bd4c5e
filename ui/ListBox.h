// A list box as the dialogs use it: emptied, filled line by line at the end,
// read back by selection.
#pragma once

#include <windows.h>

#include <string>

namespace qv {

class ListBox {
 public:
  explicit ListBox(HWND box) : box_(box) {}
  ListBox(HWND dialog, int id) : box_(GetDlgItem(dialog, id)) {}

  HWND Handle() const { return box_; }
  void Reset() const { SendMessageA(box_, LB_RESETCONTENT, 0, 0); }
  // Adds a line (at the end of an unsorted list); answers its index.
  int Add(const char* text) const;
  int Add(const std::string& text) const { return Add(text.c_str()); }
  int Count() const;
  // The selected line, or LB_ERR when none is.
  int Selection() const;
  void Select(int index) const;
  // The text of a line; empty when there is no such line.
  std::string Text(int index) const;
  // The first line from start on that begins with prefix (letter case
  // aside), or LB_ERR.
  int FindPrefix(const char* prefix, int start = -1) const;

 private:
  HWND box_;
};

// Empties a list and switches its drawing off while it is refilled; drawing
// comes back on, and the list is repainted, on every path out of the scope.
class ListFill {
 public:
  explicit ListFill(HWND box);
  ListFill(HWND dialog, int id) : ListFill(GetDlgItem(dialog, id)) {}
  ~ListFill();
  ListFill(const ListFill&) = delete;
  ListFill& operator=(const ListFill&) = delete;

  const ListBox& List() const { return list_; }
  int Add(const char* text) const { return list_.Add(text); }
  int Add(const std::string& text) const { return list_.Add(text); }

 private:
  ListBox list_;
};

}  // namespace qv
