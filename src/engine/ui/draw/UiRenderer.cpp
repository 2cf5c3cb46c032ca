#include "engine/ui/draw/UiRenderer.h"

#include <GLES3/gl3.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Clear.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/draw/Painter.h"

namespace Pelmar::Engine {
namespace {

/// Outlines, shadows and overflowing text reach a little beyond their rectangle.
constexpr float kOverhang = 100;

/// The interface is scaled to the target's width: a target of another shape may show more than the screen holds.
bool FitsScreen(Vec2 pixels) {
  const Vec2 screen = Screen::Size();
  return std::abs(screen.y * pixels.x / screen.x - pixels.y) <= 0.5f;
}

DrawStats Clear(Color color) {
  Gl::Clear(color, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return {.colorClears = 1};
}

}  // namespace

void UiRenderer::WarmUp(Vec2 pixels) {
  using Shader = DrawList::Shader;
  const Texture sprite(4, 4, Texture::Format::Rgba, {.mipmaps = true});
  const Texture letters(4, 4, Texture::Format::Alpha);
  // As a backdrop's copy is sampled.
  const Texture copy(5, 5, Texture::Format::Rgba, {.smooth = false});
  const std::pair<Shader, const Texture*> uses[] = {{Shader::Solid, nullptr},  {Shader::Textured, &sprite},
                                                    {Shader::Textured, &copy}, {Shader::Textured, &letters},
                                                    {Shader::Grey, &sprite},   {Shader::Hole, &sprite}};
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

BackdropCover UiRenderer::CoverOf(const Camera& camera, Vec2 pixels) {
  const std::vector<Canvas*> roots = RootsOf(CanvasLayer::Behind, &camera);
  if (roots.empty()) return {};
  return CoverOf(DisplayList(roots, Screen::Size()), camera, pixels);
}

BackdropCover UiRenderer::CoverOf(const DisplayList& list, const Camera& camera, Vec2 pixels) {
  if (camera.clear != Camera::Clear::Color || !FitsScreen(pixels)) return {};
  const std::optional<std::size_t> backdrop = list.Backdrop();
  if (!backdrop) return {};
  const DisplayList::Entry& entry = list.Entries()[*backdrop];
  if (entry.state.brightness != 1 || entry.state.grey) return {.hides = true};
  return {.hides = true, .floor = entry.graphic->FloorColor()};
}

/// A backdrop stacks pictures as wide as the screen, each hiding the bottom of those behind it. Gathers into `covers`,
/// from the last entry back, the bands that hide rows all the way across: an entry is covered by as many of the first
/// of them as its count says.
std::vector<std::size_t> UiRenderer::Covers(const DisplayList& list, std::size_t first, CanvasLayer layer,
                                            Vec2 pixels) {
  const auto entries = list.Entries().subspan(first);
  covers.clear();
  std::vector<std::size_t> counts(entries.size(), 0);
  if (layer != CanvasLayer::Behind) return counts;
  const float density = pixels.x / Screen::Size().x;
  for (std::size_t index = entries.size(); index-- > 0;) {
    counts[index] = covers.size();
    const auto& [graphic, state, placement, box, depth] = entries[index];
    if (state.alpha < 1) continue;
    const Painter painter(triangles, glyphs, density, {placement, state.clip});
    const std::optional<Rect> band = graphic->OpaqueBand(painter, box);
    if (band && band->min.x <= 0 && band->max.x >= pixels.x && band->max.y > band->min.y) covers.push_back(*band);
  }
  return counts;
}

DrawStats UiRenderer::DrawUnder(const Camera& camera, Vec2 pixels, bool first) {
  // A sky drawn by the camera would hide it.
  if (camera.clear == Camera::Clear::Sky) return {};
  return Draw(CanvasLayer::Behind, &camera, pixels, std::nullopt, first ? Under::BeforeClear : Under::AfterClear);
}

DrawStats UiRenderer::Draw(CanvasLayer layer, const Camera* camera, Vec2 pixels, std::optional<Color> bare,
                           Under under) {
  // The overlay comes last in every frame.
  if (layer == CanvasLayer::Overlay) copies.EndFrame();
  const bool copiedUnder =
      under == Under::No && layer == CanvasLayer::Behind && std::exchange(drawnUnder, nullptr) == camera;
  const std::vector<Canvas*> roots = RootsOf(layer, camera);
  if (roots.empty()) return bare ? Clear(*bare) : DrawStats{};

  const Vec2 screen = Screen::Size();
  const DisplayList list(roots, screen);
  const std::optional<std::size_t> backdrop = list.Backdrop();
  if (under != Under::No && !backdrop) return {};
  // Without a GPU, clearing a frame costs about as much as drawing a plain picture over all of it.
  DrawStats drawn;
  if (bare && !(backdrop && FitsScreen(pixels))) drawn = Clear(*bare);
  glyphs.Trim();
  triangles.Clear();
  const std::size_t first = backdrop.value_or(0);
  // The camera has cleared to the backdrop's floor.
  const std::optional<Color> floor =
      layer == CanvasLayer::Behind && camera ? CoverOf(list, *camera, pixels).floor : std::nullopt;
  const std::vector<std::size_t> coveredBy = Covers(list, first, layer, pixels);
  for (std::size_t index = first + (copiedUnder ? 1 : 0); index < list.Entries().size(); ++index) {
    const auto& [graphic, state, placement, box, depth] = list.Entries()[index];
    const Rect bounds = placement.BoundsOf({box.min - kOverhang, box.max + kOverhang});
    if (state.alpha <= 0 || bounds.Intersection(state.clip).IsEmpty()) {
      if (under != Under::No) return {};
      continue;
    }
    Painter painter(triangles, glyphs, pixels.x / screen.x,
                    {placement, state.clip, state.alpha, state.brightness, state.grey,
                     index == first ? floor : std::nullopt, std::span(covers).first(coveredBy[index - first])});
    graphic->Paint(painter, box);
    if (under == Under::No) continue;
    // Only a copy can go under the world, which then hides it where it must: another picture waits for the
    // depth test, lest its every pixel be paid for.
    if (!copies.Draw(triangles, pixels, gl, under == Under::BeforeClear ? floor : std::nullopt)) return {};
    drawnUnder = camera;
    return {.triangles = 2, .drawCalls = 1};
  }
  if (triangles.Batches().empty()) return drawn;
  drawn.drawCalls += static_cast<int>(triangles.Batches().size());
  drawn.triangles += gl.Draw(triangles, pixels);
  return drawn;
}

}  // namespace Pelmar::Engine
