#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Framebuffer.h"

namespace Pelmar::Engine {

/// A texture that a camera draws into, transparent until it is first drawn. Its rows stay as GL draws them, bottom
/// first, so that a drawn frame needs no copy: what shows it turns v over (see RowsFromBottom).
class RenderTexture : public Texture {
 public:
  /// Upright: each drawn frame is copied the right way up, so that it is sampled exactly as a picture would be even
  /// when shown smaller or larger. For one that is read back every frame anyway, which waits for it all the same.
  enum class Rows { FromBottom, Upright };

  /// Flat: only for pictures drawn one over another, which need no depth.
  enum class Depth { Kept, Flat };

  RenderTexture(int columns, int rows, Rows order = Rows::FromBottom, Depth depth = Depth::Kept)
      : Texture(columns, rows), rowOrder(order), framebuffer(depth == Depth::Kept) {}

  /// What was last drawn into it, with straight alpha.
  Image Read();
  void Bind(int unit = 0) const override;

  /// For drawing code: these go round everything that is drawn into it.
  void BeginDrawing(int samples);
  void EndDrawing();
  /// Makes it the framebuffer that a blit reads from.
  void BeginReading() { framebuffer.Resolve(); }
  Rows RowOrder() const { return rowOrder; }

 private:
  Rows rowOrder;
  mutable Gl::Framebuffer framebuffer;
  Gl::GpuObject upright{Gl::GpuObject::Kind::Framebuffer};
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// For drawing code: its v runs from the bottom row, as in a render texture.
inline bool RowsFromBottom(const Texture* texture) {
  const auto* drawn = dynamic_cast<const RenderTexture*>(texture);
  return drawn && drawn->RowOrder() == RenderTexture::Rows::FromBottom;
}

}  // namespace Pelmar::Engine
