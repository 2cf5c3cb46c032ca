#pragma once

#include <deque>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Pelmar::Engine {

class ParticleSystem;

/// A fading ribbon along the way that its object has come: a track in the snow, a meteor's tail. Its colour is its
/// material's, and its picture lies across it.
class TrailRenderer : public Renderer {
 public:
  TrailRenderer();

  void Clear() { points.clear(); }
  int PointCount() const { return static_cast<int>(points.size()); }
  void Submit(DrawQueue& queue) const override;

  /// Seconds of game time.
  float lifetime = 1.5f;
  float width = 0.3f;
  /// Times `width`, at the end of life.
  float endWidth = 1;
  /// Between its points.
  float spacing = 0.4f;
  /// Off: it turns to the camera.
  bool liesFlat = true;
  /// Off leaves a gap.
  bool emitting = true;
  /// If set, it is laid only while this one is emitting.
  Ref<ParticleSystem> leader;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    Vec3 position;
    double time = 0;
    /// To the point before it.
    bool joined = false;
  };

  void Advance();
  /// The ribbon's two edges at a point.
  std::pair<Vertex, Vertex> EdgesAt(std::size_t index, Vec3 eye) const;

  std::deque<Point> points;
  bool laying = false;
  mutable Mesh mesh;
};

}  // namespace Pelmar::Engine
