// The font information file keeps the 16-bit logical font; the system works
// with LOGFONTA. The conversion at that boundary.
#pragma once

#include <windows.h>

#include "fonts/FontRecord.h"

namespace qv {

// Values beyond 16 bits are held at the nearest 16-bit value.
LogFont16 ToLogFont16(const LOGFONTA& font);
LOGFONTA ToLogFontA(const LogFont16& font);

}  // namespace qv
