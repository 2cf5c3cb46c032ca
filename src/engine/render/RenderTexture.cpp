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
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(std::min(255, pixel[i] * 255 / pixel[3]));
  }
  return image;
}

void RenderTexture::Bind(int unit) const {
  static const Texture kNothing(1, 1, Format::Rgba);
  if (!framebuffer.Exists()) return kNothing.Bind(unit);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, framebuffer.TextureName());
  glActiveTexture(GL_TEXTURE0);
}

void RenderTexture::BeginDrawing(int samples) { framebuffer.Begin(Width(), Height(), samples); }

// No copy that turns the rows over: waiting for it would hold up the frame until this picture is drawn.
void RenderTexture::EndDrawing() { framebuffer.Resolve(); }

}  // namespace Pelmar::Engine
