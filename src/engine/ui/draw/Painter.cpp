#include "engine/ui/draw/Painter.h"

#include <functional>
#include <limits>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/ShapedText.h"

namespace Pelmar::Engine {
namespace {

using Shader = DrawList::Shader;

constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
constexpr float kLargestGlyphPixels = 400;
/// Text that is being scaled is drawn from bitmaps of a few sizes only: this many for each doubling.
constexpr float kSizesPerOctave = 4;
/// Beyond this many pixels of a picture to one of the screen, its clear margins are drawn as they are.
constexpr float kLargestShrink = 64;
/// A cell's uv when it shows the whole picture.
const Rect kWholePicture{{0, 1}, {1, 0}};
/// Smaller pictures are drawn whole: strips would save too few pixels to pay for their triangles.
constexpr float kFewestOutlinedPixels = 96 * 96;
/// Strips of an outlined picture meet on multiples of this many columns of the screen, where blocks of pixels begin.
constexpr float kBlockPixels = 8;
/// Beyond this many stretches between them, strips meet on fewer columns.
constexpr float kMostStrips = 80;
/// What a strip costs beyond its pixels, as pixels: those drawn twice for each pixel along its diagonal, and its
/// triangles.
constexpr float kEdgePixels = 4;
constexpr float kStripPixels = 64;

/// The part of a convex polygon on the `side` (1 or -1) of the line where the coordinate `axis` is `limit`.
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, int axis, float limit, float side) {
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = (from[axis] - limit) * side;
    const float toDepth = (to[axis] - limit) * side;
    if (fromDepth >= 0) kept.push_back(from);
    if (fromDepth * toDepth < 0) kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

/// The rows, as fractions from the bottom (`x` below `y`), that hold all of those given.
Vec2 Joined(std::span<const Vec2> rows) {
  Vec2 joined(1, 0);
  for (const Vec2& some : rows) joined = {std::min(joined.x, some.x), std::max(joined.y, some.y)};
  return joined;
}

/// The rows of the sprite, as fractions from the bottom, that samples from its columns between `left` and `right`
/// reach within `shown`; `x` above `y` when they reach only clear pixels.
Vec2 ReachedRows(const Sprite& sprite, float left, float right, Vec2 margin, const Rect& shown) {
  const std::span<const Vec2> columns = sprite.Columns();
  const float width = sprite.ColumnWidth();
  const auto from = static_cast<std::size_t>(std::max(0.0f, std::floor((left - margin.x) / width)));
  const auto to = static_cast<std::size_t>(std::max(0.0f, std::ceil((right + margin.x) / width)));
  const Vec2 rows = Joined(
      columns.subspan(std::min(from, columns.size()), std::min(to, columns.size()) - std::min(from, columns.size())));
  if (!(rows.x < rows.y)) return rows;
  return {std::max(shown.min.y, rows.x - margin.y), std::min(shown.max.y, rows.y + margin.y)};
}

/// Joins the stretches between neighbouring edges into the strips that cost least to draw: a strip costs its pixels,
/// those drawn twice along its diagonal, where its triangles share blocks of pixels, and its triangles. For each edge,
/// the edge that the strip ending there begins on.
std::vector<std::size_t> CheapestStrips(std::span<const float> edges, std::span<const Vec2> reached, const Rect& drawn,
                                        const std::function<float(Vec2)>& drawnHeight) {
  std::vector<float> best(reached.size() + 1, 0);
  std::vector<std::size_t> starts(reached.size() + 1, 0);
  for (std::size_t to = 1; to <= reached.size(); ++to) {
    best[to] = std::numeric_limits<float>::infinity();
    Vec2 rows(1, 0);
    for (std::size_t from = to; from-- > 0;) {
      rows = Joined(std::array{rows, reached[from]});
      const float wide = std::max(0.0f, std::min(edges[to], drawn.max.x) - std::max(edges[from], drawn.min.x));
      const float high = rows.x < rows.y ? drawnHeight(rows) : 0;
      const float cost = best[from] + (wide * high > 0 ? wide * high + kEdgePixels * (wide + high) + kStripPixels : 0);
      if (cost < best[to]) {
        best[to] = cost;
        starts[to] = from;
      }
    }
  }
  return starts;
}

/// Rect::At, but exactly on the edges at 0 and 1, so that strips end where the whole would.
Vec2 Between(const Rect& rect, Vec2 fraction) {
  const Vec2 inside = rect.At(fraction);
  return {fraction.x <= 0   ? rect.min.x
          : fraction.x >= 1 ? rect.max.x
                            : inside.x,
          fraction.y <= 0   ? rect.min.y
          : fraction.y >= 1 ? rect.max.y
                            : inside.y};
}

int Steps(float pixels) { return static_cast<int>(std::lround(pixels * Font::kStepsPerPixel)); }

}  // namespace

Painter::Painter(DrawList& target, GlyphAtlas& glyphs, float pixelsPerUnit, const Setting& setting)
    : list(target),
      atlas(glyphs),
      density(pixelsPerUnit),
      placement{setting.placement.basis * pixelsPerUnit, setting.placement.origin * pixelsPerUnit},
      clip{glm::round(setting.clip.min * pixelsPerUnit), glm::round(setting.clip.max * pixelsPerUnit)},
      alpha(setting.alpha),
      brightness(setting.brightness),
      grey(setting.grey),
      floor(setting.floor),
      covered(setting.covered) {}

Vec4 Painter::Tint(Color color) const {
  const Vec3 rgb = Vec3(color.r, color.g, color.b) * brightness;
  return Vec4(grey ? Vec3(glm::dot(rgb, kLuminance)) : rgb, 1) * std::clamp(color.a * alpha, 0.0f, 1.0f);
}

DrawList::State Painter::StateFor(const Sprite* sprite, const Cell& cell, Vec4& tint) const {
  const bool seeThrough = tint.a < 1;
  if (!sprite) return {Shader::Solid, nullptr, seeThrough, clip};
  if (cell.isCenter && sprite->HasPlainCenter() && !grey) {
    tint *= sprite->CenterColor();
    return {Shader::Solid, nullptr, seeThrough, clip};
  }
  return {grey ? Shader::Grey : Shader::Textured, sprite->GetTexture().get(), seeThrough || !sprite->IsOpaque(), clip};
}

/// How far, as fractions of the picture, the samples at an edge of it reach, from whatever mipmap. None when it is
/// shrunk too far to tell.
std::optional<Vec2> Painter::SampledMargin(const Sprite& sprite, const Cell& whole) const {
  const Vec2 texels(sprite.GetTexture()->Width(), sprite.GetTexture()->Height());
  const Vec2 pixels(glm::length(placement.basis[0]) * whole.box.Width(),
                    glm::length(placement.basis[1]) * whole.box.Height());
  const float texelsPerPixel = std::max(texels.x / pixels.x, texels.y / pixels.y);
  if (!(texelsPerPixel < kLargestShrink)) return std::nullopt;
  const float level = std::max(0.0f, std::ceil(std::log2(texelsPerPixel)));
  return (std::exp2(level + 1) + 1) / texels;
}

/// Clear pixels change nothing but cost as much as any others. A margin of them stays, so that the samples at the
/// edge read the same pixels as before.
SpriteShape::Cell Painter::WithoutClearMargins(const Sprite& sprite, const Cell& whole) const {
  const Rect& visible = sprite.Visible();
  if (visible == Rect{Vec2(0), Vec2(1)} || whole.uv != kWholePicture) return whole;
  const std::optional<Vec2> margin = SampledMargin(sprite, whole);
  if (!margin) return whole;
  const Rect kept{glm::max(visible.min - *margin, Vec2(0)), glm::min(visible.max + *margin, Vec2(1))};
  return {
      {whole.box.At(kept.min), whole.box.At(kept.max)}, {whole.uv.At(kept.min), whole.uv.At(kept.max)}, whole.isCenter};
}

void Painter::NoteDetail(const Texture& texture, const Cell& cell) const {
  const Vec2 texels = glm::abs(cell.uv.Size()) * Vec2(texture.Width(), texture.Height());
  const Vec2 pixels(glm::length(placement.basis[0]) * cell.box.Width(),
                    glm::length(placement.basis[1]) * cell.box.Height());
  if (pixels.x > 0 && pixels.y > 0) texture.DrawnAt(std::min(texels.x / pixels.x, texels.y / pixels.y));
}

/// Rows of the colour that is there already would be drawn as they are, at the cost of a picture. A margin of them
/// stays, as for clear margins.
SpriteShape::Cell Painter::AboveFloor(const Sprite& sprite, const Cell& whole, Color color) const {
  if (!floor || *floor != sprite.BottomColor() || whole.uv != kWholePicture || grey || Tint(color) != Vec4(1)) {
    return whole;
  }
  const std::optional<Vec2> margin = SampledMargin(sprite, whole);
  if (!margin || sprite.PlainBottom() - margin->y <= 0) return whole;
  const Vec2 from(0, sprite.PlainBottom() - margin->y);
  return {{whole.box.At(from), whole.box.max}, {whole.uv.At(from), whole.uv.max}, whole.isCenter};
}

std::optional<Rect> Painter::OpaqueBand(const Sprite& sprite, const Rect& box, float borderScale) const {
  const SpriteShape shape(sprite, box, borderScale);
  if (sprite.OpaqueBottom() <= 0 || shape.Cells().size() != 1 || !placement.IsUpright()) return std::nullopt;
  const Cell& whole = shape.Cells()[0];
  const std::optional<Vec2> margin = SampledMargin(sprite, whole);
  if (whole.uv != kWholePicture || !margin || sprite.OpaqueBottom() - margin->y <= 0) return std::nullopt;
  const Rect band = placement.BoundsOf({whole.box.min, whole.box.At({1, sprite.OpaqueBottom() - margin->y})});
  return band.Intersection(clip);
}

/// Rows that later pictures cover would be drawn for nothing. The cut lies inside the cover, so that every pixel
/// that shows is drawn as before.
std::optional<SpriteShape::Cell> Painter::AboveCover(const Cell& whole) const {
  if (covered.empty() || !placement.IsUpright()) return whole;
  const float bottom = placement.ToScreen(whole.box.min).y;
  const float top = placement.ToScreen(whole.box.max).y;
  if (!(top > bottom)) return whole;
  float shown = bottom;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Rect& band : covered) {
      if (band.min.y <= shown && std::floor(band.max.y) > shown) {
        shown = std::floor(band.max.y);
        grew = true;
      }
    }
  }
  if (shown <= bottom) return whole;
  if (shown >= top) return std::nullopt;
  const Vec2 from(0, (shown - bottom) / (top - bottom));
  return Cell{{whole.box.At(from), whole.box.max}, {whole.uv.At(from), whole.uv.max}, whole.isCenter};
}

