#include "engine/ui/draw/UiRenderer.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/draw/Painter.h"

namespace Pelmar::Engine {
namespace {

/// Outlines, shadows and overflowing text reach a little beyond their rectangle.
constexpr float kOverhang = 100;

}  // namespace

DrawStats UiRenderer::Draw(CanvasLayer layer, const Camera* camera, Vec2 pixels) {
  std::vector<Canvas*> roots = ui.Roots();
  std::erase_if(roots,
                [&](const Canvas* root) { return root->layer != layer || (camera && root->camera.Get() != camera); });
  if (roots.empty()) return {};

  const Vec2 screen = Screen::Size();
  const DisplayList list(roots, screen);
  glyphs.Trim();
  triangles.Clear();
  for (const auto& [graphic, state, placement, box, depth] : list.Entries().subspan(list.Backdrop().value_or(0))) {
    const Rect bounds = placement.BoundsOf({box.min - kOverhang, box.max + kOverhang});
    if (state.alpha <= 0 || bounds.Intersection(state.clip).IsEmpty()) continue;
    Painter painter(triangles, glyphs, pixels.x / screen.x,
                    {placement, state.clip, state.alpha, state.brightness, state.grey});
    graphic->Paint(painter, box);
  }
  if (triangles.Batches().empty()) return {};
  return {gl.Draw(triangles, pixels), static_cast<int>(triangles.Batches().size())};
}

}  // namespace Pelmar::Engine
