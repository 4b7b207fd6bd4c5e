// RODA.DLL: the title control "qv_title". Its window text is "Face|Title":
// the title is shown in dark blue, centred, in a font of that face as tall
// as the control allows. A face that is not installed gets whatever GDI
// substitutes for it. Text without '|' is shown whole in the dialog's font.
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/GdiHolders.h"

namespace {

constexpr char kClassName[] = "qv_title";
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kTitleColour = RGB(0, 0, 128);

HINSTANCE g_module = nullptr;

// The font from WM_SETFONT is all the state there is; it lives in the
// window's extra bytes.
HFONT DialogFont(HWND title) { return reinterpret_cast<HFONT>(GetWindowLongPtrA(title, 0)); }

HFONT FallbackFont(HWND title) {
  if (HFONT own = DialogFont(title)) return own;
  if (auto parent = reinterpret_cast<HFONT>(SendMessageA(GetParent(title), WM_GETFONT, 0, 0))) return parent;
  return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

std::string TextOf(HWND window) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

qv::Font TitleFont(const std::string& face, int controlHeight) {
  LOGFONTA font{};
  // Characters (not cells) of about four fifths of the control: the
  // remaining fifth is the room that accents and descenders need.
  font.lfHeight = -std::max(1, controlHeight * 4 / 5);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_TT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  face.copy(font.lfFaceName, sizeof font.lfFaceName - 1);
  return qv::Font(CreateFontIndirectA(&font));
}

void Paint(HWND title, HDC dc) {
  RECT client;
  GetClientRect(title, &client);
  const COLORREF background = SetBkColor(dc, kFace);
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
  SetBkColor(dc, background);

  const std::string text = TextOf(title);
  const size_t bar = text.find('|');
  qv::Font titleFont;
  std::string shown = text;
  if (bar != std::string::npos) {
    titleFont = TitleFont(text.substr(0, bar), client.bottom - client.top);
    shown = text.substr(bar + 1);
  }
  qv::Selection font(dc, titleFont ? titleFont.Get() : FallbackFont(title));
  const int mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF colour = SetTextColor(dc, kTitleColour);
  DrawTextA(dc, shown.c_str(), static_cast<int>(shown.size()), &client,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SetTextColor(dc, colour);
  SetBkMode(dc, mode);
}

LRESULT CALLBACK TitleProc(HWND title, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      qv::PaintDC dc(title);
      Paint(title, dc);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(title, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_SETFONT:
      SetWindowLongPtrA(title, 0, static_cast<LONG_PTR>(wParam));
      if (LOWORD(lParam)) InvalidateRect(title, nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(DialogFont(title));
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcA(title, message, wParam, lParam);
      InvalidateRect(title, nullptr, FALSE);
      return result;
    }
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      return DefWindowProcA(title, message, wParam, lParam);
  }
}

void Register(HINSTANCE module) {
  g_module = module;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = &TitleProc;
  windowClass.cbWndExtra = sizeof(HFONT);
  windowClass.hInstance = module;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  RegisterClassExA(&windowClass);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    Register(module);
  } else if (reason == DLL_PROCESS_DETACH && !reserved) {
    // At process exit the class goes with the process; only an unload
    // while the program runs must take it away.
    UnregisterClassA(kClassName, g_module);
  }
  return TRUE;
}
