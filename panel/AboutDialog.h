// The About box of panel button 6: the title and version in two title
// controls, two icons and an OK button, all from the template "ABOUT". It
// does nothing of its own; OK and Esc end it.
#pragma once

#include "platform/WindowObject.h"

namespace qv {

class AboutDialog : public Dialog {
 public:
  static constexpr const char* kTemplate = "ABOUT";

  AboutDialog() : Dialog(kTemplate) {}
};

}  // namespace qv
