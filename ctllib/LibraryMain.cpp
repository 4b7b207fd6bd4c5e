// Loading the library makes its classes known to every module of the
// process (the program's templates name them), unloading takes them away.
#include "ctllib/Library.h"

namespace ctl {

namespace {

HINSTANCE g_module = nullptr;
HBRUSH g_faceBrush = nullptr;

struct ClassEntry {
  const char* name;
  bool (*registerClass)(HINSTANCE);
};

constexpr ClassEntry kClasses[] = {
    {kDialogClass, &RegisterDialogClass}, {kButtonClass, &RegisterButtonClass},
    {kCheckClass, &RegisterCheckClass},   {kShadeClass, &RegisterShadeClass},
    {kStaticClass, &RegisterStaticClass},
};

void Attach(HINSTANCE module) {
  g_module = module;
  g_faceBrush = CreateSolidBrush(kFace);
  for (const auto& entry : kClasses) entry.registerClass(module);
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
