// Font attributes: the words a search asks for, picked in a Member list.
#pragma once

#include "fonts/FontRecord.h"
#include "platform/WindowObject.h"
#include "resources/FontIds.h"

namespace qv {

class FontAttributesDialog : public TableDialog<FontAttributesDialog> {
 public:
  static constexpr const char* kTemplate = "FONTMEMB";
  enum : int { kMemberList = QV_FONT_MEMBER_LIST };

  // OK stores the picked set in request.
  explicit FontAttributesDialog(AttributeSet& request) : TableDialog(kTemplate), request_(request) {}

  static const OnMessage<FontAttributesDialog> kMessages[];
  static const OnCommand<FontAttributesDialog> kCommands[];

 private:
  LRESULT WmInitDialog(const Message&);
  void CmOk(const Command&);

  AttributeSet& request_;
};

extern template class TableDialog<FontAttributesDialog>;

}  // namespace qv
