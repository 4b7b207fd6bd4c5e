// Window objects: a C++ object bound to each window or dialog for the
// window's life. Messages, menu commands and control notifications reach
// handler methods through per-class tables:
//
//   const OnMessage<PanelWindow> PanelWindow::kMessages[] = {
//       {WM_TIMER, &PanelWindow::OnTimer}, ...};
//   const OnCommand<PanelWindow> PanelWindow::kCommands[] = {
//       {100, kAnyNotification, &PanelWindow::CmClose}, ...};
//
// A message with a handler never reaches the default processing unless the
// handler asks for it (CallDefault); a handler that does nothing swallows it.
#pragma once

#include <windows.h>

#include <iterator>
#include <span>
#include <string>

namespace qv {

struct Message {
  HWND window;
  UINT id;
  WPARAM wParam;
  LPARAM lParam;
};

// The point of a mouse message, in client coordinates (signed: a captured
// mouse can be left of or above the window).
inline POINT MousePoint(const Message& message) {
  return {static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
}

// A WM_COMMAND taken apart: menu command or control notification.
struct Command {
  int id;
  int notification;
  HWND control;
};

constexpr int kAnyNotification = -1;

template <class T>
struct OnMessage {
  UINT message;
  LRESULT (T::*handler)(const Message&);
};

template <class T>
struct OnCommand {
  int id;
  int notification;  // kAnyNotification matches every notification and menu commands
  void (T::*handler)(const Command&);
};

class WindowObject {
 public:
  // selfSlot: the window long that holds the object for the window's own
  // procedure (GWLP_USERDATA for a window, DWLP_USER for a dialog).
  explicit WindowObject(int selfSlot) : selfSlot_(selfSlot) {}
  virtual ~WindowObject();
  WindowObject(const WindowObject&) = delete;
  WindowObject& operator=(const WindowObject&) = delete;

  HWND Handle() const { return hwnd_; }
  // 0 when the object can be used; a negative status when making it failed.
  int Status() const { return status_; }
  void SetStatus(int status) { status_ = status; }
  // A modeless window's object is deleted when its window is destroyed.
  void DeleteWithWindow() { deleteWithWindow_ = true; }
  // Called with the window at WM_NCDESTROY, before a modeless object goes:
  // how the program's list of open tool windows learns of a closed one.
  using DestroyNotice = void (*)(HWND window);
  void SetDestroyNotice(DestroyNotice notice) { destroyNotice_ = notice; }
  // The object bound to a window of this program, or null; any window may
  // be asked, the program's own or not.
  static WindowObject* FromHandle(HWND window);

  // The dispatch over one class's tables (see TableWindow below).
  template <class T>
  static bool DispatchByTable(T& self, std::span<const OnMessage<T>> messages,
                              std::span<const OnCommand<T>> commands, const Message& message,
                              LRESULT& result);

 protected:
  // Finds the handler for a message in the tables; true when one ran. An
  // object without tables leaves every message to the default processing.
  virtual bool Dispatch(const Message&, LRESULT&) { return false; }
  // What the platform does with a message no handler takes.
  virtual LRESULT CallDefault(const Message& message) = 0;


  // The object as its own window procedure finds it: read from the window's
  // memory rather than asked of the system's property list, a round trip to
  // the window server under Wine on every message.
  static WindowObject* FromSlot(HWND window, int selfSlot) {
    return reinterpret_cast<WindowObject*>(GetWindowLongPtrA(window, selfSlot));
  }

  void Bind(HWND window);
  void Unbind();
  // The window is gone: tells the destroy notice, unbinds, and deletes a
  // modeless object.
  void Destroyed();

  static constexpr const char* kObjectProperty = "QV.WindowObject";

 private:
  HWND hwnd_ = nullptr;
  int selfSlot_;
  int status_ = 0;
  bool deleteWithWindow_ = false;
  DestroyNotice destroyNotice_ = nullptr;
};

// Registers a window class of this program once; later calls return at once.
bool RegisterWindowClass(const WNDCLASSEXA& windowClass);

// A window of a class that this program registers.
class Window : public WindowObject {
 public:
  Window() : WindowObject(GWLP_USERDATA) {}
  // Creates the window; false (and status -1) when it could not be made.
  bool Create(const char* className, const char* title, DWORD style, DWORD exStyle, int x, int y,
              int width, int height, HWND parent, HMENU menu = nullptr);
  // The window procedure for every class this program registers.
  static LRESULT CALLBACK WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);

 protected:
  LRESULT CallDefault(const Message& message) override;
};

// A dialog from a template. Run modally or made modeless by the application.
class Dialog : public WindowObject {
 public:
  explicit Dialog(const char* templateName) : WindowObject(DWLP_USER), templateName_(templateName) {}
  const char* TemplateName() const { return templateName_.c_str(); }
  void SetModal(bool modal) { modal_ = modal; }

