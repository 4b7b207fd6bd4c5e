// The sample line of the Font Manager and of the Find font dialog: a static
// control that the program paints itself, off-screen, in the chosen
// family, bold and italic as the dialog's boxes say.
#pragma once

#include <windows.h>

#include "fonts/FontRecord.h"

namespace qv {

class FontSampleView {
 public:
  static constexpr int kTextBuffer = 80;
  static constexpr int kTextCharacters = 77;
  // What the edit holds when a window opens.
  static constexpr const char* kDefaultText = "Kelvora... the best!";

  FontSampleView(int controlId, int boldId, int italicsId)
      : controlId_(controlId), boldId_(boldId), italicsId_(italicsId) {}
  ~FontSampleView();
  FontSampleView(const FontSampleView&) = delete;
  FontSampleView& operator=(const FontSampleView&) = delete;

  // Takes over the painting of the dialog's control; no family, no text.
  void Bind(HWND dialog);

  const FontRecord* FontSource() const { return fontSource_; }
  void SetFontSource(const FontRecord* record);
  const char* SampleText() const { return sampleText_; }
  // Copies the edit's text (at most 77 characters) and repaints.
  void CopyTextFrom(HWND dialog, int editId);
  void Repaint() const;

  // Draws the sample into dc over the area (0, 0, width, height), as the
  // control is painted: grey, and the text in the family when there is one.
  void Draw(HDC dc, int width, int height) const;

 private:
  static LRESULT CALLBACK ControlProc(HWND control, UINT id, WPARAM wParam, LPARAM lParam);
  void Paint() const;

  int controlId_;
  int boldId_;
  int italicsId_;
  HWND dialog_ = nullptr;
  HWND control_ = nullptr;
  WNDPROC previousProc_ = nullptr;
  const FontRecord* fontSource_ = nullptr;
  char sampleText_[kTextBuffer] = {};
};

}  // namespace qv
