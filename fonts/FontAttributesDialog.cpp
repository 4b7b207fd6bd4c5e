/*
 * The Font attributes dialog. Opening lists the attribute words, and OK writes the selected set
 * through the caller's reference before closing with IDOK.
 */
#include "fonts/FontAttributesDialog.h"

#include "fonts/FontLists.h"

namespace qv {

const OnMessage<FontAttributesDialog> FontAttributesDialog::kMessages[] = {
    {WM_INITDIALOG, &FontAttributesDialog::WmInitDialog},
};

const OnCommand<FontAttributesDialog> FontAttributesDialog::kCommands[] = {
    {IDOK, kAnyNotification, &FontAttributesDialog::CmOk},
};

template class TableDialog<FontAttributesDialog>;

LRESULT FontAttributesDialog::WmInitDialog(const Message&) {
  AddAttributeNames(GetDlgItem(Handle(), kMemberList));
  return TRUE;
}

void FontAttributesDialog::CmOk(const Command&) {
  request_ = AttributeSetFromSelection(GetDlgItem(Handle(), kMemberList));
  // Cancel never runs this handler, so the caller's set stays as it was.
  CloseDialog(IDOK);
}

}  // namespace qv
