// The font manager's two kinds of list: the Fonts list of face names and
// the Member list of the 20 attribute words, whose selection is a set.
#pragma once

#include <windows.h>

#include "fonts/FontCollection.h"

namespace qv {

// Empties the list and adds the face name of every record that carries all
// of request, in collection order; true when it added one.
bool FillFontList(HWND dialog, int listId, const FontCollection& collection, AttributeSet request);

// Adds the attribute words in table order: item i is the word of bit i.
void AddAttributeNames(HWND list);
// The set of the Member list's selected items.
AttributeSet AttributeSetFromSelection(HWND list);
// Selects exactly the items of the set's bits, from the top.
void ShowAttributeSet(HWND list, AttributeSet attributes);

}  // namespace qv
