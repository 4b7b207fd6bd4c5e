#include "launcher/Launcher.h"

namespace qv {

// The dialog arrives with the launcher subsystem.
void OpenRunProgram(HWND) {}

}  // namespace qv
