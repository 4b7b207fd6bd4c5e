// The Run program dialog: the descriptions of the launcher's entries; a
// double-click starts one, and New, Edit and Delete change the list, which
// is written to the settings file at once.
#pragma once

#include "launcher/ProgramEntry.h"
#include "platform/WindowObject.h"
#include "resources/LauncherIds.h"
#include "ui/ProductName.h"

namespace qv {

class RunProgramDialog : public TableDialog<RunProgramDialog> {
 public:
  static constexpr const char* kTemplate = "RUN_PRG";
  static constexpr const char* kConfirmCaption = kProductName;

  enum : int {
    kProgramList = QV_ID_PROGRAM_LIST,
    kNewButton = QV_ID_NEW_PROGRAM,
    kEditButton = QV_ID_EDIT_PROGRAM,
    kDeleteButton = QV_ID_DELETE_PROGRAM,
  };

  RunProgramDialog() : TableDialog(kTemplate) {}

  static const OnMessage<RunProgramDialog> kMessages[];
  static const OnCommand<RunProgramDialog> kCommands[];

 private:
  LRESULT SetUp(const Message&);
  void SelectionChanged(const Command&);
  void StartSelected(const Command&);
  void CmNew(const Command&);
  void CmEdit(const Command&);
  void CmDelete(const Command&);

  // Runs the Program Properties dialog on current_; true for OK.
  bool EditCurrent();
  // Says, in a box, that the settings file refused a change of the list.
  void ReportRefusedWrite();

  // The entry being read, edited or started.
  ProgramEntry current_;
};

extern template class TableDialog<RunProgramDialog>;

}  // namespace qv
