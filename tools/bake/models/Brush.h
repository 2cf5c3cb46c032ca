#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "bake/models/Model.h"
#include "bake/models/Shapes.h"

namespace Pelmar::Bake {

/// All that a shape inherits from the blocks around it, and the work of turning its faces into a model's triangles.
struct Brush {
  /// A named ball that other shapes can be wrapped onto.
  struct Surface {
    std::string name;
    Superellipsoid ball;
    glm::mat4 fromModel{1};
  };

  /// A `warp` or a `wrap`, which works in the space of the statement that has it.
  struct Deformer {
    glm::mat4 toModel{1};
    glm::mat4 fromModel{1};
    const Scope* scope = nullptr;
    std::string warp;
    std::vector<Surface> surfaces;
  };

  /// Takes over the settings that the statement has.
  void Read(const Settings& settings, const std::vector<Surface>& surfaces);
  /// Adds a shape to the current node.
  void Paint(std::vector<Face> faces, const Settings& settings, Model& model) const;
  /// In a mirrored block "Arm_R" means "Arm_L".
  std::string Sided(std::string name) const;

  glm::mat4 toModel{1};
  int node = 0;
  bool mirrored = false;
  std::vector<std::string> colors;
  std::vector<std::string> bones;
  std::vector<Deformer> deformers;
  float detail = 1;
  /// Faces that meet at more degrees than this keep a sharp edge.
  float crease = 70;
  float jitter = 0;
  float vary = 0;
  /// Faces whose normal rises above this get the colour "snow".
  float snow = 2;
  bool twoSided = false;
};

}  // namespace Pelmar::Bake
