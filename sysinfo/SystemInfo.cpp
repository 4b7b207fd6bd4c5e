#include "sysinfo/SystemInfo.h"

namespace qv {

// The lists arrive with the system information subsystem.
void OpenTaskList() {}
void OpenModuleList() {}
void OpenClassList() {}

}  // namespace qv
