/*
 * Paints marked-up text into an image on the CPU and shows it on a quad in the world. Submit()
 * compares the text, style and colour with those of the last texture, and calls DrawText() only
 * when they differ. DrawText() lays the text out and paints a Sheet from back to front: shadow,
 * outline, face, sprites. The cached members are mutable because Submit() is const.
 */
#include "engine/ui/WorldText.h"

#include <cmath>

#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/render/draw/DrawQueue.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/ShapedText.h"

namespace Pelmar::Engine {
namespace {

constexpr float kLongestSide = 2048;

/// A picture of text. Points are those of a TextLayout.
class Sheet {
 public:
  // A box 300 wide with a margin of 20 makes an image 340 wide. Longer sides are cut at
  // kLongestSide, and Blend() drops what falls beyond.
  Sheet(Vec2 box, float border)
      : margin(border),
        image(static_cast<int>(std::min(box.x + 2 * margin, kLongestSide)),
              static_cast<int>(std::min(box.y + 2 * margin, kLongestSide))) {}

  void DrawGlyphs(const TextLayout& layout, Vec2 shift, float grow, Color color, bool isFace) {
    const auto steps = [](float pixels) { return static_cast<int>(std::lround(pixels * Font::kStepsPerPixel)); };
    for (const auto& [item, position, size] : layout.items) {
      if (!item.font) continue;
      Color ink = color;
      // Colours from the markup apply to the face alone; shadow and outline keep their single
      // colour.
      if (const auto& rgb = item.style.rgb; rgb && isFace) ink = Color::Bytes((*rgb)[0], (*rgb)[1], (*rgb)[2]);
      const Font::Bitmap glyph =
          item.font->Draw({item.glyph, steps(size), steps(grow), 0, item.style.bold, item.style.italic});
      const glm::ivec2 corner = PixelAt(position + shift + Vec2(glyph.left, glyph.top));
      for (int i = 0; i < glyph.width * glyph.height; ++i) {
        // Coverage and style alpha both count to 255, hence the double division: 128 with full
        // alpha gives about 0.5.
        const float coverage = static_cast<float>(glyph.coverage[i] * item.style.alpha) / (255 * 255);
        Blend(corner + glm::ivec2(i % glyph.width, i / glyph.width), ink.WithA(color.a * coverage));
      }
    }
  }

  void DrawSprites(const TextLayout& layout) {
    for (const auto& [item, position, size] : layout.items) {
      if (!item.sprite) continue;
      const Image whole = item.sprite->GetTexture()->Copy();
      if (whole.Empty()) continue;
      // An advance of 1.5 at size 20 gives 30 by 20 pixels; neither side falls below one.
      const glm::ivec2 extent = glm::max(Vec2(item.advance, 1) * size, 1.0f);
      const Image icon = whole.Resized(extent.x, extent.y);
      // A sprite's position is its centre, unlike a glyph's, which is offset by `left` and `top`.
      const glm::ivec2 corner = PixelAt(position) - extent / 2;
      for (int i = 0; i < extent.x * extent.y; ++i) {
        const glm::ivec2 at(i % extent.x, i / extent.x);
        Blend(corner + at, ColorOf(icon.At(at.x, at.y)));
      }
    }
  }

  Image Take() { return std::move(image); }

 private:
  static Color ColorOf(const std::uint8_t* pixel) { return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]); }
  // Layout points count y upwards and image rows downwards: with a margin of 20, (5, -10) lands on
  // pixel (25, 30).
  glm::ivec2 PixelAt(Vec2 point) const { return glm::round(Vec2(point.x, -point.y) + margin); }

  void Blend(glm::ivec2 at, Color over) {
    // Leaving on zero alpha also keeps the division by `alpha` below from being 0 / 0.
    if (over.a <= 0 || at.x < 0 || at.y < 0 || at.x >= image.width || at.y >= image.height) return;
    std::uint8_t* pixel = image.At(at.x, at.y);
    const Color under = ColorOf(pixel);
    // Colours are not premultiplied: 0.5 over 0.5 gives alpha 0.75, and the upper colour weighs
    // 0.5 / 0.75, two thirds.
    const float alpha = over.a + under.a * (1 - over.a);
    const Vec4 mixed(glm::mix(under.Rgb(), over.Rgb(), over.a / alpha), alpha);
    for (int i = 0; i < Image::kChannels; ++i)
      pixel[i] = static_cast<std::uint8_t>(std::lround(Math::Clamp01(mixed[i]) * 255));
  }

  float margin;
  Image image;
};

Image DrawText(const std::string& markup, TextStyle style, Color color) {
  style.wrap = false;
  const ShapedText shaped(markup, style.font);
  const Vec2 box = glm::ceil(shaped.Measure(style, kLongestSide));
  const TextLayout layout = shaped.Arrange(style, box);
  // An outline of 2, a shadow at (3, 4) and size 64 give 2 + 5 + 16 = 23 pixels on each side,
  // enough for a shadow in any direction.
  Sheet sheet(box, std::ceil(style.outlineWidth + glm::length(style.shadowOffset) + style.size / 4));
  if (style.shadowOffset != Vec2(0)) {
    // Grown by the outline's width, so that the shadow is that of the outlined text.
    sheet.DrawGlyphs(layout, style.shadowOffset, style.outlineWidth, style.shadowColor, false);
  }
  if (style.outlineWidth > 0) sheet.DrawGlyphs(layout, {}, style.outlineWidth, style.outlineColor, false);
  sheet.DrawGlyphs(layout, {}, 0, color, true);
  sheet.DrawSprites(layout);
  return sheet.Take();
}

}  // namespace

WorldText::WorldText(std::string markup, float worldFontSize)
    : text(std::move(markup)), fontSize(worldFontSize), quad(Shapes::Quad()) {
  SetMaterial(Material::Sprite());
}

void WorldText::Submit(DrawQueue& queue) const {
  if (text.empty() || materials.empty()) return;
  // Opacity is left out of the comparison, so fading redraws nothing. `drawn` starts with empty
  // text, which can't match here, so the first call always makes a picture.
  if (const Drawn wanted{text, style, color.WithA(1)}; wanted != drawn) {
    drawn = wanted;
    picture = std::make_shared<Texture>(DrawText(text, style, wanted.color), TextureOptions{.mipmaps = true});
  }
  // Copied afresh each time, so that changes to the material show and the alpha factor below
  // doesn't build up.
  look = materials.front();
  look.texture = picture;
  look.color.a *= color.a;
  // `style.size` pixels span `fontSize` units: at 64 and 1, a texture 320 pixels wide becomes 5
  // units.
  const Vec3 size(Vec2(picture->Width(), picture->Height()) * (fontSize / style.size), 1);
  const Quat rotation = facesCamera ? queue.view.rotation : Object().Rotation();
  queue.Add(*quad, {&look, 1}, Math::Compose(Object().Position(), rotation, Object().Scale() * size), *this);
}

}  // namespace Pelmar::Engine
