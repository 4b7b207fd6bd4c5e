// The Device info window: a choice of the screen or any installed printer,
// and the capabilities report of the chosen device in an owner-drawn list.
// Modeless and top-level, of its own window class; one at a time.
#pragma once

#include <string>

#include "platform/WindowObject.h"
#include "resources/DeviceIds.h"

namespace qv {

class DeviceInfoDialog : public TableDialog<DeviceInfoDialog> {
 public:
  static constexpr const char* kTemplate = "DEVINFOWIN";
  static constexpr const char* kClassName = "bordlg_qvdevinfo";
  static constexpr const char* kCaption = "Device info";
  static constexpr const char* kIcon = "DEVINFOICON";

  enum : int {
    kDeviceChoice = QV_ID_DEVICE_CHOICE,
    kReport = QV_ID_REPORT,
  };

  DeviceInfoDialog();

  // The open window's object, or null.
  static DeviceInfoDialog* Current();
  // Registers the window class (once).
  static bool RegisterItsClass();

  static const OnMessage<DeviceInfoDialog> kMessages[];
  static const OnCommand<DeviceInfoDialog> kCommands[];

 private:
  LRESULT OnInitDialog(const Message&);
  LRESULT OnDrawItem(const Message& message);
  LRESULT OnClose(const Message&);
  void CmDeviceChosen(const Command&);
  void CmIgnore(const Command&) {}
  void CmClose(const Command&);
  void ReportOnPrinter(const std::string& device);

  short screenIndex_ = 0;
};

extern template class TableDialog<DeviceInfoDialog>;

}  // namespace qv
