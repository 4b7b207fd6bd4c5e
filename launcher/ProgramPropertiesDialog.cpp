#include "launcher/ProgramPropertiesDialog.h"

#include <commdlg.h>

#include "launcher/ChosenFile.h"
#include "ui/DialogItems.h"

namespace qv {

namespace {

struct EditField {
  int id;
  char* (*field)(ProgramEntry&);
  int limit;
};

const EditField kEditFields[] = {
    {ProgramPropertiesDialog::kDescription, [](ProgramEntry& e) { return e.Description; },
     ProgramEntry::kDescriptionLimit},
    {ProgramPropertiesDialog::kCommand, [](ProgramEntry& e) { return e.Command; }, ProgramEntry::kCommandLimit},
    {ProgramPropertiesDialog::kWorkingDir, [](ProgramEntry& e) { return e.WorkingDir; },
     ProgramEntry::kWorkingDirLimit},
};

// Replaces the edit's whole text as typing over a selection of all of it
// would: the edit's limit and letter case apply.
void ReplaceAllText(HWND dialog, int id, const std::string& text) {
  SendDlgItemMessageA(dialog, id, EM_SETSEL, 0, -1);
  SendDlgItemMessageA(dialog, id, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

const OnMessage<ProgramPropertiesDialog> ProgramPropertiesDialog::kMessages[] = {
    {WM_INITDIALOG, &ProgramPropertiesDialog::SetUp},
};

const OnCommand<ProgramPropertiesDialog> ProgramPropertiesDialog::kCommands[] = {
    {kBrowseButton, kAnyNotification, &ProgramPropertiesDialog::CmBrowse},
    {IDOK, kAnyNotification, &ProgramPropertiesDialog::CmOk},
};

template class TableDialog<ProgramPropertiesDialog>;

LRESULT ProgramPropertiesDialog::SetUp(const Message&) {
  for (const EditField& edit : kEditFields) {
    LimitItemText(Handle(), edit.id, edit.limit);
    SetItemText(Handle(), edit.id, edit.field(entry_));
  }
  CheckItem(Handle(), kRunMinimized, entry_.RunMinimized == 1);
  return TRUE;
}

void ProgramPropertiesDialog::CmBrowse(const Command&) {
  char path[128] = "*.com;*.exe;*.bat;*.pif";
  OPENFILENAMEA open{};
  open.lStructSize = sizeof open;
  open.hwndOwner = Handle();
  open.lpstrFilter = "Programs\0*.com;*.exe;*.bat;*.pif\0All files\0*.*\0";
  open.nFilterIndex = 0;
  open.lpstrFile = path;
  open.nMaxFile = sizeof path - 1;
  open.lpstrTitle = "Browse Programs";
  open.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  open.lpstrDefExt = "exe";
  if (!GetOpenFileNameA(&open)) return;
  const auto chosen = SplitChosenFile(path);
  if (!chosen) return;
  ReplaceAllText(Handle(), kWorkingDir, chosen->workingDir);
  ReplaceAllText(Handle(), kCommand, chosen->command);
  ReplaceAllText(Handle(), kDescription, chosen->description);
}

void ProgramPropertiesDialog::CmOk(const Command&) {
  for (const EditField& edit : kEditFields) {
    CopyField(edit.field(entry_), edit.limit, ItemText(Handle(), edit.id));
  }
  entry_.RunMinimized = IsItemChecked(Handle(), kRunMinimized) ? 1 : 0;
  CloseDialog(IDOK);
}

}  // namespace qv
