#include "fonts/FontManager.h"

namespace qv {

// The records, the file and the window arrive with the font subsystem.
void RegisterFontStreamTypes() {}
void OpenFontManager() {}

}  // namespace qv
