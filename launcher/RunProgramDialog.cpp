/*
 * Keeps the list box in step with the settings file's numbered entries: list position p is entry p
 * + 1. Each handler reads an entry into current_, runs the properties dialog on it when editing,
 * writes it back, then refreshes the list. A double-click hands the entry to StartProgram and ends
 * the dialog only when the program started.
 */
#include "launcher/RunProgramDialog.h"

#include <memory>
#include <string>

#include "ctllib/ControlLibrary.h"
#include "launcher/ProgramList.h"
#include "launcher/ProgramPropertiesDialog.h"
#include "launcher/ProgramStart.h"
#include "ui/DialogItems.h"
#include "ui/DialogRunner.h"
#include "ui/ListBox.h"
#include "ui/SettingsFile.h"

namespace qv {

const OnMessage<RunProgramDialog> RunProgramDialog::kMessages[] = {
    {WM_INITDIALOG, &RunProgramDialog::SetUp},
};

const OnCommand<RunProgramDialog> RunProgramDialog::kCommands[] = {
    {kProgramList, LBN_SELCHANGE, &RunProgramDialog::SelectionChanged},
    {kProgramList, LBN_DBLCLK, &RunProgramDialog::StartSelected},
    {kNewButton, kAnyNotification, &RunProgramDialog::CmNew},
    {kEditButton, kAnyNotification, &RunProgramDialog::CmEdit},
    {kDeleteButton, kAnyNotification, &RunProgramDialog::CmDelete},
};

template class TableDialog<RunProgramDialog>;

LRESULT RunProgramDialog::SetUp(const Message&) {
  FillProgramList(Handle(), -1);
  // Edit and Delete start disabled; only a selection change enables them.
  EnableItem(Handle(), kEditButton, false);
  EnableItem(Handle(), kDeleteButton, false);
  // TRUE from WM_INITDIALOG leaves the choice of focus to the system.
  return TRUE;
}

void RunProgramDialog::SelectionChanged(const Command&) {
  const bool selected = ListBox(Handle(), kProgramList).Selection() != LB_ERR;
  EnableItem(Handle(), kEditButton, selected);
  EnableItem(Handle(), kDeleteButton, selected);
}

void RunProgramDialog::StartSelected(const Command&) {
  const int position = ListBox(Handle(), kProgramList).Selection();
  if (position == LB_ERR) return;
  current_ = ReadEntry(position + 1);
  // StartProgram has already shown any failure, so the dialog stays open for another try.
  if (StartProgram(current_, Handle())) CloseDialog(IDOK);
}

bool RunProgramDialog::EditCurrent() {
  return RunModalDialog(std::make_unique<ProgramPropertiesDialog>(current_), Handle()) == IDOK;
}

void RunProgramDialog::CmNew(const Command&) {
  const ListBox list(Handle(), kProgramList);
  const int count = list.Count();
  // Past the last number the file can hold a new entry would be lost.
  if (count >= kLastEntryNumber) {
    CtlMessageBox(Handle(), "The program list is full.", kConfirmCaption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // A blank entry, so the properties dialog starts empty; Cancel leaves both the list and the file
  // untouched.
  current_ = ProgramEntry{};
  if (!EditCurrent()) return;
  // The line is added only once the file holds the entry, as the file
  // reads it back.
  if (!AppendEntry(count, current_)) {
    ReportRefusedWrite();
    return;
  }
  // Reading back entry count + 1 shows the description as it was stored, e.g. with 3 entries the
  // new one is entry 4, at list position 3.
  list.Add(ReadEntry(count + 1).Description);
}

void RunProgramDialog::CmEdit(const Command&) {
  const int position = ListBox(Handle(), kProgramList).Selection();
  if (position == LB_ERR) return;
  current_ = ReadEntry(position + 1);
  if (!EditCurrent()) return;
  if (!WriteEntry(position + 1, current_)) ReportRefusedWrite();
  // Refilled whether or not the write succeeded.
  FillProgramList(Handle(), position);
}

void RunProgramDialog::CmDelete(const Command&) {
  const ListBox list(Handle(), kProgramList);
  const int position = list.Selection();
  const int count = list.Count();
  if (position == LB_ERR) return;
  // Any answer but Yes, including closing the box, keeps the entry.
  if (CtlMessageBox(Handle(), "Delete this item", kConfirmCaption, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
  if (!DeleteEntry(position, count)) ReportRefusedWrite();
  FillProgramList(Handle(), 0);
}

void RunProgramDialog::ReportRefusedWrite() {
  const std::string text = "The program list could not be saved: " + SettingsFile::Path() + " cannot be written.";
  CtlMessageBox(Handle(), text.c_str(), kConfirmCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace qv
