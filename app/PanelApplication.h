// The application object: loads the title library, makes sure the settings
// file has its defaults, reads the gauge font, creates the panel and runs the
// message loop until the panel is destroyed.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace qv {

class PanelWindow;

class PanelApplication {
 public:
  // Status values.
  static constexpr int kHealthy = 0;
  static constexpr int kNoTitleLibrary = 1;
  static constexpr int kNoMainWindow = -5;

  PanelApplication(const char* name, int showCommand);
  ~PanelApplication();
  PanelApplication(const PanelApplication&) = delete;
  PanelApplication& operator=(const PanelApplication&) = delete;

  // Runs the message loop when healthy, or shows the status error box.
  // Answers the exit code.
  int Run();

  const std::string& Name() const { return name_; }
  int Status() const { return status_; }
  PanelWindow* MainWindow() const { return mainWindow_.get(); }

 private:
  // Writes the defaults, reads the font and creates the panel; null when the
  // window could not be made.
  std::unique_ptr<PanelWindow> CreateMainWindow();

  std::string name_;
  int status_ = kHealthy;
  HMODULE titleLibrary_ = nullptr;
  std::unique_ptr<PanelWindow> mainWindow_;
};

}  // namespace qv