void Painter::AddCell(const DrawList::State& state, const Cell& cell, Vec4 tint) {
  const auto corner = [&](float x, float y) {
    const Vec2 place(x > 0 ? cell.box.max.x : cell.box.min.x, y > 0 ? cell.box.max.y : cell.box.min.y);
    return DrawList::Corner{placement.ToScreen(place), cell.uv.At({x, y})};
  };
  list.Add(state, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, tint);
}

/// Without a GPU, a picture's clear pixels cost as much as any others. Each strip keeps the rows that the samples in it
/// can reach, from its columns and those within the margin on either side, so that every pixel that shows is drawn as
/// before. Strips end on columns of the screen that blocks of pixels begin on.
bool Painter::AddOutlined(const DrawList::State& state, const Sprite& sprite, const Cell& whole, const Cell& cell,
                          Vec4 tint) {
  const bool straight =
      placement.basis[0].y == 0 && placement.basis[1].x == 0 && placement.basis[0].x > 0 && placement.basis[1].y > 0;
  if (sprite.Columns().empty() || !state.blend || !state.texture || whole.uv != kWholePicture || !straight) {
    return false;
  }
  const Vec2 size = placement.ToScreen(whole.box.max) - placement.ToScreen(whole.box.min);
  const std::optional<Vec2> margin = SampledMargin(sprite, whole);
  if (!margin || size.x * size.y < kFewestOutlinedPixels) return false;

  // The cell's part of the picture, as fractions from its bottom left, and its place on the screen.
  const Vec2 fromCorner(cell.uv.min.x, 1 - cell.uv.min.y);
  const Vec2 toCorner(cell.uv.max.x, 1 - cell.uv.max.y);
  const Rect shown{glm::min(fromCorner, toCorner), glm::max(fromCorner, toCorner)};
  const Rect screen{placement.ToScreen(cell.box.min), placement.ToScreen(cell.box.max)};
  const Rect drawn = screen.Intersection(clip);
  if (shown.IsEmpty() || screen.IsEmpty() || drawn.IsEmpty()) return false;

  float step = kBlockPixels;
  while (drawn.Width() / step > kMostStrips) step *= 2;
  std::vector<float> edges{screen.min.x};
  for (float x = std::floor(drawn.min.x / step + 1) * step; x < drawn.max.x; x += step) edges.push_back(x);
  edges.push_back(screen.max.x);
  const auto acrossAt = [&](float x) { return (x - screen.min.x) / screen.Width(); };
  const auto upAt = [&](float row) { return (row - fromCorner.y) / (toCorner.y - fromCorner.y); };

  std::vector<Vec2> reached;
  for (std::size_t at = 0; at + 1 < edges.size(); ++at) {
    const float left = glm::mix(fromCorner.x, toCorner.x, acrossAt(edges[at]));
    const float right = glm::mix(fromCorner.x, toCorner.x, acrossAt(edges[at + 1]));
    reached.push_back(ReachedRows(sprite, std::min(left, right), std::max(left, right), *margin, shown));
  }
  const auto drawnHeight = [&](Vec2 rows) {
    const float one = screen.min.y + upAt(rows.x) * screen.Height();
    const float other = screen.min.y + upAt(rows.y) * screen.Height();
    return std::max(0.0f, std::min(std::max(one, other), drawn.max.y) - std::max(std::min(one, other), drawn.min.y));
  };
  const std::vector<std::size_t> starts = CheapestStrips(edges, reached, drawn, drawnHeight);

  for (std::size_t to = reached.size(); to > 0; to = starts[to]) {
    const Vec2 rows = Joined(std::span(reached).subspan(starts[to], to - starts[to]));
    if (!(rows.x < rows.y)) continue;
    const Rect part{{acrossAt(edges[starts[to]]), std::min(upAt(rows.x), upAt(rows.y))},
                    {acrossAt(edges[to]), std::max(upAt(rows.x), upAt(rows.y))}};
    AddCell(state,
            {{Between(cell.box, part.min), Between(cell.box, part.max)}, {cell.uv.At(part.min), cell.uv.At(part.max)}},
            tint);
  }
  return true;
}

