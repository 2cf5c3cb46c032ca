/*
 * Renders the triangles of posed models to an image in software. Studio::Add turns the nodes that
 * a look shows into blended, skinned and coloured triangles in studio space and appends them to
 * those already there. Studio::Take draws that list twice as a View, from the camera and from the
 * sun, shades what the camera hits with the sun's view as a shadow map, adds the outline and
 * averages the samples down to pixels. A hit holds an index into the triangle list, so a view is
 * only of use with the list it was drawn from.
 */
#include "bake/models/Studio.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "bake/models/Settings.h"

namespace Pelmar::Bake {
namespace {
using glm::mat3, glm::mat4, glm::vec2, glm::vec3, glm::vec4;
using Triangles = std::vector<Studio::Triangle>;

constexpr int kSamples = 3;
constexpr int kShadowSize = 512;
// The share of the width left free on each side when no frame is given: a subject 0.88 wide gets a
// view 0.88 / (1 - 0.12) = 1 wide.
constexpr float kMargin = 0.06f;
const vec3 kOutline(0.10f, 0.19f, 0.36f);

/// What an orthographic camera sees: for each pixel the nearest triangle that faces it.
struct View {
  // Depth starts at infinity, so the first triangle to cover a pixel wins, and an empty pixel
  // never blocks the light in Sees. `shares` are the weights of the three corners.
  struct Hit {
    int triangle = -1;
    float depth = INFINITY;
    vec3 shares{0};
  };

  // The columns of `axes` point right, up and away from the eye, so a smaller depth is nearer.
  View(const Triangles& triangles, const mat3& axes, int pixels, std::optional<vec4> frame) : size(pixels) {
    const mat3 toCamera = glm::transpose(axes);
    vec3 low(INFINITY), high(-INFINITY);
    for (const Studio::Triangle& triangle : triangles) {
      for (const vec3& position : triangle.positions) {
        low = glm::min(low, toCamera * position);
        high = glm::max(high, toCamera * position);
      }
    }
    const vec3 centre = frame ? toCamera * vec3(*frame) : (low + high) / 2.0f;
    const float width = frame ? frame->w * 2 : std::max(high.x - low.x, high.y - low.y) / (1 - 2 * kMargin);
    zoom = static_cast<float>(size) / width;
    // y is flipped because rows count downwards. z is scaled by the zoom too, so depths are in
    // pixels, on which the offsets in Sees rely.
    toPixels = glm::translate(mat4(1), vec3(size, size, 0) / 2.0f) * glm::scale(mat4(1), vec3(zoom, -zoom, zoom)) *
               glm::translate(mat4(1), -centre) * mat4(toCamera);
    hits.resize(static_cast<std::size_t>(size) * size);
    for (int i = 0; i < std::ssize(triangles); ++i) Draw(triangles[i], i);
  }

  void Draw(const Studio::Triangle& triangle, int index) {
    const auto project = [&](int i) { return vec3(toPixels * vec4(triangle.positions[i], 1)); };
    const auto area = [](vec2 p, vec2 q, vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const vec3 a = project(0), b = project(1), c = project(2);
    const float whole = area(a, b, c);
    // After the flip of y, a triangle that faces the camera has a positive area. The negated test
    // drops those turned away or seen edge-on, and NaN as well.
    if (!(whole > 0)) return;
    const glm::ivec2 from = glm::max(vec2(glm::min(a, glm::min(b, c))), vec2(0));
    const glm::ivec2 to = glm::min(vec2(glm::max(a, glm::max(b, c))), vec2(static_cast<float>(size - 1)));
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const vec2 pixel = vec2(x, y) + 0.5f;
        const vec3 shares = vec3(area(b, c, pixel), area(c, a, pixel), area(a, b, pixel)) / whole;
        // The tolerance lets neighbours overlap by a hair, so that rounding leaves no gaps along a
        // shared edge.
        if (std::min({shares.x, shares.y, shares.z}) < -1e-4f) continue;
        const float depth = glm::dot(shares, vec3(a.z, b.z, c.z));
        if (Hit& hit = hits[y * size + x]; depth < hit.depth) hit = {index, depth, shares};
      }
    }
  }

