#include "engine/ui/draw/UiRenderer.h"

#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/draw/Painter.h"

namespace Pelmar::Engine {
namespace {

/// Outlines, shadows and overflowing text reach a little beyond their rectangle.
constexpr float kOverhang = 100;

}  // namespace

void UiRenderer::WarmUp(Vec2 pixels) {
  using Shader = DrawList::Shader;
  const Texture sprite(4, 4, Texture::Format::Rgba, {.mipmaps = true});
  const Texture letters(4, 4, Texture::Format::Alpha);
  const std::pair<Shader, const Texture*> uses[] = {{Shader::Solid, nullptr},
                                                    {Shader::Textured, &sprite},
                                                    {Shader::Textured, &letters},
                                                    {Shader::Grey, &sprite},
                                                    {Shader::Hole, &sprite}};
  const DrawList::Corner corners[] = {{{0, 0}}, {{pixels.x, 0}}, {pixels}};
  triangles.Clear();
  for (const auto& [shader, texture] : uses) {
    for (const bool blend : {false, true}) triangles.Add({shader, texture, blend, {{}, pixels}}, corners, Vec4(1));
  }
  gl.Draw(triangles, pixels);
}

std::vector<Canvas*> UiRenderer::RootsOf(CanvasLayer layer, const Camera* camera) const {
  std::vector<Canvas*> roots = ui.Roots();
  std::erase_if(roots,
                [&](const Canvas* root) { return root->layer != layer || (camera && root->camera.Get() != camera); });
  return roots;
}

bool UiRenderer::HidesBackground(const Camera& camera, Vec2 pixels) {
  const std::vector<Canvas*> roots = RootsOf(CanvasLayer::Behind, &camera);
  const Vec2 screen = Screen::Size();
  // The interface is scaled to the target's width: a target of another shape may show more than the screen holds.
  if (roots.empty() || std::abs(screen.y * pixels.x / screen.x - pixels.y) > 0.5f) return false;
  return DisplayList(roots, screen).Backdrop().has_value();
}

DrawStats UiRenderer::Draw(CanvasLayer layer, const Camera* camera, Vec2 pixels) {
  const std::vector<Canvas*> roots = RootsOf(layer, camera);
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
