// "BorCheck": a check box drawn as a small sunken white square with a black
// tick, its text to the right. Style BS_AUTOCHECKBOX turns itself on and
// off when clicked; any other style only tells the parent.
#include "ctllib/Draw3D.h"
#include "ctllib/Library.h"
#include "ctllib/PushControl.h"
#include "platform/GdiHolders.h"

namespace ctl {

namespace {

// The box is 13 pixels square. For example, BoxArea centres it in a 20-pixel-high client at top 3,
// so it covers rows 3 to 15.
constexpr int kBoxSize = 13;
constexpr int kTextGap = 5;

// Paint and Click get the shared PushState and cast it back to this type. That holds only because
// CheckProc makes the state through TrackState<CheckState>.
struct CheckState : PushState {
  bool checked = false;
};

RECT BoxArea(const RECT& client) {
  const int top = client.top + (client.bottom - client.top - kBoxSize) / 2;
  return {client.left, top, client.left + kBoxSize, top + kBoxSize};
}

void DrawTick(HDC dc, const RECT& well, COLORREF colour) {
  // Seven pixels wide, three deep: it reads as a tick at this size where a
  // scaled line would smear.
  qv::Pen pen(CreatePen(PS_SOLID, 1, colour));
  qv::Selection select(dc, pen);
  const int x = well.left + 1;
  const int y = well.top + 2;
  // Three stacked copies of the same two-segment line give a stroke three pixels thick. Each copy
  // drops two pixels to the right, then climbs five over the next five columns.
  for (int row = 0; row < 3; ++row) {
    MoveToEx(dc, x, y + 2 + row, nullptr);
    LineTo(dc, x + 2, y + 4 + row);
    LineTo(dc, x + 7, y - 1 + row);
  }
}

void Paint(HWND check, HDC dc, const PushState& pushState) {
  const auto& state = static_cast<const CheckState&>(pushState);
  RECT client;
  GetClientRect(check, &client);
  const bool enabled = IsWindowEnabled(check);
  FillSolid(dc, client, kFace);

  // The sunken edge is two rings, shadow over highlight and then black over face. That leaves a 9
  // x 9 well inside the 13-pixel box.
  RECT well = Ring(dc, BoxArea(client), kShadow, kHighlight);
  well = Ring(dc, well, kBlack, kFace);
  FillSolid(dc, well, enabled && !state.pushed ? kWhite : kFace);
  if (state.checked) DrawTick(dc, well, enabled ? kBlack : kShadow);

  qv::Selection font(dc, FontOrSystem(state.font));
  const std::string label = WindowTextOf(check);
  RECT text = client;
  text.left += kBoxSize + kTextGap;
  DrawControlText(dc, label.c_str(), text, DT_SINGLELINE | DT_VCENTER | DT_LEFT, enabled);
  // The focus frame goes round the text only. DT_CALCRECT measures it, the offset centres it
  // vertically as DT_VCENTER placed it, and the frame is grown by 2 x 1 and clipped to the client.
  if (state.focused && !label.empty()) {
    RECT bounds = text;
    DrawTextA(dc, label.c_str(), -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
    const int height = bounds.bottom - bounds.top;
    OffsetRect(&bounds, 0, (client.bottom - client.top - height) / 2 - bounds.top);
    InflateRect(&bounds, 2, 1);
    IntersectRect(&bounds, &bounds, &client);
    DottedFrame(dc, bounds, kBlack);
  }
}

void Click(HWND check, PushState& pushState) {
  auto& state = static_cast<CheckState&>(pushState);
  // Any style other than BS_AUTOCHECKBOX only notifies; its parent must set the mark with
  // BM_SETCHECK.
  if ((GetWindowLongPtrA(check, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
    state.checked = !state.checked;
    InvalidateRect(check, nullptr, FALSE);
  }
  NotifyClicked(check);
}

constexpr PushBehaviour kBehaviour = {&Paint, &Click};

}  // namespace

LRESULT CALLBACK CheckProc(HWND check, UINT message, WPARAM wParam, LPARAM lParam) {
  CheckState* state = TrackState<CheckState>(check, message);
  // Messages that come before WM_NCCREATE find no state and go to DefWindowProc.
  if (!state) return DefWindowProcA(check, message, wParam, lParam);

  LRESULT result;
  if (HandlePushMessage(check, *state, kBehaviour, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_BUTTON;
    case BM_GETCHECK:
      return state->checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
      // Any value other than BST_UNCHECKED, including BST_INDETERMINATE, counts as checked. It
      // repaints only when the state changes.
      if (state->checked != (wParam != BST_UNCHECKED)) {
        state->checked = wParam != BST_UNCHECKED;
        InvalidateRect(check, nullptr, FALSE);
      }
      return 0;
    case BM_GETSTATE:
      return (state->checked ? BST_CHECKED : 0) | (state->pushed ? BST_PUSHED : 0) |
             (state->focused ? BST_FOCUS : 0);
    default:
      break;
  }
  return DefWindowProcA(check, message, wParam, lParam);
}

}  // namespace ctl
