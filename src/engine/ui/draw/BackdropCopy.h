#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/draw/DrawList.h"

namespace Pelmar::Engine {

class DrawListRenderer;

/// A backdrop's picture, drawn once as large as it shows and then copied a pixel to a pixel. Without a GPU, shrinking
/// a large picture with its mipmaps costs several times what a copy does, and at whole pixels the copy looks the same.
class BackdropCopies {
 public:
  /// Draws the list's one batch, a still picture, from its copy into the bound target, and empties the list. With a
  /// floor, the copy fills the whole target, that colour wherever the picture is not. The copy is drawn anew first
  /// should the picture, where it lies, the floor or the target's size have changed. False, with nothing drawn, for
  /// other lists.
  bool Draw(DrawList& list, Vec2 pixels, DrawListRenderer& gl, std::optional<Color> floor = std::nullopt);
  /// Once a frame: copies that no frame used since go.
  void EndFrame();

 private:
  struct Key {
    DrawList::State state;
    std::uint64_t revision = 0;
    std::vector<DrawList::Vertex> vertices;
    Vec2 pixels;
    std::optional<Color> floor;

    bool operator==(const Key& other) const;
  };
  struct Copy {
    Key key;
    /// Whole pixels of the target.
    Rect area;
    std::unique_ptr<RenderTexture> picture;
    bool used = true;
  };

  void Make(Copy& copy, const DrawList::Batch& batch, std::optional<Color> floor, DrawListRenderer& gl);

  /// A capture may come between two frames of the screen.
  std::vector<Copy> copies;
  DrawList scratch;
};

}  // namespace Pelmar::Engine
