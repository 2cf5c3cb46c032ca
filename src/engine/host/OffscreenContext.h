#pragma once

namespace Pelmar::Engine {

/// An OpenGL ES 3 context that needs no display, current on this thread while it lives. It has no framebuffer of
/// its own.
class OffscreenContext {
 public:
  /// Throws std::runtime_error when no driver offers one.
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* context;
};

}  // namespace Pelmar::Engine
