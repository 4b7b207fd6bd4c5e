// Loading the library makes its classes known to every module of the
// process (the program's templates name them), unloading takes them away.
#include "ctllib/ControlLibrary.h"
#include "ctllib/Library.h"

namespace ctl {

namespace {

HINSTANCE g_module = nullptr;
HBRUSH g_faceBrush = nullptr;

struct ClassEntry {
  const char* name;
  WNDPROC procedure;
  UINT style;
  int extraBytes;  // the controls keep a pointer to their state or font
};

const ClassEntry kClasses[] = {
    {kDialogClass, &CtlDefDlgProc, CS_DBLCLKS | CS_SAVEBITS, DLGWINDOWEXTRA},
    {kButtonClass, &ButtonProc, CS_HREDRAW | CS_VREDRAW, sizeof(void*)},
    {kCheckClass, &CheckProc, CS_HREDRAW | CS_VREDRAW, sizeof(void*)},
    {kShadeClass, &ShadeProc, CS_HREDRAW | CS_VREDRAW, 0},
    {kStaticClass, &StaticProc, CS_HREDRAW | CS_VREDRAW, sizeof(HFONT)},
};

void Attach(HINSTANCE module) {
  g_module = module;
  g_faceBrush = CreateSolidBrush(kFace);
  for (const auto& entry : kClasses) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_GLOBALCLASS | entry.style;
    windowClass.lpfnWndProc = entry.procedure;
    windowClass.cbWndExtra = entry.extraBytes;
    windowClass.hInstance = module;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = entry.name;
    RegisterClassExA(&windowClass);
  }
}

void Detach() {
  for (const auto& entry : kClasses) UnregisterClassA(entry.name, g_module);
  if (g_faceBrush) DeleteObject(g_faceBrush);
  g_faceBrush = nullptr;
}

}  // namespace

HINSTANCE Module() { return g_module; }
HBRUSH FaceBrush() { return g_faceBrush; }

}  // namespace ctl

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      ctl::Attach(module);
      break;
    case DLL_PROCESS_DETACH:
      // At process exit (reserved set) USER may already be gone and the
      // classes die with the process anyway; only FreeLibrary cleans up.
      if (!reserved) ctl::Detach();
      break;
    default:
      break;
  }
  return TRUE;
}
