/*
 * Shows the Run program dialog modally under the given owner window.
 */
#include "launcher/Launcher.h"

#include <memory>

#include "launcher/RunProgramDialog.h"
#include "ui/DialogRunner.h"

namespace qv {

void OpenRunProgram(HWND owner) { RunModalDialog(std::make_unique<RunProgramDialog>(), owner); }

}  // namespace qv
