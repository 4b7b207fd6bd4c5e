// The Font Manager as a user works it from the panel, for the end-to-end
// tests: opened with its panel button, a family tagged with real clicks.
#pragma once

#include <windows.h>

#include "resources/FontIds.h"
#include "tests/e2e/RunningProgram.h"

namespace qvtest {

constexpr int kFontsList = QV_FONT_FONTS_LIST;
constexpr int kMemberList = QV_FONT_MEMBER_LIST;
constexpr int kSave = QV_FONT_SAVE;
constexpr int kFind = QV_FONT_FIND;
constexpr int kRegistered = QV_FONT_REGISTERED;

// Panel button 3 clicked, and the window it brings; null when none came.
HWND OpenFontManager(const RunningPanel& running);

// Whether a line of a list that takes several lines is selected.
bool ListLineSelected(HWND dialog, int listId, int line);

// The first family clicked, then the Member list's second word
// ("Sans-serif"); true once the word shows selected.
bool TagFirstFamily(HWND manager);

}  // namespace qvtest
