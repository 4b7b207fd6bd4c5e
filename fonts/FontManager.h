// The font manager that panel button 3 opens.
#pragma once

namespace qv {

// Registers the font information file's stream types; start-up calls it
// once, before any window is made.
void RegisterFontStreamTypes();
// Opens the Font Manager, or brings the open one forward.
void OpenFontManager();
// Before the program ends: an open Font Manager with unsaved changes asks
// whether to save them. False when the user cancels, and the program goes on.
bool FontManagerAllowsExit();

}  // namespace qv
