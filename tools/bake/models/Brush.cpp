/*
 * Turns the faces of a shape into triangles of a model's node. Read folds the settings of one
 * statement into those held so far, and Paint applies the sum to a shape. Paint goes over the
 * faces twice: first it places the corners, merges those that coincide and collects the normals
 * around each, then it picks colours, smooths normals and binds bones. The second pass needs the
 * first to be complete, since a corner's normal depends on all faces around it.
 */
#include "bake/models/Brush.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/core/Step.h"

namespace Pelmar::Bake {
namespace {
using glm::vec3, glm::vec4;

/// How far on either side of a joint the skin follows both bones.
constexpr float kJointBlend = 0.06f;

/// The z at which a ray from the front meets the surfaces, or comes closest to them.
float DepthOf(const Brush::Deformer& wrap, glm::vec2 place) {
  // The least level of all the balls at this depth; 1 or less is taken as touching or inside.
  const auto level = [&](float z) {
    const vec4 point = wrap.toModel * vec4(place, z, 1);
    float lowest = INFINITY;
    for (const auto& surface : wrap.surfaces) lowest = std::min(lowest, surface.ball.Level(surface.fromModel * point));
    return lowest;
  };
  float reach = 0;
  for (const auto& surface : wrap.surfaces) {
    const glm::mat4 toWrap = wrap.fromModel * glm::inverse(surface.fromModel);
    // Adds the centre's distance along z to the length of the ball's radii taken as one vector. A
    // ball at z 1 with radii 1, 2 and 2, not turned or scaled, gives 1 + 3 = 4, so the search
    // below goes from 4 to -4 in steps of 0.125.
    reach = std::max(reach, std::abs(toWrap[3].z) + glm::length(glm::mat3(toWrap) * surface.ball.radius));
  }
  constexpr int kSteps = 64, kHalvings = 16;
  const float step = 2 * reach / kSteps;
  float closest = reach, lowest = INFINITY;
  // Walks from the front to the back and stops at the first place inside a ball. If there is none,
  // the place with the lowest level remains.
  for (int i = 0; i <= kSteps && lowest > 1; ++i) {
    const float z = reach - step * static_cast<float>(i);
    if (const float here = level(z); here < lowest) std::tie(closest, lowest) = std::pair(z, here);
  }
  // The surface lies within one step in front of the place found, so ever smaller moves forward
  // are kept while they stay inside. After a miss this is skipped.
  for (int i = 1; i <= kHalvings && lowest <= 1; ++i) {
    if (const float z = closest + std::ldexp(step, -i); level(z) <= 1) closest = z;
  }
  return closest;
}

void SetPoint(Scope& scope, vec3 point) {
  scope.Set("x", point.x);
  scope.Set("y", point.y);
  scope.Set("z", point.z);
}

// Moves the point into the statement's space, changes it there and moves it back. A wrap adds the
// surface's depth to z, so the point's own z becomes its height above the surface; a warp replaces
// all three coordinates.
vec3 Deform(const Brush::Deformer& deformer, vec3 point) {
  point = deformer.fromModel * vec4(point, 1);
  if (deformer.warp.empty()) {
    point.z += DepthOf(deformer, point);
  } else {
    Scope scope(deformer.scope);
    SetPoint(scope, point);
    const std::vector<float> moved = scope.Numbers(deformer.warp);
    if (moved.size() != 3) throw Error("warp needs three formulas");
    point = {moved[0], moved[1], moved[2]};
  }
  return deformer.toModel * vec4(point, 1);
}

int SwatchIndex(const Model& model, const std::string& name) {
  // Searches from the end, so a later swatch hides an earlier one of the same name.
  for (int i = static_cast<int>(model.swatches.size()) - 1; i >= 0; --i) {
    if (model.swatches[i].name == name) return i;
  }
  throw Error(fmt::format("there is no color \"{}\"", name));
}

/// Hands the corner on from bone to bone of a chain as it passes each joint.
void Skin(Model::Corner& corner, const std::vector<int>& chain, const std::vector<glm::mat4>& rest) {
  corner.bones = {chain[0], chain[0]};
  for (std::size_t i = 1; i < chain.size(); ++i) {
    const vec3 joint = rest[chain[i]][3];
    // The distance past the joint along the bone that leads to it. Neighbours in the chain must
    // lie apart, or that bone has no direction.
    const float beyond = glm::dot(corner.position - joint, glm::normalize(joint - vec3(rest[chain[i - 1]][3])));
    if (beyond <= -kJointBlend) return;
    corner.bones = {chain[i - 1], chain[i]};
    // The share of the second bone: 0.5 at the joint, about 0.84 at 0.03 beyond it, and 1 from
    // 0.06 on.
    corner.weight = glm::smoothstep(-kJointBlend, kJointBlend, beyond);
  }
}

/// The corners of a shape that lie in one place, and the faces around it.
struct Weld {
  vec3 position{0};
  std::vector<std::pair<vec3, float>> normalsAndAngles;
};

// A face or edge without size has no direction; pointing up instead keeps NaN out of the normals.
vec3 Unit(vec3 vector) { return glm::length(vector) > 1e-12f ? glm::normalize(vector) : vec3(0, 1, 0); }

// Weighs each face by its angle at the corner, so that a flat side counts the same however it is
// cut into triangles. With a crease of 70 degrees the sides of a box, at 90, stay sharp.
vec3 SmoothNormal(const Weld& weld, vec3 faceNormal, float crease) {
  const float least = std::cos(glm::radians(crease));
  vec3 sum(0);
  for (const auto& [normal, angle] : weld.normalsAndAngles) {
    if (glm::dot(normal, faceNormal) > least) sum += normal * angle;
  }
  return Unit(sum);
}

}  // namespace

std::string Brush::Sided(std::string name) const {
  if (mirrored && (name.ends_with("_R") || name.ends_with("_L"))) name.back() = name.back() == 'R' ? 'L' : 'R';
  return name;
}

void Brush::Read(const Settings& settings, const std::vector<Surface>& surfaces) {
  // Comes first, because the deformers below keep this matrix as their space.
  toModel *= settings.Placement();
  if (settings.Raw("color")) colors = settings.Names("color");
  if (settings.Raw("bone")) bones = settings.Names("bone");
  detail *= settings.Number("detail", 1);
  crease = settings.Number("crease", crease);
  jitter = settings.Number("jitter", jitter);
  vary = settings.Number("vary", vary);
  snow = settings.Number("snow", snow);
  twoSided = settings.Number("twoSided", twoSided ? 1 : 0) != 0;

  Deformer wrap{toModel, glm::inverse(toModel)};
  for (const std::string& name : settings.Names("wrap")) {
    const std::size_t before = wrap.surfaces.size();
    std::ranges::copy_if(surfaces, std::back_inserter(wrap.surfaces), [&](auto& ball) { return ball.name == name; });
    if (wrap.surfaces.size() == before) throw Error(fmt::format("no ball is named \"{}\"", name));
  }
  // Deformers run from front to back. Inserting at the front makes inner statements act before
  // outer ones, and a statement's warp, inserted after its wrap, act before that.
  if (!wrap.surfaces.empty()) deformers.insert(deformers.begin(), wrap);
  if (settings.Raw("warp")) {
    // The scope is kept by pointer, so it must live as long as a brush with this deformer may
    // paint.
    deformers.insert(deformers.begin(), {toModel, wrap.fromModel, &settings.scope, settings.Text("warp")});
  }
}

void Brush::Paint(std::vector<Face> faces, const Settings& settings, Model& model) const {
  if (colors.empty()) throw Error("the shape has no color");
  const auto salt = static_cast<std::uint32_t>(settings.scope.Random() * 1e6f);
  const std::string* pick = settings.Raw("pick");
  const std::vector<glm::mat4> rest = model.Matrices(model.RestPose());
  std::vector<int> chain;
  chain.reserve(bones.size());
  for (const std::string& bone : bones) chain.push_back(model.NodeIndex(Sided(bone)));

  std::map<std::array<long, 3>, Weld> welds;
  const auto weldAt = [&](vec3 point) -> Weld& {
    // Points that agree to about 0.00001 become one. The offset moves the rounding edge away from
    // even values: 0.000005 scales to 0.5, which noise could tip either way, but 0.637 becomes 1
    // regardless.
    const auto key = [&](int axis) { return std::lround(point[axis] * 1e5f + 0.137f); };
    const auto [entry, isNew] = welds.try_emplace({key(0), key(1), key(2)});
    Weld& weld = entry->second;
    if (!isNew) return weld;
    const vec3 shake(Scatter(point, salt), Scatter(point, salt + 1), Scatter(point, salt + 2));
    // Jitter depends on the point and not on the face, and it is applied once for each weld, so
    // faces that share a corner stay joined.
    weld.position = toModel * vec4(point + shake * jitter, 1);
    for (const Deformer& deformer : deformers) weld.position = Deform(deformer, weld.position);
    if (!std::isfinite(glm::length(weld.position))) throw Error("the shape has a point that is no number");
    return weld;
  };

  std::vector<vec3> normals;
  float bottom = INFINITY, top = -INFINITY;
  for (Face& face : faces) {
    // A mirroring placement turns faces inside out; swapping two corners turns them back. The face
    // itself is changed, so the second pass sees the new order too.
    if (glm::determinant(toModel) < 0) std::swap(face.points[1], face.points[2]);
    // Pointers into a map stay valid while further welds are added.
    Weld* at[] = {&weldAt(face.points[0]), &weldAt(face.points[1]), &weldAt(face.points[2])};
    normals.push_back(Unit(glm::cross(at[1]->position - at[0]->position, at[2]->position - at[0]->position)));
    for (int i = 0; i < 3; ++i) {
      const vec3 here = at[i]->position;
      const float cosine = glm::dot(Unit(at[(i + 1) % 3]->position - here), Unit(at[(i + 2) % 3]->position - here));
      // Rounding can push the cosine just past 1, for which acos gives NaN.
      at[i]->normalsAndAngles.emplace_back(normals.back(), std::acos(std::clamp(cosine, -1.0f, 1.0f)));
      bottom = std::min(bottom, face.points[i].y);
      top = std::max(top, face.points[i].y);
    }
  }

  std::vector<Model::Triangle>& triangles = model.nodes[node].triangles;
  // The node's first shape decides; while the node is empty, either will do.
  if (!triangles.empty() && model.nodes[node].IsSkinned() == chain.empty()) {
    throw Error("either all shapes of a node have a bone, or none");
  }
  for (std::size_t f = 0; f < faces.size(); ++f) {
    const Face& face = faces[f];
    auto choice = static_cast<float>(face.row);
    if (pick) {
      Scope scope(&settings.scope);
      SetPoint(scope, face.middle);
      scope.Set("row", choice);
      scope.Set("column", static_cast<float>(face.column));
      choice = scope.Number(*pick);
    }
    // Wraps around in both directions: with three colours, 7.5 picks index 1 and -1 picks index 2.
    const auto index = static_cast<std::size_t>(glm::mod(std::floor(choice), static_cast<float>(colors.size())));
    // Leaves a hole, but the face has already counted for its neighbours' normals and for the
    // height of the shape.
    if (colors[index] == "none") continue;
    // Tests the flat normal of the face. No unit normal rises above the default of 2, so snow is
    // off until it is set.
    Model::Triangle triangle{.swatch = SwatchIndex(model, normals[f].y > snow ? "snow" : colors[index]),
                             .brightness = 1 - vary * std::abs(Scatter(face.middle + face.points[1], salt))};
    for (int i = 0; i < 3; ++i) {
      const Weld& weld = weldAt(face.points[i]);
      // The height runs from 0 to 1 over the shape's own y, before placement and deformers; a
      // shape without height gets 1.
      triangle.corners[i] = {.position = weld.position,
                             .normal = crease > 0 ? SmoothNormal(weld, normals[f], crease) : normals[f],
                             .height = top > bottom ? (face.points[i].y - bottom) / (top - bottom) : 1};
      if (!chain.empty()) Skin(triangle.corners[i], chain, rest);
    }
    triangles.push_back(triangle);
    // The back is the same triangle with its winding and normals reversed.
    if (!twoSided) continue;
    std::swap(triangle.corners[1], triangle.corners[2]);
    for (Model::Corner& corner : triangle.corners) corner.normal *= -1;
    triangles.push_back(triangle);
  }
}

}  // namespace Pelmar::Bake
