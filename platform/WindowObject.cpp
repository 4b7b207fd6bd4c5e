/*
 * Binds C++ objects to windows and dialogs and routes their messages. Bind stores the object in a
 * window property, which FromHandle reads, and in the selfSlot window long, which the window and
 * dialog procedures read on each message. The first binding comes from the creation parameter, at
 * WM_NCCREATE or WM_INITDIALOG. A message goes to Dispatch, and to CallDefault when no handler
 * ran; WM_NCDESTROY ends in Destroyed, which unbinds and may delete the object.
 */
#include "platform/WindowObject.h"

namespace qv {

WindowObject::~WindowObject() {
  if (hwnd_) {
    // The object goes first (owned by its creator): take the window with it.
    HWND window = hwnd_;
    // Unbind clears hwnd_, which is why the handle was kept in window first. With the slot
    // cleared, the procedure finds no object at WM_NCDESTROY, so neither the notice nor the delete
    // runs.
    Unbind();
    DestroyWindow(window);
  }
}

WindowObject* WindowObject::FromHandle(HWND window) {
  return window ? static_cast<WindowObject*>(GetPropA(window, kObjectProperty)) : nullptr;
}

void WindowObject::Bind(HWND window) {
  hwnd_ = window;
  SetPropA(window, kObjectProperty, this);
  SetWindowLongPtrA(window, selfSlot_, reinterpret_cast<LONG_PTR>(this));
}

void WindowObject::Unbind() {
  if (hwnd_) {
    RemovePropA(hwnd_, kObjectProperty);
    // An object deleted before its window: the messages of the window's
    // destruction must not find it.
    SetWindowLongPtrA(hwnd_, selfSlot_, 0);
  }
  hwnd_ = nullptr;
}

void WindowObject::Destroyed() {
  // The notice gets hwnd_ before Unbind clears it. The delete is the last step, and nothing of the
  // object may be touched after it.
  if (destroyNotice_) destroyNotice_(hwnd_);
  Unbind();
  if (deleteWithWindow_) delete this;
}

bool RegisterWindowClass(const WNDCLASSEXA& windowClass) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  // A class already registered for the instance counts as success.
  if (GetClassInfoExA(windowClass.hInstance, windowClass.lpszClassName, &existing)) return true;
  return RegisterClassExA(&windowClass) != 0;
}

bool Window::Create(const char* className, const char* title, DWORD style, DWORD exStyle, int x,
                    int y, int width, int height, HWND parent, HMENU menu) {
  // Passing this as the creation parameter lets WindowProc bind the object at WM_NCCREATE, so it
  // also handles the messages of creation.
  HWND window = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, menu,
                                GetModuleHandleA(nullptr), this);
  if (!window) {
    SetStatus(-1);
    return false;
  }
  return true;
}

LRESULT CALLBACK Window::WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
  auto* self = static_cast<Window*>(FromSlot(window, GWLP_USERDATA));
  if (!self && id == WM_NCCREATE) {
    self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    if (self) self->Bind(window);
  }
  if (!self) return DefWindowProcA(window, id, wParam, lParam);

  const Message message{window, id, wParam, lParam};
  LRESULT result = 0;
  if (!self->Dispatch(message, result)) result = self->CallDefault(message);
  // Destroyed runs after the handler and the default processing, so both still see the bound
  // object. Afterwards the object may be gone.
  if (id == WM_NCDESTROY) self->Destroyed();
  return result;
}

LRESULT Window::CallDefault(const Message& message) {
  return DefWindowProcA(message.window, message.id, message.wParam, message.lParam);
}

namespace {

// Messages whose dialog-procedure result is the answer itself rather than
// "handled" with the answer in DWLP_MSGRESULT.
bool AnswersDirectly(UINT id) {
  switch (id) {
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
      return true;
    default:
      return false;
  }
}

}  // namespace

INT_PTR CALLBACK Dialog::DialogProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
  auto* self = static_cast<Dialog*>(FromSlot(window, DWLP_USER));
  if (!self && id == WM_INITDIALOG) {
    self = reinterpret_cast<Dialog*>(lParam);
    if (self) self->Bind(window);
  }
  if (!self) return FALSE;

  const Message message{window, id, wParam, lParam};
  LRESULT result = 0;
  bool handled = self->Dispatch(message, result);
  if (!handled && id == WM_INITDIALOG) {
    result = TRUE;  // focus to the first control, as the dialog manager would
    handled = true;
  } else if (!handled) {
    result = self->CallDefault(message);
    // OK and Cancel count as handled once CallDefault has closed the dialog. Any other unhandled
    // message answers FALSE, leaving it to the dialog manager.
    handled = id == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL);
  }
  if (id == WM_NCDESTROY) {
    self->Destroyed();
    return FALSE;
  }
  if (!handled) return FALSE;
  // These return their answer itself, such as a brush for a WM_CTLCOLOR message. All others put
  // the answer in DWLP_MSGRESULT and return TRUE.
  if (AnswersDirectly(id)) return static_cast<INT_PTR>(result);
  SetWindowLongPtrA(window, DWLP_MSGRESULT, result);
  return TRUE;
}

LRESULT Dialog::CallDefault(const Message& message) {
  if (message.id == WM_COMMAND) {
    const int command = LOWORD(message.wParam);
    if (command == IDOK || command == IDCANCEL) CloseDialog(command);
  }
  return 0;
}

void Dialog::CloseDialog(int result) {
  if (!Handle()) return;
  if (modal_) {
    EndDialog(Handle(), result);
  } else {
    DestroyWindow(Handle());
  }
}

}  // namespace qv
