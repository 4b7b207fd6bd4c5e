// The gauge text's font, read once at start-up from [Panel].
#pragma once

namespace qv {

struct PanelFont {
  char faceName[40] = "";  // at most 38 bytes, cut on a whole character
  bool bold = false;
  bool italic = false;

  // Reads Font, Bold and Italics from the settings file.
  void Load();
};

// The program-wide gauge font; set during the main window's creation.
PanelFont& ThePanelFont();

}  // namespace qv
