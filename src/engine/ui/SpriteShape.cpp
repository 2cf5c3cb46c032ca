/*
 * Splits a box into at most nine cells along a sprite's border, and turns a fill amount into
 * convex polygons. The constructor works out the cells once; AlphaAt() then finds the cell under a
 * point and maps the point through its `uv` into the picture. The shape keeps a reference to the
 * sprite, which must outlive it. FilledArea() uses none of this state.
 */
#include "engine/ui/SpriteShape.h"

#include "engine/render/RenderTexture.h"
#include "engine/ui/Sprite.h"

namespace Pelmar::Engine {
namespace {

std::vector<Vec2> CornersOf(const Rect& box) { return {box.min, box.At({1, 0}), box.max, box.At({0, 1})}; }

/// One triangle for each quarter turn or part of one.
std::vector<std::vector<Vec2>> Sector(const Rect& box, float turns) {
  const auto rim = [&](float part) {
    // Sine for x and cosine for y put part 0 at the top, and positive turns run clockwise. At 1.5
    // box sizes, the chord of a quarter turn still passes 1.06 from the centre, beyond the corners
    // at 0.71, so a whole turn covers the box.
    const float angle = std::copysign(part, turns) * glm::two_pi<float>();
    return box.Center() + Vec2(std::sin(angle), std::cos(angle)) * box.Size() * 1.5f;
  };
  std::vector<std::vector<Vec2>> triangles;
  triangles.reserve(4);  // no more than a whole turn
  // For 0.6 turns, 0.6 * 4 = 2.4 gives three triangles, the last from 0.5 to 0.6.
  for (int quarter = 0; quarter < std::abs(turns) * 4; ++quarter) {
    triangles.push_back({box.Center(), rim(quarter / 4.0f), rim(std::min((quarter + 1) / 4.0f, std::abs(turns)))});
  }
  return triangles;
}

}  // namespace

SpriteShape::SpriteShape(const Sprite& sprite, const Rect& box, float borderScale) : picture(sprite) {
  if (box.IsEmpty()) return;
  const Insets border = borderScale > 0 ? sprite.Border() : Insets{};
  // In a small box the border shrinks both ways alike, so that round corners stay round.
  const Vec2 room = box.Size() / glm::max(border.Total(), Vec2(1e-6f));
  // With borders of 40 in a box 30 wide, the scale is at most 0.75, so opposite borders meet but
  // never overlap.
  const float scale = std::min({borderScale, room.x, room.y});
  const std::array<Vec2, 4> edges{box.min, box.min + border.Low() * scale, box.max - border.High() * scale, box.max};
  // The cuts ignore `scale`: a thinned border still shows the whole border of the picture.
  const std::array<Vec2, 4> cuts{Vec2(0), border.Low() / sprite.Size(), 1.0f - border.High() / sprite.Size(), Vec2(1)};
  const auto v = [flipped = !RowsFromBottom(sprite.GetTexture().get())](float fraction) {
    return flipped ? 1 - fraction : fraction;
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Cell cell{{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                      {{cuts[x].x, v(cuts[y].y)}, {cuts[x + 1].x, v(cuts[y + 1].y)}},
                      x == 1 && y == 1};
      // Without a border the outer cells have no extent, and only the centre is kept.
      if (!cell.box.IsEmpty()) cells[count++] = cell;
    }
  }
}

float SpriteShape::AlphaAt(Vec2 point) const {
  for (const Cell& cell : Cells()) {
    if (!cell.box.Contains(point)) continue;
    const Vec2 uv = cell.uv.At(cell.box.FractionOf(point));
    // Undoes the constructor's flip, since Sprite::AlphaAt() counts from the bottom.
    return picture.AlphaAt({uv.x, RowsFromBottom(picture.GetTexture().get()) ? uv.y : 1 - uv.y});
  }
  return 0;
}

std::vector<std::vector<Vec2>> SpriteShape::FilledArea(const Rect& box, FillMethod method, float amount) {
  // Written as a negation so that NaN fills nothing either.
  if (!(amount > 0)) return {};
  amount = std::min(amount, 1.0f);
  switch (method) {
    case FillMethod::FromLeft: return {CornersOf({box.min, box.At({amount, 1})})};
    case FillMethod::FromRight: return {CornersOf({box.At({1 - amount, 0}), box.max})};
    case FillMethod::FromBottom: return {CornersOf({box.min, box.At({1, amount})})};
    case FillMethod::FromTop: return {CornersOf({box.At({0, 1 - amount}), box.max})};
    case FillMethod::Clockwise: return Sector(box, amount);
    case FillMethod::CounterClockwise: return Sector(box, -amount);
  }
  return {};
}

}  // namespace Pelmar::Engine