  /// The share of the pixels around a point that have nothing in front of it.
  float Sees(vec3 point, vec3 normal) const {
    // Looks at 5 x 5 pixels, two apart, which softens the shadow's edge: 10 blocked of 25 give
    // 0.6. The point is lifted by 7 pixels along its normal and may lie up to 2 deeper than the
    // stored depth, or a surface would shadow itself.
    constexpr int kReach = 2, kStride = 2;
    const vec3 at = toPixels * vec4(point + normal * (7 / zoom), 1);
    float seen = 0;
    for (int dy = -kReach; dy <= kReach; ++dy) {
      for (int dx = -kReach; dx <= kReach; ++dx) {
        const glm::ivec2 pixel = glm::clamp(glm::ivec2(at) + glm::ivec2(dx, dy) * kStride, 0, size - 1);
        seen += hits[pixel.y * size + pixel.x].depth > at.z - 2 ? 1 : 0;
      }
    }
    return seen / ((2 * kReach + 1) * (2 * kReach + 1));
  }

  int size;
  float zoom = 1;
  mat4 toPixels{1};
  std::vector<Hit> hits;
};

vec3 Mixed(const std::array<vec3, 3>& values, vec3 shares) { return mat3(values[0], values[1], values[2]) * shares; }

vec3 Shade(const Studio::Triangle& triangle, vec3 shares, const View& sun, vec3 toSun, vec3 toEye) {
  const vec3 normal = glm::normalize(Mixed(triangle.normals, shares));
  const vec3 color = Mixed(triangle.colors, shares);
  const float lit = sun.Sees(Mixed(triangle.positions, shares), normal);
  // In full shadow a fifth of the sunlight remains, while the highlight below vanishes with `lit`.
  const float sunlight = glm::smoothstep(-0.15f, 0.95f, glm::dot(normal, toSun)) * glm::mix(0.2f, 1.0f, lit);
  const vec3 sky = glm::mix(vec3(0.60f, 0.58f, 0.72f), vec3(0.70f, 0.76f, 0.88f), normal.y * 0.5f + 0.5f);
  const float shine = std::pow(std::max(glm::dot(normal, glm::normalize(toSun + toEye)), 0.0f), 48.0f) * lit;
  const float rim = std::pow(1 - std::clamp(glm::dot(normal, toEye), 0.0f, 1.0f), 3.0f);
  const vec3 shaded = color * (sky + vec3(0.40f, 0.32f, 0.18f) * sunlight) + shine * triangle.gloss * 0.55f +
                      vec3(0.6f, 0.8f, 1) * rim * (0.08f + 0.15f * triangle.gloss);
  // A glow of 1 replaces all lighting with the plain colour.
  return glm::clamp(glm::mix(shaded, color, triangle.glow), 0.0f, 1.0f);
}

/// Fills the empty samples within `reach` of the subject's edge.
void Outline(std::vector<vec4>& samples, const View& view, int reach) {
  const int size = view.size;
  // Asks the hits, not the samples, so that a line already drawn doesn't count as subject and grow
  // further.
  const auto empty = [&](int x, int y) { return view.hits[y * size + x].triangle < 0; };
  for (int y = 1; y < size - 1; ++y) {
    for (int x = 1; x < size - 1; ++x) {
      if (empty(x, y) || !(empty(x - 1, y) || empty(x + 1, y) || empty(x, y - 1) || empty(x, y + 1))) continue;
      for (int v = std::max(y - reach, 0); v <= std::min(y + reach, size - 1); ++v) {
        for (int u = std::max(x - reach, 0); u <= std::min(x + reach, size - 1); ++u) {
          const bool near = (u - x) * (u - x) + (v - y) * (v - y) <= reach * reach;
          if (near && empty(u, v)) samples[v * size + u] = vec4(kOutline, 1);
        }
      }
    }
  }
}

bool Shows(const Model& model, int node, const Studio::Look& look) {
  // `only` overrules both `hidden` and `without`. Otherwise the walk goes up to the root, so a
  // hidden ancestor hides its whole branch.
  if (!look.only.empty()) return model.nodes[node].name == look.only;
  for (; node >= 0; node = model.nodes[node].parent) {
    if (model.nodes[node].hidden || model.nodes[node].name == look.without) return false;
  }
  return true;
}

Model::Corner Blended(const Model::Node& node, std::size_t triangle, int place, const Studio::Look& look) {
  const Model::Corner& base = node.triangles[triangle].corners[place];
  Model::Corner corner = base;
  for (const Model::BlendShape& shape : node.blendShapes) {
    const auto weight = look.blendShapes.find(shape.name);
    if (weight == look.blendShapes.end()) continue;
    // Offsets are measured from the base corner, not from the sum so far, so the order of the
    // shapes doesn't matter. A shape must have the node's triangles in the same order.
    corner.position += (shape.triangles[triangle].corners[place].position - base.position) * weight->second;
    corner.normal += (shape.triangles[triangle].corners[place].normal - base.normal) * weight->second;
  }
  return corner;
}

}  // namespace

