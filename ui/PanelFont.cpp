#include "ui/PanelFont.h"

#include <cstring>
#include <string_view>

#include "platform/Utf8Text.h"
#include "ui/SettingsFile.h"

namespace qv {

void PanelFont::Load() {
  // Read with room for every letter of the longest name in UTF-8, then cut
  // to the field's 38 bytes on a whole character: the profile functions
  // would cut at a byte count, inside a letter.
  char value[4 * sizeof faceName] = "";
  SettingsFile::ReadText("Panel", "Font", SettingsFile::DefaultText("Panel", "Font"), value, sizeof value);
  const std::string_view whole = CutOnWholeCharacter(value, sizeof faceName - 2);
  std::memcpy(faceName, whole.data(), whole.size());
  faceName[whole.size()] = '\0';
  bold = SettingsFile::ReadPanelWord("Bold") != 0;
  italic = SettingsFile::ReadPanelWord("Italics") != 0;
}

PanelFont& ThePanelFont() {
  static PanelFont font;
  return font;
}

}  // namespace qv
