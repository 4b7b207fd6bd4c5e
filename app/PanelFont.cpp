/*
 * Fills one shared panel font from [Panel] of the settings file: the face name, and bold and
 * italic as nonzero integers.
 */
#include "app/PanelFont.h"

#include "app/SettingsFile.h"

namespace qv {

void PanelFont::Load() {
  SettingsFile::ReadText("Panel", "Font", "DorvanArial", faceName, 39);
  bold = SettingsFile::ReadInt("Panel", "Bold", 0) != 0;
  italic = SettingsFile::ReadInt("Panel", "Italics", 0) != 0;
}

PanelFont& ThePanelFont() {
  static PanelFont font;
  return font;
}

}  // namespace qv
