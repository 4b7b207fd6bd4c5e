// The product's name in the forms its texts use.
#pragma once

namespace qv {

// Confirmation boxes (Control Panel, Run program).
constexpr const char* kProductName = "QV Panel";
// Program lookup errors.
constexpr const char* kProductNameCaps = "QV PANEL";
// The panel window's own title.
constexpr const char* kProductWindowTitle = "QV-Panel";

}  // namespace qv
