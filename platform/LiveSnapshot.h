// The running system as the tool-help walks read it: processes as tasks,
// loaded images as modules, window classes in use, and the memory regions
// of every process as blocks. Each part is read when it is first asked for
// and then kept, so a snapshot reads the system once.
#pragma once

#include <memory>

#include "platform/ToolHelp.h"

namespace qv {

std::unique_ptr<SystemSnapshot> TakeLiveSnapshot();

}  // namespace qv
