#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Framebuffer.h"

namespace Pelmar::Engine {

/// A texture that a camera draws into, transparent until it is first drawn. Its rows stay as GL draws them, bottom
/// first, so that a drawn frame needs no copy: what shows it turns v over (see RowsFromBottom).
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
  mutable Gl::Framebuffer framebuffer;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// For drawing code: its v runs from the bottom row, as in a render texture.
inline bool RowsFromBottom(const Texture* texture) { return dynamic_cast<const RenderTexture*>(texture) != nullptr; }

}  // namespace Pelmar::Engine
