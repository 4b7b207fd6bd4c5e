#include "app/PanelApplication.h"

#include "app/DialogRunner.h"
#include "app/PanelFont.h"
#include "app/SettingsFile.h"
#include "panel/PanelWindow.h"

namespace qv {

std::string ProgramDirectoryFile(const char* fileName) {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string directory(path, length);
  directory.erase(directory.find_last_of("\\/") + 1);
  return directory + fileName;
}

PanelApplication::PanelApplication(const char* name, int showCommand) : name_(name) {
  // The system shows no box of its own for a missing library; the mode
  // stays for the program's life.
  SetErrorMode(SEM_NOOPENFILEERRORBOX);
  // From the program's own folder only: never a RODA.DLL from elsewhere.
  titleLibrary_ = LoadLibraryA(ProgramDirectoryFile("RODA.DLL").c_str());
  if (!titleLibrary_) {
    status_ = kNoTitleLibrary;
  } else {
    mainWindow_ = CreateMainWindow();
    if (mainWindow_) {
      ShowWindow(mainWindow_->Handle(), showCommand);
      UpdateWindow(mainWindow_->Handle());
    } else {
      status_ = kNoMainWindow;
    }
  }
  // The font information file's stream types are registered here, with the
  // font manager.
}

PanelApplication::~PanelApplication() {
  mainWindow_.reset();
  if (titleLibrary_) FreeLibrary(titleLibrary_);
}

std::unique_ptr<PanelWindow> PanelApplication::CreateMainWindow() {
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
