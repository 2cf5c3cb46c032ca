#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Pelmar::Engine {

/// A typeface: shapes characters into glyphs and draws glyphs into bitmaps. Lengths are in ems unless said otherwise.
class Font {
 public:
  struct ShapedGlyph {
    std::uint32_t id = 0;
    /// The first of the characters that this glyph stands for.
    std::size_t character = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
  };

  /// How to draw a glyph; lengths in quarters of a pixel.
  struct Raster {
    std::uint32_t id = 0;
    int size = 0;
    /// The outline's width: the glyph grows by this much all round.
    int grow = 0;
    int shiftX = 0;
    bool bold = false;
    bool italic = false;

    auto operator<=>(const Raster&) const = default;
  };

  /// Coverage, top row first. `left` and `top` are pixels from the pen, y up.
  struct Bitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
  };

  static constexpr int kStepsPerPixel = 4;
  /// How much wider a bold glyph is.
  static constexpr float kBoldGain = 0.025f;

  /// Throws, naming the file, when it is missing or no font.
  explicit Font(const std::filesystem::path& file);
  ~Font();

  /// The font `builtin/fonts/NAME.*`, loaded once. Null, and logged once, when it can't be.
  static const Font* Find(std::string_view name);

  bool Has(char32_t character) const;
  /// In the order they are drawn, left to right.
  std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
  Bitmap Draw(const Raster& raster) const;
  float CapHeight() const;

 private:
  struct Faces;
  std::unique_ptr<Faces> faces;
};

}  // namespace Pelmar::Engine
