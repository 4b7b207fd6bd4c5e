/*
 * Runs the Font Manager window through its message and command tables. Set-up loads the collection
 * from infoPath_ and refreshes it against the installed families, then fills the two lists.
 * Choosing a family points the sample at that record and shows its tags. Editing tags writes them
 * into the record and sets the shared FontInfoChanged flag. Save, the close buttons and the end of
 * the session all consult that flag, the last two through CanClose.
 */
#include "fonts/FontManagerDialog.h"

#include "ctllib/ControlLibrary.h"
#include "fonts/FontInfoFile.h"
#include "fonts/FontLists.h"
#include "fonts/FontRefresh.h"
#include "fonts/FindFontDialog.h"
#include "ui/ListBox.h"
#include "ui/ToolWindows.h"

namespace qv {

const OnMessage<FontManagerDialog> FontManagerDialog::kMessages[] = {
    {WM_INITDIALOG, &FontManagerDialog::WmInitDialog},
    {WM_QUERYENDSESSION, &FontManagerDialog::WmQueryEndSession},
};

// Entries with kAnyNotification fire on every notification of their control, so each keystroke in
// the edit and each click of Bold or Italics repaints the sample.
const OnCommand<FontManagerDialog> FontManagerDialog::kCommands[] = {
    {kFontsList, LBN_SELCHANGE, &FontManagerDialog::CmChooseFamily},
    {kMemberList, LBN_SELCHANGE, &FontManagerDialog::CmSetTags},
    {kSampleEdit, kAnyNotification, &FontManagerDialog::CmSampleText},
    {kBold, kAnyNotification, &FontManagerDialog::CmRepaintSample},
    {kItalics, kAnyNotification, &FontManagerDialog::CmRepaintSample},
    {kSave, kAnyNotification, &FontManagerDialog::CmSave},
    {kFind, kAnyNotification, &FontManagerDialog::CmFind},
    {kRegistered, kAnyNotification, &FontManagerDialog::CmNothing},
    {IDOK, kAnyNotification, &FontManagerDialog::CmClose},
    {IDCANCEL, kAnyNotification, &FontManagerDialog::CmClose},
};

// Paired with the extern template in the header, so the table-driven dialog code is compiled here
// only.
template class TableDialog<FontManagerDialog>;

FontManagerDialog::FontManagerDialog(std::string infoPath)
    : TableDialog(kTemplate), infoPath_(std::move(infoPath)) {}

FontManagerDialog::~FontManagerDialog() = default;

FontManagerDialog* FontManagerDialog::Open() { return OpenToolWindowOf<FontManagerDialog>(); }

bool FontManagerDialog::RegisterClass() { return RegisterToolWindowClass(kClassName, "FONTICON"); }

LRESULT FontManagerDialog::WmInitDialog(const Message&) {
  // Listed from its set-up on: the load may show a box, and asking for the
  // font manager meanwhile must find this one instead of making a second.
  AddToolWindow(Handle());
  sample_.Bind(Handle());
  // Cleared before the refresh, which may set it again; the other order would hide records the
  // refresh added or dropped.
  FontInfoChanged = false;
  collection_ = LoadFontInfo(infoPath_, Handle());
  RefreshFontCollection(*collection_);
  AddAttributeNames(GetDlgItem(Handle(), kMemberList));
  // The handlers below take the list's selection index straight as an index into collection_.
  FillFontList(Handle(), kFontsList, *collection_, 0);
  SetDlgItemTextA(Handle(), kSampleEdit, FontSampleView::kDefaultText);
  return TRUE;
}

// FALSE holds up the end of the session when the user cancels the save question.
LRESULT FontManagerDialog::WmQueryEndSession(const Message&) { return CanClose() ? TRUE : FALSE; }

void FontManagerDialog::CmChooseFamily(const Command&) {
  const int index = ListBox(Handle(), kFontsList).Selection();
  // LB_ERR means no selection; the bound check keeps At from being called past the collection.
  if (index == LB_ERR || index >= collection_->Count()) return;
  const FontRecord& record = collection_->At(index);
  // The view keeps this pointer and paints from the record on every repaint.
  sample_.SetFontSource(&record);
  ShowAttributeSet(GetDlgItem(Handle(), kMemberList), record.attributes);
  CheckDlgButton(Handle(), kRegistered, record.registered);
}

void FontManagerDialog::CmSetTags(const Command&) {
  HWND members = GetDlgItem(Handle(), kMemberList);
  const int index = ListBox(Handle(), kFontsList).Selection();
  if (index == LB_ERR || index >= collection_->Count()) {
    // Tags belong to a family; without one the click is taken back.
    SendMessageA(members, LB_SETSEL, FALSE, -1);
    return;
  }
  FontRecord& record = collection_->At(index);
  const AttributeSet attributes = AttributeSetFromSelection(members);
  // Only a real change marks the file dirty: selecting the same tags again leaves the flag as it
  // was.
  if (record.attributes != attributes) FontInfoChanged = true;
  record.attributes = attributes;
  // Any tag click marks the family classified, even one that leaves no tag set.
  record.registered = 1;
  CheckDlgButton(Handle(), kRegistered, 1);
}

void FontManagerDialog::CmSampleText(const Command&) { sample_.CopyTextFrom(Handle(), kSampleEdit); }

void FontManagerDialog::CmRepaintSample(const Command&) { sample_.Repaint(); }

void FontManagerDialog::CmSave(const Command&) {
  // When the save fails the flag stays set, so closing still asks.
  if (!FontInfoChanged) return;
  if (SaveFontInfo(infoPath_, *collection_, Handle())) FontInfoChanged = false;
}

void FontManagerDialog::CmFind(const Command&) { RunFontSearch(Handle(), *collection_); }

void FontManagerDialog::CmClose(const Command& command) {
  if (CanClose()) CloseDialog(command.id);
}

bool FontManagerDialog::CanClose() {
  // Without a collection, set-up never loaded one and there is nothing to save.
  if (!FontInfoChanged || !collection_) return true;
  switch (CtlMessageBox(Handle(), "Font info has changed. Save changes?", kTitle,
                        MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      // A failed save has shown its box; the window closes all the same.
      if (SaveFontInfo(infoPath_, *collection_, Handle())) FontInfoChanged = false;
      return true;
    case IDNO:
      return true;
    // Covers IDCANCEL and any other answer: the window stays open.
    default:
      return false;
  }
}

}  // namespace qv
