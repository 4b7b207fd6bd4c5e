// The Font Manager: the installed TrueType families, their attribute words,
// a sample line, Save and the search. Modeless, top-level, one at a time;
// the collection lives as long as the window.
#pragma once

#include <memory>
#include <string>

#include "fonts/FontCollection.h"
#include "fonts/FontSampleView.h"
#include "platform/WindowObject.h"
#include "resources/FontIds.h"

namespace qv {

class FontManagerDialog : public TableDialog<FontManagerDialog> {
 public:
  static constexpr const char* kTemplate = "FONTMAN";
  static constexpr const char* kClassName = "bordlg_qvfontman";
  static constexpr const char* kTitle = "Font Manager";

  enum : int {
    kFontsList = QV_FONT_FONTS_LIST,
    kMemberList = QV_FONT_MEMBER_LIST,
    kSample = QV_FONT_SAMPLE,
    kSave = QV_FONT_SAVE,
    kFind = QV_FONT_FIND,
    kRegistered = QV_FONT_REGISTERED,
    kSampleEdit = QV_FONT_SAMPLE_TEXT,
    kBold = QV_FONT_BOLD,
    kItalics = QV_FONT_ITALICS,
  };

  // The dialog on the file at infoPath.
  explicit FontManagerDialog(std::string infoPath);
  ~FontManagerDialog() override;

  // The open Font Manager, found in the list of open tool windows, or null.
  static FontManagerDialog* Open();
  // Registers the window class of the template (with its icon).
  static bool RegisterClass();

  // Asks to save unsaved changes: true when the window may close.
  bool CanClose();

  const FontCollection* Collection() const { return collection_.get(); }
  const FontSampleView& Sample() const { return sample_; }

  static const OnMessage<FontManagerDialog> kMessages[];
  static const OnCommand<FontManagerDialog> kCommands[];

 private:
  LRESULT WmInitDialog(const Message&);
  LRESULT WmQueryEndSession(const Message&);
  void CmChooseFamily(const Command&);
  void CmSetTags(const Command&);
  void CmSampleText(const Command&);
  void CmRepaintSample(const Command&);
  void CmSave(const Command&);
  void CmFind(const Command&);
  void CmNothing(const Command&) {}
  void CmClose(const Command&);

  std::string infoPath_;
  std::unique_ptr<FontCollection> collection_;
  FontSampleView sample_{kSample, kBold, kItalics};
};

extern template class TableDialog<FontManagerDialog>;

}  // namespace qv
