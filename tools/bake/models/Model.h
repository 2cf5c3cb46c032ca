#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Image.h"
#include "base/Json.h"

namespace Pelmar::Bake {

/// What a model source builds, in the game's space: x right, y up, z forward.
struct Model {
  /// A named colour: sRGB from 0 to 1, shading from the bottom of a shape to its top.
  struct Swatch {
    /// A stage beyond the last is the last.
    glm::vec3 At(int stage, float height) const;

    std::string name;
    std::vector<std::array<glm::vec3, 2>> stages;
    float gloss = 0;
    float glow = 0;
    /// Which palette texture holds it, and in which column; -1 for a vertex colour.
    int palette = -1;
    int column = 0;
  };

  struct Corner {
    /// In the model's space, at rest.
    glm::vec3 position{0};
    glm::vec3 normal{0};
    /// 0 at the bottom of its shape, 1 at the top.
    float height = 0;
    /// Nodes; -1 in a mesh that is not skinned.
    std::array<int, 2> bones{-1, -1};
    /// The share of the second bone.
    float weight = 0;
  };

  struct Triangle {
    std::array<Corner, 3> corners;
    int swatch = 0;
    float brightness = 1;
  };

  struct BlendShape {
    std::string name;
    /// The node's triangles at full weight.
    std::vector<Triangle> triangles;
  };

  struct Transform {
    glm::mat4 Matrix() const;

    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
  };
  /// The local transform of each node.
  using Pose = std::vector<Transform>;

  struct Node {
    bool IsSkinned() const { return !triangles.empty() && triangles[0].corners[0].bones[0] >= 0; }

    std::string name;
    /// Parents come before their children; the first node is the root.
    int parent = -1;
    Transform rest;
    bool hidden = false;
    std::vector<Triangle> triangles;
    std::vector<BlendShape> blendShapes;
  };

  struct Clip {
    std::string name;
    /// Seconds.
    float length = 1;
    /// Evenly spaced, the first at 0 and the last at `length`.
    std::vector<Pose> poses;
  };

  static constexpr int kPaletteColumns = 32;

  /// Throws Error when there is none.
  int NodeIndex(std::string_view nodeName) const;
  Pose RestPose() const;
  /// From each node's space to the model's.
  std::vector<glm::mat4> Matrices(const Pose& pose) const;
  Image PaletteImage(int palette, int stage) const;
  /// Where a swatch lies in its palette's image.
  static glm::vec2 PaletteUv(const Swatch& swatch, float height);

  std::string name;
  /// Empty for a model that is built into the game.
  std::string bundle;
  std::vector<Node> nodes;
  std::vector<Swatch> swatches;
  std::vector<std::string> palettes;
  std::vector<Clip> clips;
  /// The `info` statements: an array of objects under each of their names.
  Json info;
};

}  // namespace Pelmar::Bake
