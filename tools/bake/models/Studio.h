#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/Image.h"
#include "bake/models/Model.h"

namespace Pelmar::Bake {

/// Takes pictures of models without a GPU: a warm sun with shadows and a blue sky, on a clear background.
class Studio {
 public:
  struct Look {
    int stage = 0;
    /// From the model's nodes to the studio; empty for the rest pose at the origin.
    std::vector<glm::mat4> matrices;
    /// Weights from 0 to 1, by name.
    std::map<std::string, float> blendShapes;
    /// The only node to show, even if it is hidden.
    std::string only;
    /// A node that is left out with all below it.
    std::string without;
  };

  struct Shot {
    int size = 256;
    /// Degrees. At yaw 0 the camera faces the model's front (+z); a positive pitch looks down.
    float yaw = 30;
    float pitch = 15;
    float roll = 0;
    /// The centre and radius of what is shown; without it, everything is.
    std::optional<glm::vec4> frame;
    /// The width of a dark line around the picture's subject, in pixels.
    float outline = 0;
  };

  void Add(const Model& model, const Look& look);
  Image Take(const Shot& shot) const;
  int TriangleCount() const { return static_cast<int>(triangles.size()); }
  /// The lowest and the highest corner of a box around everything.
  std::array<glm::vec3, 2> Bounds() const;

  struct Triangle {
    std::array<glm::vec3, 3> positions, normals, colors;
    float gloss = 0;
    float glow = 0;
  };

 private:
  std::vector<Triangle> triangles;
};

}  // namespace Pelmar::Bake
