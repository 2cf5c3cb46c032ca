#pragma once

#include "engine/render/CanvasPainter.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/draw/BackdropCopy.h"
#include "engine/ui/draw/DrawListRenderer.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Pelmar::Engine {

class Canvas;
class DisplayList;
class UiSystem;

/// Draws the canvases when the renderer asks for them.
class UiRenderer : public CanvasPainter {
 public:
  explicit UiRenderer(const UiSystem& system) : ui(system) {}

  DrawStats DrawUnder(const Camera& camera, Vec2 pixels, bool first) override;
  DrawStats DrawBehind(const Camera& camera, Vec2 pixels) override {
    return Draw(CanvasLayer::Behind, &camera, pixels);
  }
  BackdropCover CoverOf(const Camera& camera, Vec2 pixels) override;
  DrawStats DrawInFront(const Camera& camera, Vec2 pixels) override {
    return Draw(CanvasLayer::InFront, &camera, pixels);
  }
  DrawStats DrawOverlay(Vec2 pixels, std::optional<Color> bare) override {
    return Draw(CanvasLayer::Overlay, nullptr, pixels, bare);
  }
  void WarmUp(Vec2 pixels) override;

 private:
  std::vector<Canvas*> RootsOf(CanvasLayer layer, const Camera* camera) const;
  static BackdropCover CoverOf(const DisplayList& list, const Camera& camera, Vec2 pixels);
  /// How a camera's backdrop goes under the world.
  enum class Under { No, AfterClear, BeforeClear };
  /// Under, it draws only the backdrop, should it have a copy, which the next draw behind the camera then leaves out.
  DrawStats Draw(CanvasLayer layer, const Camera* camera, Vec2 pixels, std::optional<Color> bare = std::nullopt,
                 Under under = Under::No);
  std::vector<std::size_t> Covers(const DisplayList& list, std::size_t first, CanvasLayer layer, Vec2 pixels);

  const UiSystem& ui;
  GlyphAtlas glyphs;
  DrawList triangles;
  DrawListRenderer gl;
  std::vector<Rect> covers;
  BackdropCopies copies;
  const Camera* drawnUnder = nullptr;
};

}  // namespace Pelmar::Engine
