/*
 * Takes over the painting of a static control. Bind stores the view in the control's user-data
 * word and puts ControlProc in front of the control's own procedure. ControlProc finds the view on
 * each message, paints and skips erasing, and undoes the swap at WM_NCDESTROY; the destructor
 * undoes it if the control is still there. Setting the family or the text only invalidates; Paint
 * then draws off-screen with Draw and copies the result to the screen.
 */
#include "fonts/FontSampleView.h"

#include <cstring>

#include "fonts/LogFontConversion.h"
#include "platform/GdiHolders.h"

namespace qv {

FontSampleView::~FontSampleView() {
  if (control_ && IsWindow(control_) && previousProc_) {
    SetWindowLongPtrA(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc_));
    SetWindowLongPtrA(control_, GWLP_USERDATA, 0);
  }
}

void FontSampleView::Bind(HWND dialog) {
  dialog_ = dialog;
  control_ = GetDlgItem(dialog, controlId_);
  fontSource_ = nullptr;
  sampleText_[0] = 0;
  if (!control_) return;
  // The view in the control's own memory, which a static control leaves
  // to its user: read on every message without a round trip to the window
  // server, as a property would cost under Wine.
  SetWindowLongPtrA(control_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The procedure that was replaced; ControlProc passes every message it does not answer on to it.
  previousProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FontSampleView::ControlProc)));
}

void FontSampleView::SetFontSource(const FontRecord* record) {
  fontSource_ = record;
  Repaint();
}

void FontSampleView::CopyTextFrom(HWND dialog, int editId) {
  // 78 bytes: 77 characters and the NUL, inside the 80-byte buffer.
  GetDlgItemTextA(dialog, editId, sampleText_, kTextCharacters + 1);
  Repaint();
}

void FontSampleView::Repaint() const {
  if (control_) InvalidateRect(control_, nullptr, FALSE);
}

LRESULT CALLBACK FontSampleView::ControlProc(HWND control, UINT id, WPARAM wParam, LPARAM lParam) {
  auto* view = reinterpret_cast<FontSampleView*>(GetWindowLongPtrA(control, GWLP_USERDATA));
  // A zero user-data word means no view is attached; the default procedure answers.
  if (!view) return DefWindowProcA(control, id, wParam, lParam);
  // Read before WM_NCDESTROY clears the view's state, so the final forward still reaches the old
  // procedure.
  const WNDPROC previous = view->previousProc_;
  switch (id) {
    case WM_PAINT:
      view->Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_NCDESTROY:
      SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
      SetWindowLongPtrA(control, GWLP_USERDATA, 0);
      // Repaint and the destructor test control_ and so leave the destroyed window alone.
      view->control_ = nullptr;
      break;
    default:
      break;
  }
  return CallWindowProcA(previous, control, id, wParam, lParam);
}

void FontSampleView::Paint() const {
  PaintDC paint(control_);
  RECT client;
  GetClientRect(control_, &client);
  // One pixel more each way than the client area, as the sample always was.
  const int width = client.right - client.left + 1;
  const int height = client.bottom - client.top + 1;
  // Grey and text are composed in a memory bitmap and copied in one BitBlt, so the screen never
  // shows the grey without the text.
  MemoryDC memory(paint);
  Bitmap bitmap(CreateCompatibleBitmap(paint, width, height));
  Selection bitmapIn(memory, bitmap);
  Draw(memory, width, height);
  BitBlt(paint, client.left, client.top, width, height, memory, 0, 0, SRCCOPY);
}

void FontSampleView::Draw(HDC dc, int width, int height) const {
  Font font;
  if (fontSource_) {
    LOGFONTA logFont = ToLogFontA(fontSource_->logFont);
    logFont.lfWidth = 0;
    // The font fills the sample less two pixels: a client 20 high gives height 21 and a 19-pixel
    // font, drawn at y = 1.
    logFont.lfHeight = height - 2;
    logFont.lfQuality = PROOF_QUALITY;
    const bool bold = SendDlgItemMessageA(dialog_, boldId_, BM_GETCHECK, 0, 0) != 0;
    const bool italic = SendDlgItemMessageA(dialog_, italicsId_, BM_GETCHECK, 0, 0) != 0;
    logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = italic ? 1 : 0;
    font.Reset(CreateFontIndirectA(&logFont));
  }
  // With no family, or when CreateFontIndirectA fails, the dc's current font is selected, so
  // Selection always has an object to select and to put back.
  Selection fontIn(dc, font ? static_cast<HGDIOBJ>(font.Get()) : GetCurrentObject(dc, OBJ_FONT));
  Selection brushIn(dc, GetStockObject(LTGRAY_BRUSH));
  PatBlt(dc, 0, 0, width, height, PATCOPY);
  if (fontSource_) {
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutA(dc, 0, 1, sampleText_, static_cast<int>(std::strlen(sampleText_)));
    SetBkMode(dc, previousMode);
  }
}

}  // namespace qv