void Painter::AddCellPart(const DrawList::State& state, const Cell& cell, std::vector<Vec2> polygon, Vec4 tint) {
  for (const int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, cell.box.min[axis], 1), axis, cell.box.max[axis], -1);
  std::vector<DrawList::Corner> corners;
  corners.reserve(polygon.size());
  for (const Vec2& point : polygon)
    corners.push_back({placement.ToScreen(point), cell.uv.At(cell.box.FractionOf(point))});
  list.Add(state, corners, tint);
}

void Painter::DrawSolid(const Rect& box, Color color) { DrawSprite(nullptr, box, color); }

void Painter::DrawSprite(const Sprite* sprite, const Rect& box, Color color, float borderScale, FillMethod fill,
                         float amount) {
  if (color.a <= 0 || box.IsEmpty()) return;
  const auto draw = [&](const Cell& cell, const Sprite* picture, const Cell* whole = nullptr) {
    Vec4 tint = Tint(color);
    const DrawList::State state = StateFor(picture, cell, tint);
    if (state.texture) NoteDetail(*state.texture, cell);
    if (whole && AddOutlined(state, *picture, *whole, cell, tint)) return;
    if (amount >= 1) return AddCell(state, cell, tint);
    for (auto& polygon : SpriteShape::FilledArea(box, fill, amount)) AddCellPart(state, cell, std::move(polygon), tint);
  };
  if (!sprite) return draw({box}, nullptr);
  const SpriteShape shape(*sprite, box, borderScale);
  if (shape.Cells().size() == 1 && amount >= 1) {
    const Cell& whole = shape.Cells()[0];
    const std::optional<Cell> shown = AboveCover(AboveFloor(*sprite, WithoutClearMargins(*sprite, whole), color));
    if (shown) draw(*shown, sprite, &whole);
    return;
  }
  for (const Cell& cell : shape.Cells()) draw(cell, sprite);
}