void Studio::Add(const Model& model, const Look& look) {
  std::vector<mat4> moves = model.Matrices(model.RestPose());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    // Corners are stored as they stand in the rest pose, so that pose is undone before the look's
    // matrix applies. Unless empty, `look.matrices` needs an entry for each node, in the same
    // order.
    moves[i] = look.matrices.empty() ? mat4(1) : look.matrices[i] * glm::inverse(moves[i]);
  }
  for (int index = 0; index < std::ssize(model.nodes); ++index) {
    const Model::Node& node = model.nodes[index];
    for (std::size_t t = 0; t < node.triangles.size() && Shows(model, index, look); ++t) {
      const Model::Swatch& swatch = model.swatches[node.triangles[t].swatch];
      Triangle& triangle = triangles.emplace_back(Triangle{.gloss = swatch.gloss, .glow = swatch.glow});
      for (int i = 0; i < 3; ++i) {
        const Model::Corner corner = Blended(node, t, i, look);
        // The weight is that of the second bone: at 0.25 the first one still moves the corner by
        // 75%.
        const mat4 move = node.IsSkinned()
                              ? moves[corner.bones[0]] * (1 - corner.weight) + moves[corner.bones[1]] * corner.weight
                              : moves[index];
        triangle.positions[i] = move * vec4(corner.position, 1);
        triangle.normals[i] = glm::normalize(mat3(move) * corner.normal);
        triangle.colors[i] = swatch.At(look.stage, corner.height) * node.triangles[t].brightness;
      }
    }
  }
}

std::array<vec3, 2> Studio::Bounds() const {
  if (triangles.empty()) return {vec3(0), vec3(0)};
  vec3 low(INFINITY), high(-INFINITY);
  for (const Triangle& triangle : triangles) {
    for (const vec3& position : triangle.positions) {
      low = glm::min(low, position);
      high = glm::max(high, position);
    }
  }
  return {low, high};
}

Image Studio::Take(const Shot& shot) const {
  const mat3 camera = glm::mat3_cast(EulerTurn({shot.pitch, 180 + shot.yaw, shot.roll}));
  // The sun turns with the camera, so a model is lit alike from each side. The default shot puts
  // it at pitch 15 + 22 = 37, and the limit keeps it there when the camera looks up.
  const mat3 light = glm::mat3_cast(EulerTurn({std::max(shot.pitch, 15.0f) + 22, 180 + shot.yaw + 32, 0}));
  const View view(triangles, camera, shot.size * kSamples, shot.frame);
  // Without a frame the sun sees everything, so triangles outside the picture still cast shadows
  // into it.
  const View sun(triangles, light, kShadowSize, std::nullopt);

  std::vector<vec4> samples(view.hits.size(), vec4(0));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const View::Hit& hit = view.hits[i];
    if (hit.triangle >= 0) samples[i] = vec4(Shade(triangles[hit.triangle], hit.shares, sun, -light[2], -camera[2]), 1);
  }
  if (shot.outline > 0) Outline(samples, view, static_cast<int>(shot.outline * kSamples));

  Image image(shot.size, shot.size);
  for (int y = 0; y < shot.size; ++y) {
    for (int x = 0; x < shot.size; ++x) {
      vec4 sum(0);
      for (int i = 0; i < kSamples * kSamples; ++i) {
        sum += samples[(y * kSamples + i / kSamples) * view.size + x * kSamples + i % kSamples];
      }
      // Only covered samples count for the colour, or clear ones would darken the edges. Their
      // share becomes the alpha: 3 of 9 give 85.
      const vec3 color = sum.a > 0 ? vec3(sum) / sum.a : kOutline;
      image.At(x, y) = vec4(color, sum.a / (kSamples * kSamples)) * 255.0f + 0.5f;
    }
  }
  return image;
}

}  // namespace Pelmar::Bake
