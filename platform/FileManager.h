// Starting the platform's file manager.
#pragma once

namespace qv {

// Starts the classic file manager from the Windows directory, or where that
// does not exist the platform's own. Failures are silent.
void StartFileManager();

}  // namespace qv
