#include "fonts/FontLists.h"

#include <string>

#include "ui/ListBox.h"

namespace qv {

bool FillFontList(HWND dialog, int listId, const FontCollection& collection, AttributeSet request) {
  ListFill fill(dialog, listId);
  bool added = false;
  for (int i = 0; i < collection.Count(); ++i) {
    const FontRecord& record = collection.At(i);
    if (!MatchesRequest(record.attributes, request)) continue;
    fill.Add(std::string(record.FaceName()));
    added = true;
  }
  return added;
}

void AddAttributeNames(HWND list) {
  // Drawn once when all are in, not invalidated word by word.
  const DrawingOff drawingOff(list);
  const ListBox box(list);
  for (const char* word : AttributeNames) box.Add(word);
}

AttributeSet AttributeSetFromSelection(HWND list) {
  int items[31];
  const LRESULT count = SendMessageA(list, LB_GETSELITEMS, 31, reinterpret_cast<LPARAM>(items));
  AttributeSet attributes = 0;
  for (LRESULT i = 0; i < count; ++i) {
    // Only the 20 words have bits; a longer list would not be a Member list.
    if (items[i] >= 0 && items[i] < kAttributeCount) attributes |= AttributeSet{1} << items[i];
  }
  return attributes;
}

void ShowAttributeSet(HWND list, AttributeSet attributes) {
  const DrawingOff drawingOff(list);
  SendMessageA(list, LB_SETSEL, FALSE, -1);
  SendMessageA(list, LB_SETTOPINDEX, 0, 0);
  for (int i = kAttributeCount - 1; i >= 0; --i) {
    if (attributes & (AttributeSet{1} << i)) SendMessageA(list, LB_SETSEL, TRUE, i);
  }
}

}  // namespace qv
