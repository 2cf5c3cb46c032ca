/*
 * Drawing goes into the framebuffer between BeginDrawing and EndDrawing, which resolves it and,
 * for an upright texture, also blits a flipped copy into gpuTexture. Bind picks whichever of the
 * two holds the picture, or a clear pixel until one exists.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Pelmar::Engine {

Image RenderTexture::Read() {
  if (!framebuffer.Exists()) return {Width(), Height()};
  Image image = framebuffer.Read();
  for (std::size_t at = 0; at < image.pixels.size(); at += Image::kChannels) {
    std::uint8_t* pixel = &image.pixels[at];
    if (pixel[3] == 0) continue;
    // Divides the alpha back out: 64 at alpha 128 becomes 64 * 255 / 128 = 127. A colour above its
    // alpha would pass 255 and wrap without the min.
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(std::min(255, pixel[i] * 255 / pixel[3]));
  }
  return image;
}

void RenderTexture::Bind(int unit) const {
  static const Texture kNothing(1, 1, Format::Rgba);
  if (rowOrder == Rows::Upright && gpuTexture.Exists()) return Texture::Bind(unit);
  if (rowOrder == Rows::Upright || !framebuffer.Exists()) return kNothing.Bind(unit);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, framebuffer.TextureName());
  glActiveTexture(GL_TEXTURE0);
}

void RenderTexture::BeginDrawing(int samples) { framebuffer.Begin(Width(), Height(), samples); }

// Only an upright one is copied: waiting for the copy would hold up the frame until this picture is drawn.
void RenderTexture::EndDrawing() {
  framebuffer.Resolve();
  if (rowOrder != Rows::Upright) return;
  // The texture needs storage before it can be attached below.
  BindStorage();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, upright.Name());
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpuTexture.Name(), 0);
  // Swapping the destination's bottom and top sends row 0 to row Height() - 1.
  glBlitFramebuffer(0, 0, Width(), Height(), 0, Height(), Width(), 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Pelmar::Engine
