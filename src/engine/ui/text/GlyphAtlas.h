#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/text/Font.h"

namespace Pelmar::Engine {

class Texture;

/// Glyph bitmaps, drawn when first wanted and packed on shelves into a few textures.
class GlyphAtlas {
 public:
  struct Entry {
    /// Null for a glyph that shows nothing.
    const Texture* page = nullptr;
    /// Pixels from the pen, y up.
    Rect box;
    /// `min` belongs to the box's bottom left.
    Rect uv;
  };

  const Entry& Get(const Font& font, const Font::Raster& raster);
  /// Starts afresh if too many sizes have piled up. Call between frames: it voids every entry.
  void Trim();

 private:
  struct Shelf {
    Texture* page = nullptr;
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };

  Entry Store(const Font::Bitmap& bitmap);
  Shelf& ShelfFor(int width, int height);

  std::map<std::pair<const Font*, Font::Raster>, Entry> entries;
  std::vector<std::shared_ptr<Texture>> pages;
  std::vector<Shelf> shelves;
};

}  // namespace Pelmar::Engine
