/*
 * Changes one pose of a clip, either by offsets to a node or by bending a chain of two nodes until
 * its end reaches a target. Both entry points find nodes by their sided names and mirror their
 * input for a mirrored brush. Rotations are stored relative to the parent, so goals in the model's
 * space are converted first.
 */
#include "bake/models/Posing.h"

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

#include "bake/core/Step.h"

namespace Pelmar::Bake {
namespace {
using glm::quat, glm::vec3, glm::vec4;

vec3 Sided(const Brush& brush, vec3 vector) { return {brush.mirrored ? -vector.x : vector.x, vector.y, vector.z}; }

// Mirroring x keeps a turn about x and reverses turns about y and z: 30 degrees about y becomes
// -30.
quat Sided(const Brush& brush, quat turn) { return brush.mirrored ? quat(turn.w, turn.x, -turn.y, -turn.z) : turn; }

quat TurnInModel(const Model& model, const Model::Pose& pose, int node) {
  return node < 0 ? quat(1, 0, 0, 0) : TurnInModel(model, pose, model.nodes[node].parent) * pose[node].rotation;
}

/// Turns `node` the shortest way that points it, through its child, at the target.
void Aim(const Model& model, Model::Pose& pose, int node, int child, vec3 target) {
  // `node` must not be the root, as its parent's matrix is needed.
  const glm::mat4 toParent = glm::inverse(model.Matrices(pose)[model.nodes[node].parent]);
  const vec3 wanted = glm::normalize(vec3(toParent * vec4(target, 1)) - pose[node].position);
  pose[node].rotation =
      glm::rotation(glm::normalize(pose[node].rotation * pose[child].position), wanted) * pose[node].rotation;
}

}  // namespace

// Adds to what the pose already holds, so several statements for one node build up, starting from
// rest.
void ApplyPose(const Model& model, const Settings& settings, const Brush& brush, Model::Pose& pose) {
  Model::Transform& transform = pose[model.NodeIndex(brush.Sided(settings.Name()))];
  transform.position += Sided(brush, settings.Vector("at", vec3(0)));
  transform.rotation *= Sided(brush, settings.Turn());
  transform.scale *= settings.Vector("scale", vec3(1));
}

void ApplyReach(const Model& model, const Settings& settings, const Brush& brush, Model::Pose& pose) {
  const int end = model.NodeIndex(brush.Sided(settings.Name()));
  const int middle = model.nodes[end].parent;
  const int start = middle > 0 ? model.nodes[middle].parent : 0;
  // Also catches the root and its children, which lack two nodes above them.
  if (start == 0) throw Error("reach needs a node at the end of two others");
  const int frame = model.NodeIndex(settings.Text("in", model.nodes[0].name));

  const std::vector<glm::mat4> matrices = model.Matrices(pose);
  const vec3 target = matrices[frame] * vec4(Sided(brush, settings.Vector("to", vec3(0))), 1);
  // The w of 0 makes this a direction, which the frame's position does not shift.
  const vec3 bend = matrices[frame] * vec4(Sided(brush, settings.Vector("bend", {0, 0, 1})), 0);
  const vec3 origin = matrices[start][3], joint = matrices[middle][3];
  const float upper = glm::distance(origin, joint), lower = glm::distance(joint, vec3(matrices[end][3]));
  // A target out of reach leaves the limb straight; the lower bound prevents a division by zero.
  const float distance = std::clamp(glm::distance(origin, target), 1e-3f, upper + lower);
  const vec3 along = glm::normalize(target - origin);
  // The law of cosines places the joint: lengths 3 and 4 at distance 5 give 1.8 ahead and 2.4
  // aside.
  const float ahead = (upper * upper - lower * lower + distance * distance) / (2 * distance);
  const float aside = std::sqrt(std::max(upper * upper - ahead * ahead, 0.0f));
  Aim(model, pose, start, middle,
      origin + along * ahead + glm::normalize(bend - along * glm::dot(bend, along)) * aside);
  // Must come second, because turning the start moves the middle, and Aim works from the current
  // pose.
  Aim(model, pose, middle, end, target);
  if (settings.Raw("turn")) {
    // Removes the middle's new rotation, so the end faces as the frame does, plus the turn.
    // Without `turn` the end follows the limb.
    pose[end].rotation = glm::inverse(TurnInModel(model, pose, middle)) * TurnInModel(model, pose, frame) *
                         Sided(brush, settings.Turn());
  }
}

}  // namespace Pelmar::Bake