void Painter::DrawAround(const Sprite& sprite, const Rect& box, const Rect& within, Color color, float borderScale) {
  const SpriteShape shape(sprite, box, borderScale);
  for (const Cell& cell : shape.Cells()) {
    const Rect part = cell.box.Intersection(within);
    if (part.IsEmpty()) continue;
    const Rect uv{cell.uv.At(cell.box.FractionOf(part.min)), cell.uv.At(cell.box.FractionOf(part.max))};
    NoteDetail(*sprite.GetTexture(), cell);
    AddCell({Shader::Hole, sprite.GetTexture().get(), true, clip}, {part, uv}, Tint(color));
  }
}

void Painter::DrawText(const TextLayout& layout, const TextStyle& style, Vec2 topLeft, Color color) {
  if (color.a <= 0) return;
  const float shrink = layout.fontSize / style.size;
  const float outline = style.outlineWidth * shrink;
  // What lies under a half-faded face would show through it, so it fades sooner.
  const float underAlpha = color.a * color.a * alpha;
  const auto under = [underAlpha](Color base) { return Color{base.r, base.g, base.b, base.a * underAlpha}; };
  if (style.shadowOffset != Vec2(0)) {
    DrawGlyphs(layout, {topLeft + style.shadowOffset * shrink, under(style.shadowColor), outline});
  }
  if (outline > 0) DrawGlyphs(layout, {topLeft, under(style.outlineColor), outline});
  DrawGlyphs(layout, {topLeft, color, 0, true});

  for (const auto& [item, position, size] : layout.items) {
    if (!item.sprite) continue;
    const Vec2 half = Vec2(item.advance, 1) * size / 2.0f;
    DrawSprite(item.sprite.get(), {topLeft + position - half, topLeft + position + half},
               {1, 1, 1, color.a * item.style.alpha / 255}, 0);
  }
}

