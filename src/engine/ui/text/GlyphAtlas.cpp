/*
 * Keeps one entry per font and raster. A miss draws the glyph, picks a shelf, copies the pixels
 * into its page and stores the outcome. Shelves fill from left to right and stack along y until
 * the page is full. Entries and shelves hold bare pointers to the pages, so the three containers
 * have to be emptied together.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace Pelmar::Engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 6;
/// Clear pixels round each glyph, for the filter to fade into.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, const Font::Raster& raster) {
  const auto [entry, isNew] = entries.try_emplace({&font, raster});
  if (isNew) entry->second = Store(font.Draw(raster));
  return entry->second;
}

void GlyphAtlas::Trim() {
  if (pages.size() > kMostPages) *this = {};
}

GlyphAtlas::Entry GlyphAtlas::Store(const Font::Bitmap& bitmap) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  if (bitmap.coverage.empty() || width > kPageSide || height > kPageSide) return {};

  Shelf& shelf = ShelfFor(width, height);
  const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + width);
  shelf.page->Update(x + kMargin, shelf.y + kMargin, bitmap.width, bitmap.height, bitmap.coverage);
  const Vec2 bottomLeft(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin);
  constexpr float kSide = kPageSide;
  // The larger v goes with the bottom left, as the bitmap's rows run towards larger y on the page
  // while the box has y up.
  return {shelf.page,
          {bottomLeft, bottomLeft + Vec2(width, height)},
          {Vec2(x, shelf.y + height) / kSide, Vec2(x + width, shelf.y) / kSide}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  // Rounds up to a multiple of 8, so that glyphs of nearly equal height share a shelf: 15 and 16
  // both give 16.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == shelfHeight && shelf.usedWidth + width <= kPageSide) return shelf;
  }
  // Without a shelf, y starts at the page's end, which forces the first page.
  int y = shelves.empty() ? kPageSide : shelves.back().y + shelves.back().height;
  if (y + shelfHeight > kPageSide) {
    pages.push_back(std::make_shared<Texture>(kPageSide, kPageSide, Texture::Format::Alpha));
    y = 0;
  }
  return shelves.emplace_back(pages.back().get(), y, shelfHeight);
}

}  // namespace Pelmar::Engine
