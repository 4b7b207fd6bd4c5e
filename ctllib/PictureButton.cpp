// "BorBtn": the picture push button. It draws itself whole (bevel, face,
// picture, focus mark) instead of building on the system's BUTTON class, so
// it looks the same on every system. Standard command ids get the library's
// own pictures; any other id shows the caller's bitmaps id+1000 (normal),
// id+3000 (pressed) and id+5000 (focused) from the control's module.
#include "ctllib/ButtonPictures.h"
#include "ctllib/Draw3D.h"
#include "ctllib/Library.h"
#include "ctllib/PushControl.h"
#include "platform/GdiHolders.h"

namespace ctl {

namespace {

constexpr int kNormalBitmapOffset = 1000;
constexpr int kPressedBitmapOffset = 3000;
constexpr int kFocusBitmapOffset = 5000;

struct ButtonState : PushState {
  qv::Bitmap normal;
  qv::Bitmap pressed;
  qv::Bitmap focus;
};

bool IsDefault(HWND button) {
  return (GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

void LoadCallerBitmaps(HWND button, ButtonState& state) {
  const int id = GetDlgCtrlID(button);
  if (PictureFor(id)) return;
  auto module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(button, GWLP_HINSTANCE));
  auto load = [module, id](int offset) { return LoadBitmapA(module, MAKEINTRESOURCEA(id + offset)); };
  state.normal.Reset(load(kNormalBitmapOffset));
  state.pressed.Reset(load(kPressedBitmapOffset));
  state.focus.Reset(load(kFocusBitmapOffset));
}

// Draws the frame and face; answers the face, where the picture goes.
RECT DrawFrame(HDC dc, RECT area, bool isDefault, bool pushed) {
  if (isDefault) area = Ring(dc, area, kBlack, kBlack);
  if (pushed) {
    area = Ring(dc, area, kShadow, kHighlight);
    area = Ring(dc, area, kBlack, kFace);
  } else {
    area = Ring(dc, area, kHighlight, kBlack);
    area = Ring(dc, area, kHighlight, kShadow);
  }
  FillSolid(dc, area, kFace);
  return area;
}

// A picture of the caller's; answers where it went.
RECT DrawBitmap(HDC dc, HBITMAP picture, const RECT& area, bool enabled) {
  BITMAP info{};
  GetObjectA(picture, sizeof info, &info);
  const int x = area.left + (area.right - area.left - info.bmWidth) / 2;
  const int y = area.top + (area.bottom - area.top - info.bmHeight) / 2;
  if (enabled) {
    qv::MemoryDC source(dc);
    qv::Selection select(source, picture);
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
  } else {
    DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(picture), 0, x, y, info.bmWidth,
               info.bmHeight, DST_BITMAP | DSS_DISABLED);
  }
  return {x, y, x + info.bmWidth, y + info.bmHeight};
}

RECT DrawWindowText(HWND button, HDC dc, const RECT& area, bool enabled) {
  const std::string label = WindowTextOf(button);
  RECT bounds{0, 0, 0, 0};
  DrawTextA(dc, label.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
  const int x = area.left + (area.right - area.left - bounds.right) / 2;
  const int y = area.top + (area.bottom - area.top - bounds.bottom) / 2;
  OffsetRect(&bounds, x, y);
  DrawControlText(dc, label.c_str(), bounds, DT_SINGLELINE | DT_LEFT | DT_TOP, enabled);
  return bounds;
}

void Paint(HWND button, HDC dc, const PushState& pushState) {
  const auto& state = static_cast<const ButtonState&>(pushState);
  RECT client;
  GetClientRect(button, &client);
  const bool enabled = IsWindowEnabled(button);
  const RECT face = DrawFrame(dc, client, IsDefault(button), state.pushed);

  ClipTo clip(dc, face);
  qv::Selection font(dc, FontOrSystem(state.font));
  RECT content = face;
  InflateRect(&content, -1, -1);
  // A picture of the caller's for the pressed look is drawn where it is;
  // anything else moves down and right with the face.
  HBITMAP bitmap = state.normal;
  bool shift = state.pushed;
  bool showsFocus = false;
  if (state.pushed && state.pressed) {
    bitmap = state.pressed;
    shift = false;
  } else if (state.focused && state.focus) {
    bitmap = state.focus;
    showsFocus = true;
  }
  if (shift) OffsetRect(&content, 1, 1);

  RECT drawn;
  if (const Picture* picture = PictureFor(GetDlgCtrlID(button))) {
    drawn = DrawPicture(dc, *picture, content, enabled);
  } else if (bitmap) {
    drawn = DrawBitmap(dc, bitmap, content, enabled);
  } else {
    drawn = DrawWindowText(button, dc, content, enabled);
  }
  if (state.focused && !showsFocus) {
    RECT mark = drawn;
    InflateRect(&mark, 3, 2);
    RECT inside = face;
    InflateRect(&inside, -1, -1);
    IntersectRect(&mark, &mark, &inside);
    DottedFrame(dc, mark, kBlack);
  }
}

void Click(HWND button, PushState&) { NotifyClicked(button); }

constexpr PushBehaviour kBehaviour = {&Paint, &Click};

}  // namespace

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  ButtonState* state = TrackState<ButtonState>(button, message);
  if (!state) return DefWindowProcA(button, message, wParam, lParam);

  LRESULT result;
  if (HandlePushMessage(button, *state, kBehaviour, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_CREATE:
      LoadCallerBitmaps(button, *state);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_BUTTON | (IsDefault(button) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_SETSTYLE: {
      const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
      SetWindowLongPtrA(button, GWL_STYLE, (style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK));
      if (lParam) InvalidateRect(button, nullptr, FALSE);
      return 0;
    }
    case BM_GETSTATE:
      return (state->pushed ? BST_PUSHED : 0) | (state->focused ? BST_FOCUS : 0);
    default:
      break;
  }
  return DefWindowProcA(button, message, wParam, lParam);
}

}  // namespace ctl
