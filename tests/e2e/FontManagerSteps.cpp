/*
 * Opens the Font Manager and tags a family with real clicks, each step waiting for the window to
 * show its result.
 */
#include "tests/e2e/FontManagerSteps.h"

namespace qvtest {

HWND OpenFontManager(const RunningPanel& running) {
  ClickPanelButton(running.panel, 3);
  return WaitForWindow(running.program->Id(), "bordlg_qvfontman", "Font Manager");
}

bool ListLineSelected(HWND dialog, int listId, int line) {
  return SendDlgItemMessageA(dialog, listId, LB_GETSEL, static_cast<WPARAM>(line), 0) > 0;
}

bool TagFirstFamily(HWND manager) {
  if (SendDlgItemMessageA(manager, kFontsList, LB_GETCOUNT, 0, 0) <= 0) return false;
  ClickListLine(GetDlgItem(manager, kFontsList), 0);
  // The Member word is clicked only after family 0 shows selected, so the tag lands on that
  // family.
  if (!WaitUntil([&] { return SendDlgItemMessageA(manager, kFontsList, LB_GETCURSEL, 0, 0) == 0; })) return false;
  ClickListLine(GetDlgItem(manager, kMemberList), 1);
  return WaitUntil([&] { return ListLineSelected(manager, kMemberList, 1); });
}

}  // namespace qvtest
