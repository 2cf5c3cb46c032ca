#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/System.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/draw/View.h"
#include "engine/render/gl/Framebuffer.h"

namespace Pelmar::Engine {

class Lighting;
class Renderer;
class WorldBendController;
class WorldPainter;

/// Draws the cameras and the interface into a picture the size of the Screen, in each frame that is drawn. It touches
/// GL only then, and draws nothing where there is no context.
class RenderSystem : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  void Run(Phase phase) override;
  /// What a drawn frame does.
  void Draw();
  /// Copies the last drawn frame into the middle of the window, on black.
  void Present(int windowWidth, int windowHeight);
  /// Draws the screen afresh, at any size and in the finest quality.
  Image Capture(int width, int height);
  /// See Camera::Capture.
  Image Capture(const Camera& last);
  /// Compiles the shaders of the usual materials and of every enabled renderer now, so that no later frame stalls.
  void WarmUp();

  /// Of the last drawn frame or capture, the shadow pass included.
  const DrawStats& Stats() const { return stats; }
  /// Null for none.
  void SetCanvasPainter(CanvasPainter* newPainter) { canvases = newPainter; }
  /// Whether the current context draws on the CPU.
  static bool IsSoftware();

  /// Without one: Fast in software, else Fine.
  std::optional<RenderQuality> quality;
  bool showShadows = true;

 private:
  friend class Camera;
  friend class Lighting;
  friend class Renderer;
  friend class WorldBendController;

  /// Where the screen's cameras draw, and how well all cameras do.
  struct Output {
    Gl::Framebuffer& screen;
    int width;
    int height;
    RenderQuality quality;
  };

  RenderQuality CurrentQuality() const;
  WorldPainter& Painter();
  std::vector<const Camera*> CamerasInOrder() const;
  View ViewOf(const Camera& camera, Vec2 pixels) const;
  /// Returns whether the screen is still bare: only when `overlayFollows`, which clears it itself if need be.
  bool DrawCameras(const std::vector<const Camera*>& ordered, const Output& output, bool overlayFollows);
  void DrawCamera(const Camera& camera, const Output& output);
  void DrawScreen(const Output& output);
  void Notify(bool drawn);

  /// The enabled ones, in the order in which they were enabled.
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<Lighting*> lightings;
  std::vector<WorldBendController*> bends;

  CanvasPainter* canvases = nullptr;
  std::unique_ptr<WorldPainter> painter;
  Gl::Framebuffer frame;
  Gl::Framebuffer scrap;
  DrawStats stats;
};

}  // namespace Pelmar::Engine
