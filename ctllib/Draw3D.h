// Drawing pieces that the controls share: solid fills, one-pixel bevel
// rings, text that greys out, the font a control draws with.
#pragma once

#include <windows.h>

#include <string>

namespace ctl {

void FillSolid(HDC dc, const RECT& area, COLORREF colour);

// One ring of a bevel: the top and left edges in one colour, the bottom and
// right edges (with the two far corners) in the other. Answers the area
// inside the ring.
RECT Ring(HDC dc, RECT area, COLORREF topLeft, COLORREF bottomRight);

// A dotted one-pixel outline, every other pixel, as the focus mark.
void DottedFrame(HDC dc, const RECT& area, COLORREF colour);

// Text in black, or embossed (white under dark grey) when disabled.
void DrawControlText(HDC dc, const char* text, RECT area, UINT format, bool enabled);

// The font set with WM_SETFONT, or the system font when there is none.
HFONT FontOrSystem(HFONT font);

// The whole window text.
std::string WindowTextOf(HWND window);

// Keeps drawing inside an area for one scope.
class ClipTo {
 public:
  ClipTo(HDC dc, const RECT& area) : dc_(dc), saved_(SaveDC(dc)) {
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  }
  ~ClipTo() { RestoreDC(dc_, saved_); }
  ClipTo(const ClipTo&) = delete;
  ClipTo& operator=(const ClipTo&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// A control's own state, made at WM_NCCREATE and deleted at WM_NCDESTROY,
// kept in the window's extra bytes (cbWndExtra = sizeof(void*)).
template <class State>
State* StateOf(HWND window) {
  return reinterpret_cast<State*>(GetWindowLongPtrA(window, 0));
}

template <class State>
State* TrackState(HWND window, UINT message) {
  if (message == WM_NCCREATE) {
    auto* state = new State;
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(state));
    return state;
  }
  State* state = StateOf<State>(window);
  if (message == WM_NCDESTROY && state) {
    SetWindowLongPtrA(window, 0, 0);
    delete state;
    return nullptr;
  }
  return state;
}

// Sends BN_CLICKED for a control to its parent, as the system buttons do.
void NotifyClicked(HWND control);

// The point of a mouse message, signed (the pointer may be off the window
// while it is captured).
POINT MousePoint(LPARAM lParam);
bool ClientContains(HWND window, POINT point);

}  // namespace ctl
