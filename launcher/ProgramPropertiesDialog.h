// The Program Properties dialog: edits an entry's description, command,
// working directory and run-minimized choice, which Browse can fill from the
// Open file dialog. The entry changes only on OK.
#pragma once

#include "launcher/ProgramEntry.h"
#include "platform/WindowObject.h"
#include "resources/LauncherIds.h"

namespace qv {

class ProgramPropertiesDialog : public TableDialog<ProgramPropertiesDialog> {
 public:
  static constexpr const char* kTemplate = "RUN_PRG1";

  enum : int {
    kDescription = QV_ID_DESCRIPTION,
    kCommand = QV_ID_COMMAND,
    kWorkingDir = QV_ID_WORKING_DIR,
    kRunMinimized = QV_ID_RUN_MINIMIZED,
    kBrowseButton = QV_ID_BROWSE,
  };

  explicit ProgramPropertiesDialog(ProgramEntry& entry) : TableDialog(kTemplate), entry_(entry) {}

  static const OnMessage<ProgramPropertiesDialog> kMessages[];
  static const OnCommand<ProgramPropertiesDialog> kCommands[];

 private:
  LRESULT SetUp(const Message&);
  void CmBrowse(const Command&);
  void CmOk(const Command&);

  ProgramEntry& entry_;
};

extern template class TableDialog<ProgramPropertiesDialog>;

}  // namespace qv
