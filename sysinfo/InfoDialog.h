// The list window of every system list and memory map: a modeless, top-level
// dialog with one list box of tab-separated lines and a Rescan button. It
// knows nothing of what it lists: its opener gives it a fill procedure that
// (re)writes the list and a drill-down procedure for a double-click.
#pragma once

#include <string>

#include "platform/ToolHelp.h"
#include "platform/WindowObject.h"
#include "resources/SysInfoIds.h"

namespace qv {

class InfoDialog : public TableDialog<InfoDialog> {
 public:
  // Both get the dialog (to address its list) and the target handle.
  using ListProc = void (*)(HWND dialog, ToolHandle target);

  static constexpr const char* kTemplate = "INFO";
  static constexpr const char* kClassName = "BORDLG_QVMEMINFO";
  enum : int { kList = QV_ID_INFO_LIST, kRescanButton = QV_ID_RESCAN };

  InfoDialog(const char* templateName, ListProc fillProc, const char* title, ToolHandle targetHandle,
             ListProc drillProc);

  const ListProc FillProc;
  const ListProc DrillProc;
  // The task or module the list is about; 0 for the three top-level lists.
  const ToolHandle TargetHandle;
  // The window's title, and the key by which an open list is found again.
  const std::string Title;

  static const OnMessage<InfoDialog> kMessages[];
  static const OnCommand<InfoDialog> kCommands[];

 private:
  LRESULT WmInitDialog(const Message&);
  LRESULT WmVKeyToItem(const Message& message);
  void CmRescan(const Command&);
  void CmListDoubleClick(const Command&);
  void CmList(const Command& command);

  void Refill();
  void WidenToLongestLine();
  void CopyLinesToClipboard();
};

extern template class TableDialog<InfoDialog>;

// A list that does nothing on a double-click.
void NoDrillDown(HWND dialog, ToolHandle target);

// Opens an info list, or, when one with this title (letter case aside) is
// open, brings that one forward and has it refill itself.
void OpenInfoList(const std::string& title, ToolHandle target, InfoDialog::ListProc fill,
                  InfoDialog::ListProc drill);

}  // namespace qv
