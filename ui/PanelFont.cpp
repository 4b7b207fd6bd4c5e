#include "ui/PanelFont.h"

#include "ui/SettingsFile.h"

namespace qv {

void PanelFont::Load() {
  SettingsFile::ReadText("Panel", "Font", SettingsFile::DefaultText("Panel", "Font"), faceName, 39);
  bold = SettingsFile::ReadPanelWord("Bold") != 0;
  italic = SettingsFile::ReadPanelWord("Italics") != 0;
}

PanelFont& ThePanelFont() {
  static PanelFont font;
  return font;
}

}  // namespace qv
