// RAII holders for the GDI and USER handles that drawing and windows take.
// Each releases its handle the way it was acquired, on every path.
#pragma once

#include <windows.h>

#include <utility>

namespace qv {

// Closes a kernel handle on every path; INVALID_HANDLE_VALUE and null both
// mean none.
class KernelHandle {
 public:
  explicit KernelHandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  ~KernelHandle() { Close(); }
  KernelHandle(const KernelHandle&) = delete;
  KernelHandle& operator=(const KernelHandle&) = delete;
  HANDLE Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Closes it now; false when the system refused, which for a file written
  // through a cache can be the first word of a failed write.
  bool Close() {
    if (!handle_) return true;
    const bool closed = CloseHandle(handle_) != FALSE;
    handle_ = nullptr;
    return closed;
  }

 private:
  HANDLE handle_;
};

// A DC from GetDC, released with ReleaseDC.
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  operator HDC() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// The DC of a WM_PAINT, between BeginPaint and EndPaint.
class PaintDC {
 public:
  explicit PaintDC(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
  ~PaintDC() { EndPaint(window_, &paint_); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;
  operator HDC() const { return dc_; }
  const RECT& Area() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// A memory DC compatible with another DC, deleted with DeleteDC.
class MemoryDC {
 public:
  explicit MemoryDC(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {}
  ~MemoryDC() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};

// A DC made with CreateDC, deleted with DeleteDC.
class CreatedDC {
 public:
  // A device's context: the display's, or a printer's (driver, device, port).
  CreatedDC(const char* driver, const char* device, const char* port)
      : dc_(CreateDCA(driver, device, port, nullptr)) {}
  ~CreatedDC() {
    if (dc_) DeleteDC(dc_);
  }
  CreatedDC(const CreatedDC&) = delete;
  CreatedDC& operator=(const CreatedDC&) = delete;
  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};

// The whole display's context.
class DisplayDC : public CreatedDC {
 public:
  DisplayDC() : CreatedDC("DISPLAY", nullptr, nullptr) {}
};

// Owns a created GDI object (pen, brush, font, bitmap, region) and deletes it.
template <class Handle>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(Handle handle) : handle_(handle) {}
  ~GdiObject() { Reset(); }
  GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  GdiObject& operator=(GdiObject&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  operator Handle() const { return handle_; }
  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Reset(Handle handle = nullptr) {
    if (handle_) DeleteObject(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

using Pen = GdiObject<HPEN>;
using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;

// Selects an object into a DC for one scope and puts the previous one back.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() {
    if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// Moves the viewport origin for one scope and restores the previous origin.
class ViewportOrigin {
 public:
  ViewportOrigin(HDC dc, int x, int y) : dc_(dc) { SetViewportOrgEx(dc, x, y, &previous_); }
  ~ViewportOrigin() { SetViewportOrgEx(dc_, previous_.x, previous_.y, nullptr); }
  ViewportOrigin(const ViewportOrigin&) = delete;
  ViewportOrigin& operator=(const ViewportOrigin&) = delete;

 private:
  HDC dc_;
  POINT previous_{};
};

// A menu that this code created and destroys.
class OwnedMenu {
 public:
  OwnedMenu() = default;
  explicit OwnedMenu(HMENU menu) : menu_(menu) {}
  ~OwnedMenu() { Reset(); }
  OwnedMenu(const OwnedMenu&) = delete;
  OwnedMenu& operator=(const OwnedMenu&) = delete;
  operator HMENU() const { return menu_; }
  void Reset(HMENU menu = nullptr) {
    if (menu_) DestroyMenu(menu_);
    menu_ = menu;
  }

 private:
  HMENU menu_ = nullptr;
};

}  // namespace qv
