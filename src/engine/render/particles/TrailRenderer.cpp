/*
 * Records where the object has been and draws a ribbon through those points. `Advance` runs in
 * each layout phase while enabled, dropping old points and laying new ones; `Submit` joins
 * neighbouring points with quads. A point's `joined` flag decides whether there is ribbon between
 * it and the one before, which is how gaps survive.
 */
#include "engine/render/particles/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/draw/DrawQueue.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/SoftDot.h"

namespace Pelmar::Engine {
namespace {

/// Moving farther than this in a frame is a jump, which leaves a gap.
constexpr float kLongestStep = 10;

}  // namespace

TrailRenderer::TrailRenderer() {
  SetMaterial(Material::Sprite(SoftDot()));
  sortingOrder = -1;
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  World::Every(Phase::Layout, UntilDisabled(), [this] { Advance(); });
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

// The oldest point goes only when the next has expired too, because the stretch between them needs
// both ends. A lone point goes at its own time.
void TrailRenderer::Advance() {
  const double now = Time::Now();
  while (!points.empty() && now - points[points.size() > 1 ? 1 : 0].time > lifetime) points.pop_front();
  // The previous value is kept so that the first point after a break is not joined across it.
  const bool wasLaying = std::exchange(laying, emitting && (!leader || leader->IsEmitting()));
  if (!laying) return;

  const Vec3 position = Object().Position();
  const bool joined = wasLaying && !points.empty() && glm::distance(points.back().position, position) < kLongestStep;
  // An object at rest adds nothing, and its trail ages away.
  if (joined && points.back().position == position) return;
  // The newest point keeps up with the object until it is a whole step from the one before.
  const bool headIsClose = joined && points.size() > 1 && points.back().joined &&
                           glm::distance(points[points.size() - 2].position, points.back().position) < spacing;
  // With a spacing of 0.4 and steps of 0.3 from 0, the point at 0.3 is replaced by 0.6; that one
  // is far enough from 0 to stay when 0.9 comes.
  if (headIsClose) points.pop_back();
  points.push_back({position, now, joined});
}

std::pair<Vertex, Vertex> TrailRenderer::EdgesAt(std::size_t index, Vec3 eye) const {
  const Point& point = points[index];
  // At an end or a gap the point stands in for its missing neighbour, so the direction comes from
  // one side only.
  const Point& before = index > 0 && point.joined ? points[index - 1] : point;
  const Point& after = index + 1 < points.size() && points[index + 1].joined ? points[index + 1] : point;
  const float life = Math::Clamp01(static_cast<float>(Time::Now() - point.time) / lifetime);
  const Vec3 facing = liesFlat ? kUp : eye - point.position;
  const Vec3 side = Math::Normalized(glm::cross(facing, after.position - before.position)) *
                    (width * Math::Lerp(1.0f, endWidth, life) / 2);
  // Fades slowly at first: at half its life a point still has an alpha of 0.75.
  const Color color = Color::White().WithA(1 - life * life);
  return {{.position = point.position - side, .uv = {0, 0.5f}, .color = color},
          {.position = point.position + side, .uv = {1, 0.5f}, .color = color}};
}

void TrailRenderer::Submit(DrawQueue& queue) const {
  mesh.Clear();
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (!points[i].joined) continue;
    // Quads that meet at a point get the same edges from `EdgesAt`, so no seam opens in a bend.
    const auto [oldLeft, oldRight] = EdgesAt(i - 1, queue.view.position);
    const auto [left, right] = EdgesAt(i, queue.view.position);
    mesh.AddQuad(oldLeft, left, right, oldRight);
  }
  queue.Add(mesh, materials, Mat4(1), *this);
}

}  // namespace Pelmar::Engine
