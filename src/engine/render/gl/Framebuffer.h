#pragma once

#include "engine/assets/Image.h"
#include "engine/render/gl/GpuObject.h"

namespace Pelmar::Engine::Gl {

/// Colour and depth to draw into, multisampled or not. The finished picture is a texture, bottom row first.
class Framebuffer {
 public:
  /// Without depth, for pictures drawn flat, one over another.
  explicit Framebuffer(bool depthKept = true) : withDepth(depthKept) {}

  /// Makes it the target and sets the viewport to all of it. A new or resized one starts transparent black.
  void Begin(int newWidth, int newHeight, int newSamples);
  /// Brings the texture up to date with what was drawn, and leaves it as the framebuffer being read.
  void Resolve();
  /// Empty if nothing was drawn yet.
  Image Read();

  bool Exists() const { return plain.Exists(); }
  unsigned TextureName() { return texture.Name(); }
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  void Allocate();

  int width = 0;
  int height = 0;
  int samples = 0;
  bool withDepth;
  GpuObject texture{GpuObject::Kind::Texture};
  GpuObject plain{GpuObject::Kind::Framebuffer};
  GpuObject multisampled{GpuObject::Kind::Framebuffer};
  GpuObject multisampledColor{GpuObject::Kind::Renderbuffer};
  GpuObject depth{GpuObject::Kind::Renderbuffer};
};

}  // namespace Pelmar::Engine::Gl