void Painter::DrawGlyphs(const TextLayout& layout, const TextPass& pass) {
  const float scale = std::max(glm::length(placement.basis[0]), glm::length(placement.basis[1])) / density;
  if (!(scale > 0.01f)) return;
  const bool isAtRest = placement.IsUpright() && std::abs(placement.basis[0].x / density - 1) < 1e-3f &&
                        std::abs(placement.basis[1].y / density - 1) < 1e-3f;
  const float wanted =
      density * (isAtRest ? 1 : std::exp2(std::ceil(std::log2(scale) * kSizesPerOctave - 0.01f) / kSizesPerOctave));

  for (const auto& [item, position, size] : layout.items) {
    if (!item.font) continue;
    const float pixels = std::min(wanted, kLargestGlyphPixels / size);
    Font::Raster raster{item.glyph, Steps(size * pixels), Steps(pass.grow * pixels),
                        0,          item.style.bold,      item.style.italic};
    Vec2 pen = placement.ToScreen(pass.origin + position);
    if (isAtRest) {
      // Bitmaps land on whole pixels, to stay sharp; the rest of the way is drawn into them.
      const Vec2 whole(std::floor(pen.x), std::round(pen.y));
      raster.shiftX = static_cast<int>((pen.x - whole.x) * Font::kStepsPerPixel);
      pen = whole;
    }
    const GlyphAtlas::Entry& glyph = atlas.Get(*item.font, raster);
    if (!glyph.page) continue;

    Color color = pass.color;
    if (const auto& rgb = item.style.rgb; rgb && pass.isFace) {
      color = {(*rgb)[0] / 255.0f, (*rgb)[1] / 255.0f, (*rgb)[2] / 255.0f, color.a};
    }
    color.a *= item.style.alpha / 255.0f;
    const auto corner = [&](float x, float y) {
      return DrawList::Corner{pen + placement.basis * glyph.box.At({x, y}) / pixels, glyph.uv.At({x, y})};
    };
    list.Add({Shader::Textured, glyph.page, true, clip},
             std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, Tint(color));
  }
}

}  // namespace Pelmar::Engine
