/*
 * Runs the Device info window. The message and command tables route its dialog messages to the
 * handlers below. Those handlers fill the device choice with the screen, then every [devices] key,
 * and refill the report list for whichever entry is chosen. The screen is reported through a DC of
 * the window itself, and a printer through a DC created from the driver and port in its [devices]
 * value. The report list is owner-drawn, so DrawReportLine paints each item from the text the list
 * holds. OpenDeviceInfo is the way in.
 */
#include "devices/DeviceInfoDialog.h"

#include <memory>

#include "devices/DeviceReport.h"
#include "devices/Devices.h"
#include "devices/PrinterProfile.h"
#include "platform/GdiHolders.h"
#include "ui/DialogRunner.h"
#include "ui/ListBox.h"
#include "ui/ToolWindows.h"

namespace qv {

// WM_CLOSE is handled so that the close box ends the dialog with IDCANCEL, just as OK and Cancel
// do.
const OnMessage<DeviceInfoDialog> DeviceInfoDialog::kMessages[] = {
    {WM_INITDIALOG, &DeviceInfoDialog::OnInitDialog},
    {WM_DRAWITEM, &DeviceInfoDialog::OnDrawItem},
    {WM_CLOSE, &DeviceInfoDialog::OnClose},
};

// Besides the selection change, any other notification from the choice has an entry of its own,
// which does nothing.
const OnCommand<DeviceInfoDialog> DeviceInfoDialog::kCommands[] = {
    {kDeviceChoice, CBN_SELCHANGE, &DeviceInfoDialog::CmDeviceChosen},
    {kDeviceChoice, kAnyNotification, &DeviceInfoDialog::CmIgnore},
    {IDOK, kAnyNotification, &DeviceInfoDialog::CmClose},
    {IDCANCEL, kAnyNotification, &DeviceInfoDialog::CmClose},
};

// Instantiates the table dialog once here, matching the extern template declaration in the header,
// so files that include the header do not instantiate it again.
template class TableDialog<DeviceInfoDialog>;

DeviceInfoDialog::DeviceInfoDialog() : TableDialog(kTemplate) {}

DeviceInfoDialog* DeviceInfoDialog::Current() { return OpenToolWindowOf<DeviceInfoDialog>(); }

bool DeviceInfoDialog::RegisterItsClass() { return RegisterToolWindowClass(kClassName, kIcon); }

LRESULT DeviceInfoDialog::OnInitDialog(const Message&) {
  HWND choice = GetDlgItem(Handle(), kDeviceChoice);
  // The index CB_ADDSTRING returned for the screen entry is kept, because CmDeviceChosen compares
  // the selection against it to tell the screen from the printers.
  screenIndex_ = static_cast<short>(SendMessageA(choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Screen")));
  SendMessageA(choice, CB_SETCURSEL, screenIndex_, 0);
  // Every printer, whatever the length of its name: Printer Setup can make
  // any of them the default.
  for (const std::string& key : ReadDeviceKeys()) {
    SendMessageA(choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(key.c_str()));
  }
  // The first report is on the screen, matching the selection just set.
  WindowDC dc(Handle());
  ReportDeviceCaps(GetDlgItem(Handle(), kReport), dc);
  return TRUE;
}

LRESULT DeviceInfoDialog::OnDrawItem(const Message& message) {
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam);
  // Only the report list's items are drawn; an itemID of -1 has no text to fetch.
  if (item.CtlID != static_cast<UINT>(kReport) || item.itemID == static_cast<UINT>(-1)) return TRUE;
  DrawReportLine(item.hDC, item.rcItem, ListBox(Handle(), kReport).Text(static_cast<int>(item.itemID)),
                 item.itemAction);
  return TRUE;
}

LRESULT DeviceInfoDialog::OnClose(const Message&) {
  CloseDialog(IDCANCEL);
  return 0;
}

void DeviceInfoDialog::CmClose(const Command&) { CloseDialog(IDCANCEL); }

void DeviceInfoDialog::CmDeviceChosen(const Command&) {
  HWND choice = GetDlgItem(Handle(), kDeviceChoice);
  const LRESULT index = SendMessageA(choice, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return;
  if (index == screenIndex_) {
    WindowDC dc(Handle());
    ReportDeviceCaps(GetDlgItem(Handle(), kReport), dc);
    return;
  }
  const LRESULT length = SendMessageA(choice, CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return;
  // Room for the text plus the terminator that CB_GETLBTEXT writes; the resize then drops it. For
  // example, a length of 7 gives an 8-byte buffer, cut back to 7 characters.
  std::string device(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(choice, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(device.data()));
  device.resize(static_cast<std::size_t>(length));
  ReportOnPrinter(device);
}

void DeviceInfoDialog::ReportOnPrinter(const std::string& device) {
  const std::string value = ReadProfileText("devices", device.c_str());
  const std::size_t comma = value.find(',');
  if (comma == std::string::npos) return;  // no context: the report stays
  // Everything after the first comma is passed as the port, so "winspool,Ne00:,LPT1:" gives driver
  // "winspool" and port "Ne00:,LPT1:".
  const std::string driver = value.substr(0, comma);
  const std::string port = value.substr(comma + 1);
  CreatedDC dc(driver.c_str(), device.c_str(), port.c_str());
  // A DC that cannot be created also leaves the previous report showing.
  if (!dc) return;
  ReportDeviceCaps(GetDlgItem(Handle(), kReport), dc);
}

void OpenDeviceInfo() {
  // An open window is only given the focus; a new one is made only when none is open.
  if (DeviceInfoDialog* open = DeviceInfoDialog::Current()) {
    SetFocus(open->Handle());
    return;
  }
  DeviceInfoDialog::RegisterItsClass();
  MakeModelessWindow(std::make_unique<DeviceInfoDialog>());
}

}  // namespace qv
