#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Pelmar::Engine {

class Camera;

/// What a frame cost.
struct DrawStats {
  DrawStats& operator+=(const DrawStats& other) {
    triangles += other.triangles;
    drawCalls += other.drawCalls;
    colorClears += other.colorClears;
    return *this;
  }

  int triangles = 0;
  int drawCalls = 0;
  /// Without a GPU, each costs about what a picture over the whole target does.
  int colorClears = 0;
};

/// How a camera's backdrops cover its picture.
struct BackdropCover {
  /// Every pixel is covered with something opaque, so that clearing the colour is wasted.
  bool hides = false;
  /// The one colour of the bottom rows of the backdrop that hides everything. The camera clears to it, and the
  /// backdrop is drawn only above those rows, which the clear costs less than.
  std::optional<Color> floor;
};

/// How the interface gets into a frame. The target is bound, with a viewport of `pixels` and the depth test set: leave
/// those as they are, and the scissor off. Colours are premultiplied. Frames may be skipped or drawn twice, so nothing
/// here may change the game.
class CanvasPainter {
 public:
  virtual ~CanvasPainter() = default;

  /// Before the world, without the depth test: what of a camera's backdrops costs less to draw whole than to test
  /// against the world, which then covers it. DrawBehind leaves that out. With `first`, for a backdrop that hides
  /// everything on a target without multisampling, it comes before the clear: nothing is drawn unless every pixel
  /// the camera would clear is drawn, its floor included, and then the colour needs no clear.
  virtual DrawStats DrawUnder(const Camera& /*camera*/, Vec2 /*pixels*/, bool /*first*/) { return {}; }
  /// A camera's backdrops. They show only where it drew nothing solid, and cost nothing elsewhere.
  virtual DrawStats DrawBehind(const Camera& camera, Vec2 pixels) = 0;
  /// For a camera that clears to a colour.
  virtual BackdropCover CoverOf(const Camera& /*camera*/, Vec2 /*pixels*/) { return {}; }
  /// A camera's canvases, over its picture of the world, be that on the screen or in a texture.
  virtual DrawStats DrawInFront(const Camera& camera, Vec2 pixels) = 0;
  /// The canvases without a camera, on the screen, after all cameras. With `bare`, no camera drew on the screen: it is
  /// to show that colour wherever the canvases leave it uncovered, and its depth is to be cleared.
  virtual DrawStats DrawOverlay(Vec2 pixels, std::optional<Color> bare) = 0;
  /// Draws once with each shader, into a scrap target.
  virtual void WarmUp(Vec2 /*pixels*/) {}
};

}  // namespace Pelmar::Engine
