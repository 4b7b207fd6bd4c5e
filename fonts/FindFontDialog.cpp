/*
 * The Find font dialog. On opening, it fills the Fonts list with the families that carry every
 * requested attribute; if none match, it shows a box and asks to close. Choosing a family points
 * the sample view at that record. Edits to the sample text, Bold and Italics refresh the sample.
 * RunFontSearch sets the request before this dialog runs.
 */
#include "fonts/FindFontDialog.h"

#include <memory>

#include "ctllib/ControlLibrary.h"
#include "fonts/FontAttributesDialog.h"
#include "fonts/FontLists.h"
#include "ui/DialogRunner.h"
#include "ui/ListBox.h"

namespace qv {

const OnMessage<FindFontDialog> FindFontDialog::kMessages[] = {
    {WM_INITDIALOG, &FindFontDialog::WmInitDialog},
};

const OnCommand<FindFontDialog> FindFontDialog::kCommands[] = {
    {kFontsList, LBN_SELCHANGE, &FindFontDialog::CmChooseFamily},
    {kSampleEdit, kAnyNotification, &FindFontDialog::CmSampleText},
    {kBold, kAnyNotification, &FindFontDialog::CmRepaintSample},
    {kItalics, kAnyNotification, &FindFontDialog::CmRepaintSample},
};

template class TableDialog<FindFontDialog>;

LRESULT FindFontDialog::WmInitDialog(const Message&) {
  sample_.Bind(Handle());
  if (FillFontList(Handle(), kFontsList, collection_, request_)) {
    SetDlgItemTextA(Handle(), kSampleEdit, FontSampleView::kDefaultText);
  } else {
    CtlMessageBox(Handle(), kNoMatch, kNoMatchCaption, MB_ICONEXCLAMATION | MB_OK);
    SendMessageA(Handle(), WM_CLOSE, 0, 0);
  }
  return TRUE;
}

void FindFontDialog::CmChooseFamily(const Command&) {
  const ListBox list(Handle(), kFontsList);
  const int index = list.Selection();
  // LB_ERR means no item is selected.
  if (index == LB_ERR) return;
  const std::string name = list.Text(index);
  // By name, letter case and all: the list holds only some of the records.
  const auto place = collection_.Search(name);
  // A found place may hold a name that only compares equal, so only the exact spelling is taken.
  if (place.found && collection_.At(place.index).FaceName() == name) {
    // Records keep their address for the collection's life, so the view may hold this pointer.
    sample_.SetFontSource(&collection_.At(place.index));
  }
}

void FindFontDialog::CmSampleText(const Command&) { sample_.CopyTextFrom(Handle(), kSampleEdit); }

void FindFontDialog::CmRepaintSample(const Command&) { sample_.Repaint(); }

void RunFontSearch(HWND owner, const FontCollection& collection) {
  AttributeSet request = 0;
  // Only OK fills request; Cancel ends the search before Find font runs.
  if (RunModalDialog(std::make_unique<FontAttributesDialog>(request), owner) != IDOK) return;
  auto find = std::make_unique<FindFontDialog>(collection);
  find->SetRequest(request);
  RunModalDialog(std::move(find), owner);
}

}  // namespace qv
