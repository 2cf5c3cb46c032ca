#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace Pelmar::Engine {

class Texture;

/// One canvas's triangles for one frame, sorted into few draw calls. Positions are pixels from the bottom left.
class DrawList {
 public:
  enum class Shader { Solid, Textured, Grey, Hole };

  struct State {
    Shader shader = Shader::Solid;
    const Texture* texture = nullptr;
    bool blend = true;
    /// Whole pixels.
    Rect clip;

    bool operator==(const State&) const = default;
  };
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };
  struct Vertex {
    Corner corner;
    /// Premultiplied.
    glm::u8vec4 color;
  };
  struct Batch {
    State state;
    Rect bounds;
    std::vector<Vertex> vertices;
  };

  void Clear() { used = 0; }
  /// A convex polygon. It joins an earlier batch of the same state if nothing drawn since lies under it.
  void Add(const State& state, std::span<const Corner> corners, Vec4 premultiplied);
  std::span<const Batch> Batches() const { return {batches.data(), used}; }

 private:
  Batch& BatchFor(const State& state, const Rect& bounds);

  /// Those past `used` only keep their memory.
  std::vector<Batch> batches;
  std::size_t used = 0;
};

}  // namespace Pelmar::Engine
