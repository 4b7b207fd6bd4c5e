/*
 * Reads an item's whole text: a buffer sized from its length plus the terminator, trimmed to what
 * was copied.
 */
#include "ui/DialogItems.h"

namespace qv {

std::string ItemText(HWND dialog, int id) {
  HWND item = Item(dialog, id);
  const int length = GetWindowTextLengthA(item);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(item, text.data(), length + 1)));
  return text;
}

}  // namespace qv
