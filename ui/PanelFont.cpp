#include "ui/PanelFont.h"

#include "ui/SettingsFile.h"

namespace qv {

void PanelFont::Load() {
  SettingsFile::ReadText("Panel", "Font", SettingsFile::DefaultText("Panel", "Font"), faceName, 39);
  bold = SettingsFile::ReadPanelInt("Bold") != 0;
  italic = SettingsFile::ReadPanelInt("Italics") != 0;
}

PanelFont& ThePanelFont() {
  static PanelFont font;
  return font;
}

}  // namespace qv
