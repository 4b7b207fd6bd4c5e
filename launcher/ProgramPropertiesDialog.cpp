#include "launcher/ProgramPropertiesDialog.h"

#include <commdlg.h>

#include <string>

#include "ctllib/ControlLibrary.h"
#include "launcher/ChosenFile.h"
#include "ui/DialogItems.h"
#include "ui/ProductName.h"

namespace qv {

namespace {

struct EditField {
  int id;
  std::string& (*field)(ProgramEntry&);
  int limit;
};

const EditField kEditFields[] = {
    {ProgramPropertiesDialog::kDescription, [](ProgramEntry& e) -> std::string& { return e.Description; },
     ProgramEntry::kDescriptionLimit},
    {ProgramPropertiesDialog::kCommand, [](ProgramEntry& e) -> std::string& { return e.Command; }, ProgramEntry::kCommandLimit},
    {ProgramPropertiesDialog::kWorkingDir, [](ProgramEntry& e) -> std::string& { return e.WorkingDir; },
     ProgramEntry::kWorkingDirLimit},
};

// Replaces the edit's whole text as typing over a selection of all of it
// would: the edit's limit and letter case apply.
void ReplaceAllText(HWND dialog, int id, const std::string& text) {
  SendDlgItemMessageA(dialog, id, EM_SETSEL, 0, -1);
  SendDlgItemMessageA(dialog, id, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

// The Open file dialog's answer: room for the longest path the system can
// name, three bytes to a character in UTF-8.
constexpr size_t kChosenPathBytes = 3 * 32768;

void Refuse(HWND dialog, const std::string& text) {
  CtlMessageBox(dialog, text.c_str(), kProductName, MB_OK | MB_ICONEXCLAMATION);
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
  std::string path = "*.com;*.exe;*.bat;*.pif";
  path.resize(kChosenPathBytes, '\0');
  OPENFILENAMEA open{};
  open.lStructSize = sizeof open;
  open.hwndOwner = Handle();
  open.lpstrFilter = "Programs\0*.com;*.exe;*.bat;*.pif\0All files\0*.*\0";
  open.nFilterIndex = 0;
  open.lpstrFile = path.data();
  open.nMaxFile = static_cast<DWORD>(path.size());
  open.lpstrTitle = "Browse Programs";
  open.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  open.lpstrDefExt = "exe";
  if (!GetOpenFileNameA(&open)) {
    if (CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) Refuse(Handle(), "The chosen path is too long.");
    return;
  }
  path.resize(path.find('\0'));
  const auto chosen = SplitChosenFile(path);
  if (!chosen) return;
  ProgramEntry filled;
  filled.Command = chosen->command;
  filled.WorkingDir = chosen->workingDir;
  if (const std::string refusal = LongFieldMessage(filled); !refusal.empty()) {
    Refuse(Handle(), refusal);
    return;
  }
  ReplaceAllText(Handle(), kWorkingDir, chosen->workingDir);
  ReplaceAllText(Handle(), kCommand, chosen->command);
  ReplaceAllText(Handle(), kDescription, chosen->description);
}

// A text past its field's limit (only a hand-made entry can show one) is
// refused in words and the dialog stays open: nothing is stored cut.
void ProgramPropertiesDialog::CmOk(const Command&) {
  ProgramEntry edited;
  for (const EditField& edit : kEditFields) edit.field(edited) = ItemText(Handle(), edit.id);
  if (const std::string refusal = LongFieldMessage(edited); !refusal.empty()) {
    Refuse(Handle(), refusal);
    return;
  }
  edited.RunMinimized = IsItemChecked(Handle(), kRunMinimized) ? 1 : 0;
  entry_ = edited;
  CloseDialog(IDOK);
}

}  // namespace qv
