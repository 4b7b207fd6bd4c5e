// The Font Manager opened as the panel opens it, over a FONTINFO.DAT beside
// the program that the test writes (and puts back afterwards).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "fonts/FontCollection.h"

namespace fontstest {

// The installed TrueType families as the refresh makes them, in order.
qv::FontCollection InstalledCollection();
std::vector<std::string> Names(const qv::FontCollection& collection);

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::optional<std::vector<uint8_t>>& bytes);
std::vector<uint8_t> Bytes(const qv::FontCollection& collection);

// The lines of a list box.
std::vector<std::string> ListLines(HWND list);
// The selected items of a multiple-selection list.
std::vector<int> SelectedItems(HWND list);
// Selects a line (or none, -1) and tells the dialog, as a click does.
void ChooseLine(HWND dialog, int listId, int index);
// Toggles an item of a multiple-selection list and tells the dialog.
void ToggleItem(HWND dialog, int listId, int index);

class FontManagerFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the Font Manager on a file of these bytes (none: no file).
  HWND Open(const std::optional<std::vector<uint8_t>>& file);
  HWND Window() const;

  std::string path_;
  std::optional<std::vector<uint8_t>> saved_;
};

}  // namespace fontstest
