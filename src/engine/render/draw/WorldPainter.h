#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/CanvasPainter.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Texture.h"
#include "engine/render/draw/DrawQueue.h"
#include "engine/render/draw/Shaders.h"

namespace Pelmar::Engine {

/// Sends a draw queue to GL, pass by pass.
class WorldPainter {
 public:
  WorldPainter();

  /// Comes first, and leaves the shadow map as the target. The other passes draw into the current one. For a shadow
  /// ball, casters that stood still since the last map of the same view are drawn once into a map of their own, which
  /// is then copied.
  DrawStats DrawShadows(const DrawQueue& queue, const RenderQuality& quality);
  /// Once a frame: lets go of the still casters' map if no camera used it.
  void EndFrame();
  DrawStats DrawOpaque(const DrawQueue& queue) { return DrawItems(queue, queue.opaque, true); }
  /// What is drawn between these two lies behind everything solid.
  void BeginBackdrop();
  void EndBackdrop();
  DrawStats DrawSky(const Atmosphere& atmosphere);
  DrawStats DrawTransparent(const DrawQueue& queue) { return DrawItems(queue, queue.transparent, false); }

 private:
  explicit WorldPainter(const Image& pattern);
  /// What a caster puts into the shadow map: the same twice draws the same depths.
  struct Caster {
    std::uint64_t revision = 0;
    std::size_t first = 0;
    std::size_t count = 0;
    Mat4 matrix{1};
    bool doubleSided = false;
    bool operator==(const Caster& other) const = default;
  };
  struct ShadowView {
    Mat4 worldToClip{1};
    int mapSize = 0;
    float offset = 0;
    bool operator==(const ShadowView& other) const = default;
  };
  struct DepthTarget {
    Gl::GpuObject map{Gl::GpuObject::Kind::Texture};
    Gl::GpuObject framebuffer{Gl::GpuObject::Kind::Framebuffer};
    int size = 0;
  };

  /// Makes it the target, cleared unless it is to be copied over.
  static void BeginDepth(DepthTarget& target, int size, bool clear = true);
  DrawStats DrawDepths(const DrawQueue& queue, std::span<const DrawQueue::Item* const> items, float offset);
  /// Starts the shadow map with what the still casters cast, drawn again only when they differ from the last ones.
  DrawStats BeginWithStill(const DrawQueue& queue, std::span<const DrawQueue::Item* const> items,
                           std::vector<Caster> keys, float offset);
  DrawStats DrawItems(const DrawQueue& queue, std::span<const DrawQueue::Item> items, bool opaque);
  Gl::Program& ProgramFor(const DrawQueue::Item& item);
  void SetView(Gl::Program& program, const DrawQueue& queue) const;

  std::map<Shaders::Features, std::unique_ptr<Gl::Program>> surfaces;
  std::unique_ptr<Gl::Program> depth = Shaders::Depth();
  std::unique_ptr<Gl::Program> sky = Shaders::Sky();
  Texture floorPattern;
  /// The ground's part of floorPattern, drawn unfiltered.
  Texture groundShade;
  DepthTarget shadows;
  /// What the still casters alone cast, and which they were.
  DepthTarget still;
  std::vector<Caster> stillCasters;
  bool stillUsed = false;
  /// The last shadow map's view and casters.
  std::optional<ShadowView> lastView;
  std::vector<Caster> lastCasters;
  /// 0 while the map holds nothing for the current queue.
  int shadowTaps = 0;
};

}  // namespace Pelmar::Engine
