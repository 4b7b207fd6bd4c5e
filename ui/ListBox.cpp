/*
 * Wraps a list box handle in LB_ messages, and brackets a refill between WM_SETREDRAW off and on.
 * ListFill's members are built in declaration order, so drawing is off before its constructor
 * empties the list; DrawingOff's destructor turns it on again when the fill's scope ends.
 */
#include "ui/ListBox.h"

namespace qv {

int ListBox::Add(const char* text) const {
  return static_cast<int>(SendMessageA(box_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int ListBox::Count() const { return static_cast<int>(SendMessageA(box_, LB_GETCOUNT, 0, 0)); }

int ListBox::Selection() const { return static_cast<int>(SendMessageA(box_, LB_GETCURSEL, 0, 0)); }

void ListBox::Select(int index) const { SendMessageA(box_, LB_SETCURSEL, index, 0); }

std::string ListBox::Text(int index) const {
  const LRESULT length = SendMessageA(box_, LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) return {};
  // One byte more than the length, for the terminator LB_GETTEXT writes.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const LRESULT copied = SendMessageA(box_, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == LB_ERR ? 0 : static_cast<size_t>(copied));
  return text;
}

int ListBox::FindPrefix(const char* prefix, int start) const {
  return static_cast<int>(SendMessageA(box_, LB_FINDSTRING, start, reinterpret_cast<LPARAM>(prefix)));
}

DrawingOff::DrawingOff(HWND control) : control_(control) { SendMessageA(control_, WM_SETREDRAW, FALSE, 0); }

DrawingOff::~DrawingOff() {
  SendMessageA(control_, WM_SETREDRAW, TRUE, 0);
  // Changes made while drawing was off were never painted, so the whole control is invalidated and
  // erased.
  InvalidateRect(control_, nullptr, TRUE);
}

ListFill::ListFill(HWND box) : drawingOff_(box), list_(box) { list_.Reset(); }

}  // namespace qv
