// The device capabilities report beside its floor, for the screen and for
// the test printer of the print server, each timed in turns:
//   bare    the device's context opened, every capability that the report
//           reads taken with GetDeviceCaps, the context closed;
//   report  the same with the report's lines made (99 at most);
//   choice  choosing the device in the Device info window: the report, the
//           refill of its list and the list's repaint, as the user waits
//           for it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchClock.h"
#include "devices/DeviceInfoDialog.h"
#include "devices/Devices.h"
#include "devices/ReportLines.h"

namespace {

void PumpPending() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// The GetDeviceCaps indexes that the report reads, in its order.
std::vector<int> ReportIndexes() {
  std::vector<int> indexes;
  qv::ReportLines([&](int index) {
    indexes.push_back(index);
    return 0;
  });
  return indexes;
}

int ReadEveryCapability(HDC dc) {
  static const std::vector<int> indexes = ReportIndexes();
  int sum = 0;
  for (int index : indexes) sum += GetDeviceCaps(dc, index);
  return sum;
}

size_t MakeReport(HDC dc) {
  return qv::ReportLines([dc](int index) { return GetDeviceCaps(dc, index); }).size();
}



struct Device {
  const char* name;
  std::string driver, port;  // empty: the screen
};

// Runs the work on the device's context, opened and closed as the window
// does.
template <class Work>
void OnContext(HWND window, const Device& device, Work work) {
  if (device.driver.empty()) {
    HDC dc = GetDC(window);
    work(dc);
    ReleaseDC(window, dc);
  } else {
    HDC dc = CreateDCA(device.driver.c_str(), device.name, device.port.c_str(), nullptr);
    if (dc) {
      work(dc);
      DeleteDC(dc);
    }
  }
}

void Measure(HWND window, const Device& device, int repetitions) {
  HWND choice = GetDlgItem(window, qv::DeviceInfoDialog::kDeviceChoice);
  const LRESULT index =
      SendMessageA(choice, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(device.name));
  if (index == CB_ERR) {
    std::printf("   %-12s not among the devices\n", device.name);
    return;
  }
  SendMessageA(choice, CB_SETCURSEL, index, 0);
  const WPARAM chosen = MAKEWPARAM(qv::DeviceInfoDialog::kDeviceChoice, CBN_SELCHANGE);
  volatile size_t sink = 0;
  const auto [b, r, c] = qvbench::InTurns(
      repetitions, [&] { OnContext(window, device, [&](HDC dc) { sink = sink + ReadEveryCapability(dc); }); },
      [&] { OnContext(window, device, [&](HDC dc) { sink = sink + MakeReport(dc); }); },
      [&] {
        SendMessageA(window, WM_COMMAND, chosen, reinterpret_cast<LPARAM>(choice));
        PumpPending();
      });
  const int lines = static_cast<int>(SendDlgItemMessageA(window, qv::DeviceInfoDialog::kReport, LB_GETCOUNT, 0, 0));
  std::printf("   %-12s bare %8.1f us   report %8.1f us (%.2fx, %d lines)   choice %8.1f us (%.2fx)\n", device.name, b,
              r, r / b, lines, c, c / b);
}

}  // namespace

int main() {
  qv::OpenDeviceInfo();
  qv::DeviceInfoDialog* open = qv::DeviceInfoDialog::Current();
  if (!open) {
    std::printf("the Device info window could not be made\n");
    return 1;
  }
  PumpPending();
  std::printf("4. Device report (medians of turns): bare context + GetDeviceCaps calls, the report's lines, a device choice in the window\n");
  Measure(open->Handle(), {"Screen", "", ""}, 200);
  char value[80] = "";
  const char* printer = "QV_Test_PDF";
  GetProfileStringA("devices", printer, "", value, sizeof value);
  const std::string entry = value;
  const size_t comma = entry.find(',');
  if (comma == std::string::npos) {
    std::printf("   %-12s not in [devices]\n", printer);
  } else {
    Measure(open->Handle(), {printer, entry.substr(0, comma), entry.substr(comma + 1)}, 30);
  }
  DestroyWindow(open->Handle());
  return 0;
}
