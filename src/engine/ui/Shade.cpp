/*
 * Paints a dimming colour in pieces around holes. Each hole is cut from the pieces still unbroken
 * and its share painted at once; what is left over after the last hole is filled plainly. Pieces
 * must not overlap, or a translucent shade would be darker there.
 */
#include "engine/ui/Shade.h"

#include "engine/ui/Tree.h"
#include "engine/ui/draw/Painter.h"

namespace Pelmar::Engine {
namespace {

// Needs `gap` to lie inside `whole`. The strips below and above take the full width, so the side
// pieces span only the gap's height.
void AddRemainder(std::vector<Rect>& pieces, const Rect& whole, const Rect& gap) {
  for (const Rect& piece : {Rect{whole.min, {whole.max.x, gap.min.y}}, Rect{{whole.min.x, gap.max.y}, whole.max},
                            Rect{{whole.min.x, gap.min.y}, {gap.min.x, gap.max.y}},
                            Rect{{gap.max.x, gap.min.y}, {whole.max.x, gap.max.y}}}) {
    if (!piece.IsEmpty()) pieces.push_back(piece);
  }
}

}  // namespace

void Shade::Paint(Painter& painter, const Rect& box) {
  std::vector<Rect> unbroken{box};
  Tree::ForEachActiveChild(Object(), [&](GameObject& child) {
    auto* hole = Tree::FindEnabled<ShadeHole>(child);
    if (!hole) return;
    const Rect holeBox = Placement::LocalOf(child).BoundsOf(hole->Rectangle().LocalRect());
    for (const Rect& piece : std::exchange(unbroken, {})) {
      if (const Rect part = piece.Intersection(holeBox); part.IsEmpty()) {
        unbroken.push_back(piece);
      } else {
        PaintHole(painter, *hole, holeBox, part);
        AddRemainder(unbroken, piece, part);
      }
    }
  });
  for (const Rect& piece : unbroken) painter.DrawSolid(piece, color);
}

void Shade::PaintHole(Painter& painter, const ShadeHole& hole, const Rect& holeBox, const Rect& part) const {
  // Two coats, which outside the shape add up to the shade's own opacity.
  const float inside = color.a * std::clamp(hole.fade, 0.0f, 1.0f);
  painter.DrawSolid(part, {color.r, color.g, color.b, inside});
  if (!hole.sprite || inside >= color.a) return;
  // With opacity 0.8, fade 0.5 and a painter alpha of 1, the first coat is 0.4 and this one 0.4 /
  // 0.6 = 0.67: 0.4 + 0.6 * 0.67 is 0.8 again.
  const float rest = (color.a - inside) / (1 - inside * painter.Alpha());
  painter.DrawAround(*hole.sprite, holeBox, part, {color.r, color.g, color.b, rest}, hole.borderScale);
}

}  // namespace Pelmar::Engine
