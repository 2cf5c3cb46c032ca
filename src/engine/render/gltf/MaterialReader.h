#pragma once

#include "engine/render/Material.h"
#include "engine/render/gltf/AccessorReader.h"

namespace Pelmar::Engine::Gltf {

/// glTF's colours are linear; ours are as the screen shows them.
Color ScreenColor(Vec4 linear);

/// A file's material. What can is baked into the vertices, so that parts which differ in no more are drawn as one.
struct Surface {
  Material material;
  /// Linear.
  Vec4 color{1};
  float gloss = 0;
  float glow = 0;
};

std::vector<Surface> ReadSurfaces(const tinygltf::Model& file);

}  // namespace Pelmar::Engine::Gltf
