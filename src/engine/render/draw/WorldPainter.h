#pragma once

#include <map>
#include <memory>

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

  /// Comes first, and leaves the shadow map as the target. The other passes draw into the current one.
  DrawStats DrawShadows(const DrawQueue& queue, const RenderQuality& quality);
  DrawStats DrawOpaque(const DrawQueue& queue) { return DrawItems(queue, queue.opaque, true); }
  /// What is drawn between these two lies behind everything solid.
  void BeginBackdrop();
  void EndBackdrop();
  DrawStats DrawSky(const Atmosphere& atmosphere);
  DrawStats DrawTransparent(const DrawQueue& queue) { return DrawItems(queue, queue.transparent, false); }

 private:
  void BeginShadowMap(int size);
  DrawStats DrawItems(const DrawQueue& queue, std::span<const DrawQueue::Item> items, bool opaque);
  Gl::Program& ProgramFor(const DrawQueue::Item& item);
  void SetView(Gl::Program& program, const DrawQueue& queue) const;

  std::map<Shaders::Features, std::unique_ptr<Gl::Program>> surfaces;
  std::unique_ptr<Gl::Program> depth = Shaders::Depth();
  std::unique_ptr<Gl::Program> sky = Shaders::Sky();
  Texture floorPattern;
  Gl::GpuObject shadowMap{Gl::GpuObject::Kind::Texture};
  Gl::GpuObject shadowTarget{Gl::GpuObject::Kind::Framebuffer};
  int shadowMapSize = 0;
  /// 0 while the map holds nothing for the current queue.
  int shadowTaps = 0;
};

}  // namespace Pelmar::Engine
