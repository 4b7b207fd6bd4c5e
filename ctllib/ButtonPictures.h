// The library's own button pictures for the standard command ids: a small
// glyph drawn in code and the command's word, in the control's font.
#pragma once

#include <windows.h>

namespace ctl {

enum class Glyph { Tick, Cross, NoSign, Stop, Retry, Skip };

struct Picture {
  int id;
  Glyph glyph;
  const char* label;  // with the mnemonic marked, as the button text has it
};

// The picture for IDOK … IDNO, or null for any other id.
const Picture* PictureFor(int id);

// The room the picture takes with its glyph beside its word, in the font
// selected into dc.
SIZE PictureSize(HDC dc, const Picture& picture);

// Draws the picture centred in area (glyph beside the word, or above it when
// the button is too narrow); answers where the word went, for the focus mark.
RECT DrawPicture(HDC dc, const Picture& picture, const RECT& area, bool enabled);

}  // namespace ctl
