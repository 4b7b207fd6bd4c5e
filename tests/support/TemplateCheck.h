// Checking a dialog made from a template against the template's table.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qvtest {

std::string ClassOf(HWND window);
// The window's children, first to last.
std::vector<HWND> Children(HWND parent);

// One control as the template gives it, in dialog units.
struct TemplateControl {
  int id;
  const char* className;
  const char* text;  // for an icon, the icon's resource name
  int x, y, width, height;
  DWORD style;  // besides WS_CHILD | WS_VISIBLE
};

// The dialog's controls, in template order: ids, classes, texts (or icons),
// styles and places.
void ExpectControls(HWND dialog, const std::vector<TemplateControl>& expected);

}  // namespace qvtest
