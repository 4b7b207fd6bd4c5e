// Find font: the families that carry every requested word, and a sample
// line in the one chosen. Changes nothing.
#pragma once

#include "fonts/FontCollection.h"
#include "fonts/FontSampleView.h"
#include "platform/WindowObject.h"
#include "resources/FontIds.h"

namespace qv {

class FindFontDialog : public TableDialog<FindFontDialog> {
 public:
  static constexpr const char* kTemplate = "FINDFONT";
  static constexpr const char* kNoMatch = "No matching fonts found";
  static constexpr const char* kNoMatchCaption = "FontMan";

  enum : int {
    kFontsList = QV_FONT_FONTS_LIST,
    kSample = QV_FONT_SAMPLE,
    kSampleEdit = QV_FONT_SAMPLE_TEXT,
    kBold = QV_FONT_BOLD,
    kItalics = QV_FONT_ITALICS,
  };

  explicit FindFontDialog(const FontCollection& collection) : TableDialog(kTemplate), collection_(collection) {}
  void SetRequest(AttributeSet request) { request_ = request; }
  const FontSampleView& Sample() const { return sample_; }

  static const OnMessage<FindFontDialog> kMessages[];
  static const OnCommand<FindFontDialog> kCommands[];

 private:
  LRESULT WmInitDialog(const Message&);
  void CmChooseFamily(const Command&);
  void CmSampleText(const Command&);
  void CmRepaintSample(const Command&);

  const FontCollection& collection_;
  AttributeSet request_ = 0;
  FontSampleView sample_{kSample, kBold, kItalics};
};

extern template class TableDialog<FindFontDialog>;

// The search from the Font Manager: Font attributes, then, after OK, Find
// font with the picked words; both modal over owner.
void RunFontSearch(HWND owner, const FontCollection& collection);

}  // namespace qv
