#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Color.h"

namespace Pelmar::Engine::Gl {

/// Clears the bound target's `buffers` to `color`, premultiplied as everything drawn into a target is.
inline void Clear(Color color, GLbitfield buffers) {
  if ((buffers & GL_DEPTH_BUFFER_BIT) != 0) glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(buffers);
}

}  // namespace Pelmar::Engine::Gl
