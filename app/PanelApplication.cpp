#include "app/PanelApplication.h"

#include "fonts/FontManager.h"
#include "panel/PanelWindow.h"
#include "platform/LegacyText.h"
#include "platform/ProgramDirectory.h"
#include "ui/DialogRunner.h"
#include "ui/PanelFont.h"
#include "ui/SettingsFile.h"
#include "ui/ToolWindows.h"

namespace qv {

PanelApplication::PanelApplication(const char* name, int showCommand) : name_(name) {
  // The system shows no box of its own for a missing library; the mode
  // stays for the program's life.
  SetErrorMode(SEM_NOOPENFILEERRORBOX);
  // From the program's own folder only: never a RODA.DLL from elsewhere.
  const std::string titleLibraryPath = ProgramDirectoryFile("RODA.DLL");
  titleLibrary_ = titleLibraryPath.empty() ? nullptr : LoadLibraryA(titleLibraryPath.c_str());
  if (!titleLibrary_) {
    status_ = kNoTitleLibrary;
  } else {
    RegisterFontStreamTypes();
    mainWindow_ = CreateMainWindow();
    if (mainWindow_) {
      ShowWindow(mainWindow_->Handle(), showCommand);
      UpdateWindow(mainWindow_->Handle());
    } else {
      status_ = kNoMainWindow;
    }
  }
}

PanelApplication::~PanelApplication() {
  // Tool windows still open go with the program (unsaved font tags are
  // lost), before the libraries that draw them are unloaded.
  DestroyToolWindows();
  mainWindow_.reset();
  if (titleLibrary_) FreeLibrary(titleLibrary_);
}

std::unique_ptr<PanelWindow> PanelApplication::CreateMainWindow() {
  // Before any profile call reads it: a file an older program or editor
  // wrote in the legacy code page would otherwise lose its letters.
  ConvertLegacyTextFile(SettingsFile::Path());
  SettingsFile::EnsureDefaults();
  ThePanelFont().Load();
  auto panel = std::make_unique<PanelWindow>();
  panel->SetMainWindow(true);
  if (!panel->Create()) return nullptr;
  return panel;
}

int PanelApplication::Run() {
  if (status_ != kHealthy) {
    ShowStatusError(status_);
    return 0;
  }
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    // Keyboard navigation for the modeless dialogs of the program.
    HWND active = GetActiveWindow();
    auto* dialog = dynamic_cast<Dialog*>(WindowObject::FromHandle(active));
    if (dialog && IsDialogMessageA(active, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

}  // namespace qv
