// Starting the Windows Control Panel from printer setup.
#pragma once

#include <functional>
#include <string>

namespace qv {

// The Control Panel program: "CONTROL.EXE" of the Windows directory, or
// where that does not exist the platform's own in the system folder; ""
// when there is neither. Never looked for on the search path.
std::string ControlPanelPath();

// Starts the Control Panel, shown normally; failures are silent.
void StartControlPanel();

// Tests put their own starter in place (and get the previous one back), so
// that no Control Panel is left running; an empty one means the real start.
using ControlPanelStarter = std::function<void()>;
ControlPanelStarter SetControlPanelStarter(ControlPanelStarter starter);

}  // namespace qv
