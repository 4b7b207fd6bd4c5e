// What the picture button and the check box share: a press held by the
// mouse or the space bar that ends in a click only over the control, the
// focus, the font and the text. Each control keeps its own look and what a
// click does.
#pragma once

#include <windows.h>

namespace ctl {

struct PushState {
  HFONT font = nullptr;
  bool pushed = false;     // drawn pressed
  bool focused = false;
  bool tracking = false;   // the mouse went down on it and is still held
  bool spaceDown = false;  // the space bar went down on it and is still held
};

struct PushBehaviour {
  void (*paint)(HWND control, HDC dc, const PushState& state);
  // A press ended over the control, or BM_CLICK.
  void (*click)(HWND control, PushState& state);
};

// Handles the messages that every push control answers alike; false leaves
// the message to the control.
bool HandlePushMessage(HWND control, PushState& state, const PushBehaviour& behaviour, UINT message,
                       WPARAM wParam, LPARAM lParam, LRESULT& result);

// Draws the control pressed or released.
void SetPushed(HWND control, PushState& state, bool pushed);

}  // namespace ctl
