// The message box (ordinal 9): the message, an icon for its kind and picture
// buttons on a grey "BorDlg" dialog, sized to the text. The controls are
// made at WM_INITDIALOG in pixels, since their sizes come from measuring
// the text rather than from a template.
#include <algorithm>
#include <vector>

#include "ctllib/ButtonPictures.h"
#include "ctllib/ControlLibrary.h"
#include "ctllib/Draw3D.h"
#include "ctllib/Library.h"
#include "platform/GdiHolders.h"

namespace ctl {

namespace {

constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 20;
constexpr int kMargin = 12;
constexpr int kButtonGap = 8;
constexpr int kMinButtonWidth = 72;

struct Request {
  const char* text;
  const char* caption;
  UINT flags;
  HWND owner;
  std::vector<int> buttons;
  int escapeAnswer;  // what Esc and the close box answer; 0 when they do nothing
};

std::vector<int> ButtonsFor(UINT type) {
  switch (type) {
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    case MB_RETRYCANCEL:
      return {IDRETRY, IDCANCEL};
    default:
      return {IDOK};
  }
}

// Without a Cancel button there is no safe answer to give for "go away",
// except that a lone OK means nothing else.
int EscapeAnswerFor(const std::vector<int>& buttons) {
  if (std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end()) return IDCANCEL;
  return buttons == std::vector<int>{IDOK} ? IDOK : 0;
}

LPCSTR IconFor(UINT flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND:
      return IDI_HAND;
    case MB_ICONQUESTION:
      return IDI_QUESTION;
    case MB_ICONEXCLAMATION:
      return IDI_EXCLAMATION;
    case MB_ICONASTERISK:
      return IDI_ASTERISK;
    default:
      return nullptr;
  }
}

// An in-memory template: a captioned grey dialog without controls, in the
// dialogs' 8-point font. Strings in templates are UTF-16; the names here
// are plain ASCII, and the caption is set later as it is given (ANSI).
std::vector<WORD> BoxTemplate(bool topmost) {
  std::vector<WORD> words;
  auto dword = [&words](DWORD value) {
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
  };
  auto string = [&words](const char* text) {
    while (*text) words.push_back(static_cast<unsigned char>(*text++));
    words.push_back(0);
  };
  dword(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  dword(topmost ? WS_EX_TOPMOST : 0);
  words.push_back(0);  // no controls
  for (WORD coordinate : {0, 0, 100, 40}) words.push_back(coordinate);
  words.push_back(0);  // no menu
  string(kDialogClass);
  words.push_back(0);  // no caption yet
  words.push_back(8);
  string("MS Sans Serif");
  return words;
}

HWND MakeControl(HWND box, const char* className, const char* text, DWORD style, int id, RECT place,
                 HFONT font) {
  HWND control = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, box,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Module(), nullptr);
  if (control && font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

RECT WorkAreaNear(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
}

int CaptionWidth(const char* caption) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  qv::Font font(CreateFontIndirectA(&metrics.lfCaptionFont));
  qv::WindowDC screen(nullptr);
  qv::Selection select(screen, font ? font.Get() : GetStockObject(SYSTEM_FONT));
  SIZE size{};
  GetTextExtentPoint32A(screen, caption, lstrlenA(caption), &size);
  // Room for the system menu and close boxes beside the words.
  return size.cx + 2 * GetSystemMetrics(SM_CXSIZE) + kMargin;
}

void Layout(HWND box, const Request& request) {
  SetWindowTextA(box, request.caption);
  auto font = reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0));
  const RECT work = WorkAreaNear(request.owner ? request.owner : box);

  qv::WindowDC measure(box);
  qv::Selection select(measure, FontOrSystem(font));
  TEXTMETRICA metrics{};
  GetTextMetricsA(measure, &metrics);

