// The device capabilities report in its list, and the drawing of its lines:
// each section in a three-dimensional double frame, its heading in a raised
// box on the frame's top edge.
#pragma once

#include <windows.h>

#include <string>

namespace qv {

// Empties the list and fills it with the report on the device of dc.
void ReportDeviceCaps(HWND list, HDC dc);

// Draws one report line of text into item (the list's item rectangle) on
// dc, in the font selected there. The background is filled only for
// ODA_DRAWENTIRE; other actions draw the lines and text again over what is
// there, so selection and focus never show.
void DrawReportLine(HDC dc, const RECT& item, const std::string& text, UINT action);

}  // namespace qv
