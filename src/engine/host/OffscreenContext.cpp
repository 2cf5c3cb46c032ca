/*
 * Makes an OpenGL ES 3 context through EGL on Mesa's surfaceless platform and binds it without a
 * surface. The display is shared and stays initialised when a context goes.
 */
#include "engine/host/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Pelmar::Engine {
namespace {

/// Opened once and kept: loading the driver is slow.
EGLDisplay SharedDisplay() {
  static const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  return display;
}

[[noreturn]] void Fail() {
  throw std::runtime_error(
      fmt::format("cannot make an offscreen OpenGL ES 3 context (EGL error {:#x})", eglGetError()));
}

}  // namespace

OffscreenContext::OffscreenContext() {
  // Initialising a display that is already initialised does nothing, so each context may do it.
  if (!eglInitialize(SharedDisplay(), nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) Fail();
  constexpr EGLint kWanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  context = eglCreateContext(SharedDisplay(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kWanted);
  if (!context || !eglMakeCurrent(SharedDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, context)) Fail();
}

OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying a context while it is current, so it is released first, unless another
  // has taken its place.
  if (eglGetCurrentContext() == context)
    eglMakeCurrent(SharedDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(SharedDisplay(), context);
}

}  // namespace Pelmar::Engine
