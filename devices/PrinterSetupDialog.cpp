#include "devices/PrinterSetupDialog.h"

#include "devices/ControlPanelStart.h"
#include "devices/DeviceEntries.h"
#include "devices/Devices.h"
#include "devices/PrinterDriver.h"
#include "devices/PrinterProfile.h"
#include "ui/ListBox.h"

namespace qv {

namespace {

// How long the broadcast waits for each window; a hung one is skipped.
constexpr UINT kBroadcastWaitMs = 1000;

}  // namespace

const OnMessage<PrinterSetupDialog> PrinterSetupDialog::kMessages[] = {
    {WM_INITDIALOG, &PrinterSetupDialog::OnInitDialog},
};

const OnCommand<PrinterSetupDialog> PrinterSetupDialog::kCommands[] = {
    {IDOK, kAnyNotification, &PrinterSetupDialog::CmOk},
    {kSetupButton, kAnyNotification, &PrinterSetupDialog::CmSetup},
    {kControlButton, kAnyNotification, &PrinterSetupDialog::CmControl},
    {kDeviceInfoButton, kAnyNotification, &PrinterSetupDialog::CmDeviceInfo},
};

template class TableDialog<PrinterSetupDialog>;

LRESULT PrinterSetupDialog::OnInitDialog(const Message&) {
  const ListBox list(Handle(), kPrinterList);
  for (const std::string& key : keys_) list.Add(key);
  const std::string defaultPrinter = ReadProfileText("windows", "device");
  const std::string device = ExtractField(defaultPrinter, ',', 1);
  if (!device.empty()) {
    // The search starts after the first entry and matches by prefix, as the
    // list box does.
    const int found = list.FindPrefix(device.c_str(), 0);
    if (found > -1) list.Select(found);
  }
  return TRUE;
}

std::string PrinterSetupDialog::SelectedDevice() const {
  const ListBox list(Handle(), kPrinterList);
  const int selected = list.Selection();
  return selected == LB_ERR ? std::string() : list.Text(selected);
}

void PrinterSetupDialog::CmOk(const Command&) {
  const std::string device = SelectedDevice();
  if (!device.empty()) {
    const std::string value = ReadProfileText("devices", device.c_str());
    const std::string composed = device + "," + value;
    // A printer gone from [devices] meanwhile leaves the default as it was
    // rather than writing a broken one. Names and values are held whole: a
    // print queue's name under Wine makes a value of twice its length, and
    // a fixed room would keep longer names from ever becoming the default.
    if (!value.empty()) {
      WriteProfileStringA("windows", "device", composed.c_str());
      // A hung window of another program is skipped, not waited for. The
      // wide form: Wine hands a broadcast's ANSI text on as if it were wide,
      // while the wide text reaches every window in its own form.
      SendMessageTimeoutW(HWND_BROADCAST, WM_WININICHANGE, 0, reinterpret_cast<LPARAM>(L"Windows"),
                          SMTO_ABORTIFHUNG, kBroadcastWaitMs, nullptr);
    }
  }
  CloseDialog(IDOK);
}

void PrinterSetupDialog::CmSetup(const Command&) {
  const std::string device = SelectedDevice();
  if (device.empty()) return;
  RunDriverSetup(device, ReadProfileText("devices", device.c_str()));
  SetFocus(Handle());
}

void PrinterSetupDialog::CmControl(const Command&) {
  StartControlPanel();
  CloseDialog(IDCANCEL);
}

void PrinterSetupDialog::CmDeviceInfo(const Command&) {
  OpenDeviceInfo();
  CloseDialog(IDCANCEL);
}

}  // namespace qv
