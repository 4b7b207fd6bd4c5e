// The program launcher that panel button 1 opens.
#pragma once

#include <windows.h>

namespace qv {

// Runs the Run program dialog modally, owned by owner.
void OpenRunProgram(HWND owner);

}  // namespace qv