  // Long messages wrap at about five eighths of the screen.
  RECT textArea{0, 0, (work.right - work.left) * 5 / 8, 0};
  DrawTextA(measure, request.text, -1, &textArea,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  const int textWidth = textArea.right;
  const int textHeight = std::max(static_cast<int>(textArea.bottom), static_cast<int>(metrics.tmHeight));

  const LPCSTR icon = IconFor(request.flags);
  const int iconWidth = icon ? GetSystemMetrics(SM_CXICON) : 0;
  const int iconHeight = icon ? GetSystemMetrics(SM_CYICON) : 0;
  const int iconGap = icon ? kMargin + 4 : 0;

  int buttonWidth = kMinButtonWidth;
  int pictureHeight = metrics.tmHeight;
  for (int id : request.buttons) {
    const SIZE picture = PictureSize(measure, *PictureFor(id));
    buttonWidth = std::max(buttonWidth, static_cast<int>(picture.cx) + 20);
    pictureHeight = std::max(pictureHeight, static_cast<int>(picture.cy));
  }
  const int buttonHeight = pictureHeight + 14;
  const int count = static_cast<int>(request.buttons.size());
  const int rowWidth = count * buttonWidth + (count - 1) * kButtonGap;

  const int messageHeight = std::max(iconHeight, textHeight);
  const int messageWidth = iconWidth + iconGap + textWidth;
  const int clientWidth =
      std::max(std::max(rowWidth, messageWidth) + 2 * kMargin, CaptionWidth(request.caption));
  const int clientHeight = kMargin + messageHeight + kMargin + 4 + buttonHeight + kMargin;

  // Without an icon the text stands in the middle, over the buttons.
  const int messageLeft = icon ? kMargin : (clientWidth - messageWidth) / 2;
  if (icon) {
    const int top = kMargin + (messageHeight - iconHeight) / 2;
    HWND iconControl = MakeControl(box, "STATIC", nullptr, SS_ICON, kIconId,
                                   {kMargin, top, kMargin + iconWidth, top + iconHeight}, nullptr);
    SendMessageA(iconControl, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconA(nullptr, icon)), 0);
  }
  const int textLeft = messageLeft + iconWidth + iconGap;
  const int textTop = kMargin + (messageHeight - textHeight) / 2;
  MakeControl(box, kStaticClass, request.text, SS_NOPREFIX, kTextId,
              {textLeft, textTop, textLeft + textWidth, textTop + textHeight}, font);

  const int buttonTop = clientHeight - kMargin - buttonHeight;
  int buttonLeft = (clientWidth - rowWidth) / 2;
  for (int i = 0; i < count; ++i) {
    const int id = request.buttons[i];
    MakeControl(box, kButtonClass, PictureFor(id)->label, WS_TABSTOP | (i == 0 ? WS_GROUP : 0), id,
                {buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + buttonHeight}, font);
    buttonLeft += buttonWidth + kButtonGap;
  }

  RECT frame;
  RECT client;
  GetWindowRect(box, &frame);
  GetClientRect(box, &client);
  const int width = clientWidth + (frame.right - frame.left) - client.right;
  const int height = clientHeight + (frame.bottom - frame.top) - client.bottom;
  RECT around = work;
  if (request.owner && IsWindowVisible(request.owner) && !IsIconic(request.owner)) {
    GetWindowRect(request.owner, &around);
  }
  int x = around.left + (around.right - around.left - width) / 2;
  int y = around.top + (around.bottom - around.top - height) / 2;
  x = std::max(static_cast<int>(work.left), std::min(x, static_cast<int>(work.right) - width));
  y = std::max(static_cast<int>(work.top), std::min(y, static_cast<int>(work.bottom) - height));
  SetWindowPos(box, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

  if (!request.escapeAnswer) EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);

  const UINT defaultIndex = (request.flags & MB_DEFMASK) >> 8;
  const int defaultId = request.buttons[defaultIndex < request.buttons.size() ? defaultIndex : 0];
  SendMessageA(box, DM_SETDEFID, defaultId, 0);
  SetFocus(GetDlgItem(box, defaultId));
}

INT_PTR CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* request = reinterpret_cast<Request*>(GetWindowLongPtrA(box, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(box, DWLP_USER, lParam);
      Layout(box, *reinterpret_cast<Request*>(lParam));
      return FALSE;  // the focus is on the default button already
    case WM_COMMAND: {
      if (!request || HIWORD(wParam) != BN_CLICKED) return FALSE;
      int id = LOWORD(wParam);
      const auto& buttons = request->buttons;
      // Esc and the close box come as IDCANCEL, whether or not there is one.
      if (id == IDCANCEL && std::find(buttons.begin(), buttons.end(), IDCANCEL) == buttons.end()) {
        id = request->escapeAnswer;
      }
      if (std::find(buttons.begin(), buttons.end(), id) != buttons.end()) EndDialog(box, id);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

}  // namespace ctl

int WINAPI CtlMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT flags) {
  ctl::Request request{text ? text : "", caption ? caption : "Error", flags, owner,
                       ctl::ButtonsFor(flags & MB_TYPEMASK), 0};
  request.escapeAnswer = ctl::EscapeAnswerFor(request.buttons);
  const std::vector<WORD> dialog = ctl::BoxTemplate(owner == nullptr);
  MessageBeep(flags & MB_ICONMASK);
  const INT_PTR answer =
      DialogBoxIndirectParamA(ctl::Module(), reinterpret_cast<LPCDLGTEMPLATEA>(dialog.data()), owner,
                              &ctl::BoxProc, reinterpret_cast<LPARAM>(&request));
  return answer > 0 ? static_cast<int>(answer) : 0;
}
