#pragma once

#include "engine/render/Model.h"
#include "engine/render/gltf/MaterialReader.h"

namespace Pelmar::Engine::Gltf {

/// Gives `node` the mesh, materials, bones and blend shapes of `source`.
void ReadMesh(const tinygltf::Model& file, const tinygltf::Node& source, const std::vector<Surface>& surfaces,
              Model::Node& node);

}  // namespace Pelmar::Engine::Gltf
