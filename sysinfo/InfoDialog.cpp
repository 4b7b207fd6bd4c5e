/*
 * Runs one modeless list dialog of system information. The fill procedure given at construction
 * writes the list, and then the list's horizontal extent is widened to its longest line. Dialog
 * start, Rescan and a list command without a control each refill the list. A double click hands
 * the dialog and the target handle to the drill procedure, and Ctrl+C copies all lines to the
 * clipboard. OpenInfoList opens nothing when ActivateExisting takes the title.
 */
#include "sysinfo/InfoDialog.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ctllib/ControlLibrary.h"
#include "platform/GdiHolders.h"
#include "platform/WideText.h"
#include "ui/DialogRunner.h"
#include "ui/ListBox.h"
#include "ui/ToolWindows.h"

namespace qv {

namespace {

// Global memory handed to the clipboard, freed unless the clipboard took it.
// It holds the text in UTF-16: the clipboard's own form, from which the
// system makes the narrow ones for programs that ask for those.
class ClipboardMemory {
 public:
  explicit ClipboardMemory(const std::string& text) : memory_(nullptr) {
    const std::wstring wide = Wide(text);
    // The size includes the terminating null: 5 wide units take (5 + 1) * 2 = 12 bytes.
    const SIZE_T bytes = (wide.size() + 1) * sizeof(wchar_t);
    memory_ = GlobalAlloc(GMEM_MOVEABLE, bytes);
    // On failure memory_ stays null; CopyLinesToClipboard checks for that and gives up.
    if (!memory_) return;
    if (void* units = GlobalLock(memory_)) {
      std::memcpy(units, wide.c_str(), bytes);
      GlobalUnlock(memory_);
    }
  }
  ~ClipboardMemory() {
    if (memory_) GlobalFree(memory_);
  }
  ClipboardMemory(const ClipboardMemory&) = delete;
  ClipboardMemory& operator=(const ClipboardMemory&) = delete;
  HGLOBAL Get() const { return memory_; }
  void GivenAway() { memory_ = nullptr; }

 private:
  HGLOBAL memory_;
};

class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  explicit operator bool() const { return open_; }

 private:
  bool open_;
};

}  // namespace

InfoDialog::InfoDialog(const char* templateName, ListProc fillProc, const char* title, ToolHandle targetHandle,
                       ListProc drillProc)
    : TableDialog(templateName), FillProc(fillProc), DrillProc(drillProc), TargetHandle(targetHandle), Title(title) {
  if (!RegisterToolWindowClass(kClassName, "WICON")) SetStatus(-1);
}

const OnMessage<InfoDialog> InfoDialog::kMessages[] = {
    {WM_INITDIALOG, &InfoDialog::WmInitDialog},
    {WM_VKEYTOITEM, &InfoDialog::WmVKeyToItem},
};

// Rows are searched in order, so the double-click row must stay ahead of the catch-all row for the
// same list.
const OnCommand<InfoDialog> InfoDialog::kCommands[] = {
    {kRescanButton, kAnyNotification, &InfoDialog::CmRescan},
    {kList, LBN_DBLCLK, &InfoDialog::CmListDoubleClick},
    {kList, kAnyNotification, &InfoDialog::CmList},
};

template class TableDialog<InfoDialog>;

LRESULT InfoDialog::WmInitDialog(const Message&) {
  SetWindowTextA(Handle(), Title.c_str());
  Refill();
  return TRUE;
}

LRESULT InfoDialog::WmVKeyToItem(const Message& message) {
  if (LOWORD(message.wParam) == 'C' && GetKeyState(VK_CONTROL) < 0) {
    CopyLinesToClipboard();
    return -2;  // handled: the list box does nothing more
  }
  return -1;  // the list box's own handling
}

void InfoDialog::CmRescan(const Command&) { Refill(); }

void InfoDialog::CmListDoubleClick(const Command&) { DrillProc(Handle(), TargetHandle); }

void InfoDialog::CmList(const Command& command) {
  // Command 100 with no control is the refill that ActivateExisting asks
  // for; the list box's other notifications do nothing.
  if (!command.control) Refill();
}

void InfoDialog::Refill() {
  FillProc(Handle(), TargetHandle);
  WidenToLongestLine();
}

void InfoDialog::WidenToLongestLine() {
  const ListBox list(Handle(), kList);
  WindowDC dc(list.Handle());
  // The list's own font is selected, so the widths measured match the list's drawing.
  Selection font(dc, reinterpret_cast<HFONT>(SendMessageA(list.Handle(), WM_GETFONT, 0, 0)));
  int widest = 0;
  const int count = list.Count();
  for (int index = 0; index < count; ++index) {
    const std::string line = list.Text(index);
    // No tab stops given: the list's default ones, as it draws.
    const DWORD extent = GetTabbedTextExtentA(dc, line.c_str(), static_cast<int>(line.size()), 0, nullptr);
    // The low word of the extent is the width.
    widest = std::max(widest, static_cast<int>(LOWORD(extent)));
  }
  // This is 4 pixels beyond the widest line, and just 4 for an empty list.
  SendMessageA(list.Handle(), LB_SETHORIZONTALEXTENT, widest + 4, 0);
}

void InfoDialog::CopyLinesToClipboard() {
  const ListBox list(Handle(), kList);
  std::string text;
  const int count = list.Count();
  // Every line, the last too, ends in CRLF; an empty list copies an empty text.
  for (int index = 0; index < count; ++index) text += list.Text(index) + "\r\n";
  ClipboardMemory memory(text);
  OpenedClipboard clipboard(Handle());
  // The memory was made before the clipboard was opened. The destructors therefore close the
  // clipboard first and then free any memory not given away.
  if (!memory.Get() || !clipboard) return;
  EmptyClipboard();
  // Only a successful SetClipboardData hands the memory over; otherwise ClipboardMemory frees it.
  if (SetClipboardData(CF_UNICODETEXT, memory.Get())) memory.GivenAway();
}

// The drill procedure for lists whose lines lead nowhere.
void NoDrillDown(HWND, ToolHandle) {}

void OpenInfoList(const std::string& title, ToolHandle target, InfoDialog::ListProc fill,
                  InfoDialog::ListProc drill) {
  if (ActivateExisting(title.c_str())) return;
  MakeModelessWindow(std::make_unique<InfoDialog>(InfoDialog::kTemplate, fill, title.c_str(), target, drill));
}

}  // namespace qv
