#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Framebuffer.h"

namespace Pelmar::Engine {

/// A texture that a camera draws into. It is shown like any other, and is transparent until it is first drawn.
class RenderTexture : public Texture {
 public:
  RenderTexture(int columns, int rows) : Texture(columns, rows) {}

  /// What was last drawn into it, with straight alpha.
  Image Read();
  void Bind(int unit = 0) const override;

  /// For drawing code: these go round everything that is drawn into it.
  void BeginDrawing(int samples);
  void EndDrawing();

 private:
  Gl::Framebuffer framebuffer;
  Gl::GpuObject upright{Gl::GpuObject::Kind::Framebuffer};
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace Pelmar::Engine