  // The dialog procedure for every dialog object; the object comes as the
  // creation parameter.
  static INT_PTR CALLBACK DialogProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);

  // Ends a modal dialog with the result, or destroys a modeless one.
  void CloseDialog(int result);

 protected:
  // For a dialog the default processing is the dialog manager's own, which
  // runs after the dialog procedure; only OK and Cancel get the usual
  // closing here.
  LRESULT CallDefault(const Message& message) override;

 private:
  std::string templateName_;
  bool modal_ = false;
};

template <class T>
bool WindowObject::DispatchByTable(T& self, std::span<const OnMessage<T>> messages,
                                   std::span<const OnCommand<T>> commands, const Message& message,
                                   LRESULT& result) {
  if (message.id == WM_COMMAND) {
    const int id = LOWORD(message.wParam);
    const int notification = HIWORD(message.wParam);
    for (const auto& entry : commands) {
      if (entry.id == id && (entry.notification == kAnyNotification || entry.notification == notification)) {
        (self.*entry.handler)(Command{id, notification, reinterpret_cast<HWND>(message.lParam)});
        result = 0;
        return true;
      }
    }
  }
  for (const auto& entry : messages) {
    if (entry.message == message.id) {
      result = (self.*entry.handler)(message);
      return true;
    }
  }
  return false;
}

// Between Window or Dialog and each class of the program: the dispatch that
// reads the class's handler tables, written once. A class derives from
// TableWindow<Self> or TableDialog<Self> and declares kMessages and/or
// kCommands in its public part. The dispatch is instantiated where the
// tables' sizes are known, after their definitions in the class's source
// file, and nowhere else:
//
//   InfoDialog.h:    extern template class qv::TableDialog<InfoDialog>;
//   InfoDialog.cpp:  ...tables...
//                    template class qv::TableDialog<InfoDialog>;
template <class T>
class TableWindow : public Window {
 protected:
  bool Dispatch(const Message& message, LRESULT& result) override;
};

template <class T>
class TableDialog : public Dialog {
 public:
  using Dialog::Dialog;

 protected:
  bool Dispatch(const Message& message, LRESULT& result) override;
};

template <class T>
bool DispatchClassTables(T& self, const Message& message, LRESULT& result) {
  constexpr bool hasMessages = requires { T::kMessages; };
  constexpr bool hasCommands = requires { T::kCommands; };
  static_assert(hasMessages || hasCommands, "declare kMessages or kCommands in the public part");
  std::span<const OnMessage<T>> messages;
  std::span<const OnCommand<T>> commands;
  if constexpr (hasMessages) messages = std::span<const OnMessage<T>>(T::kMessages, std::size(T::kMessages));
  if constexpr (hasCommands) commands = std::span<const OnCommand<T>>(T::kCommands, std::size(T::kCommands));
  return WindowObject::DispatchByTable<T>(self, messages, commands, message, result);
}

template <class T>
bool TableWindow<T>::Dispatch(const Message& message, LRESULT& result) {
  return DispatchClassTables(static_cast<T&>(*this), message, result);
}

template <class T>
bool TableDialog<T>::Dispatch(const Message& message, LRESULT& result) {
  return DispatchClassTables(static_cast<T&>(*this), message, result);
}

}  // namespace qv
