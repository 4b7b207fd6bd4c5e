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

// Switches a control's drawing off for the scope; it comes back on, and the
// control is repainted, on every path out of it.
class DrawingOff {
 public:
  explicit DrawingOff(HWND control);
  ~DrawingOff();
  DrawingOff(const DrawingOff&) = delete;
  DrawingOff& operator=(const DrawingOff&) = delete;

 private:
  HWND control_;
};

// Empties a list with its drawing off, for a refill; drawing comes back on
// at the end of the scope. Drawing goes off first: a list emptied while it
// draws takes its scroll bar away and gives it back at once.
class ListFill {
 public:
  explicit ListFill(HWND box);
  ListFill(HWND dialog, int id) : ListFill(GetDlgItem(dialog, id)) {}

  const ListBox& List() const { return list_; }
  int Add(const char* text) const { return list_.Add(text); }
  int Add(const std::string& text) const { return list_.Add(text); }

 private:
  DrawingOff drawingOff_;
  ListBox list_;
};

}  // namespace qv
