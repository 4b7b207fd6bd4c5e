#include "panel/AboutDialog.h"

namespace qv {

// Every message goes to the default dialog handling.
bool AboutDialog::Dispatch(const Message&, LRESULT&) { return false; }

}  // namespace qv
