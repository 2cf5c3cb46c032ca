/*
 * Evaluates a model: node transforms become matrices, and swatches become the pixels of a palette
 * image. RestPose gives a pose, which Matrices chains from parent to child. PaletteImage draws a
 * swatch as one cell, and PaletteUv finds the point in that cell for a height, so both must agree
 * on the cell size and on the top being row 0.
 */
#include "bake/models/Model.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "bake/core/Step.h"

namespace Pelmar::Bake {
namespace {

/// The side of a swatch, in pixels.
constexpr int kCell = 16;

}  // namespace

glm::vec3 Model::Swatch::At(int stage, float height) const {
  // `stages` must not be empty, or size() - 1 wraps around.
  const auto& [bottom, top] = stages[std::min<std::size_t>(stage, stages.size() - 1)];
  return glm::mix(bottom, top, height);
}

glm::mat4 Model::Transform::Matrix() const {
  return glm::scale(glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation), scale);
}

int Model::NodeIndex(std::string_view nodeName) const {
  const auto found = std::ranges::find(nodes, nodeName, &Node::name);
  if (found == nodes.end()) throw Error(fmt::format("{} has no node \"{}\"", name, nodeName));
  return static_cast<int>(found - nodes.begin());
}

Model::Pose Model::RestPose() const {
  Pose pose;
  for (const Node& node : nodes) pose.push_back(node.rest);
  return pose;
}

std::vector<glm::mat4> Model::Matrices(const Pose& pose) const {
  std::vector<glm::mat4> matrices;
  matrices.reserve(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // The parent's matrix is already in the list, because parents come first. `pose` needs an
    // entry for each node.
    matrices.push_back(nodes[i].parent < 0 ? pose[i].Matrix() : matrices[nodes[i].parent] * pose[i].Matrix());
  }
  return matrices;
}

Image Model::PaletteImage(int palette, int stage) const {
  Image image(kPaletteColumns * kCell, kCell, Image::Pixel(255));
  for (const Swatch& swatch : swatches) {
    if (swatch.palette != palette) continue;
    for (int y = 0; y < kCell; ++y) {
      // Row 0 has height 1 and row 15 has height 0.
      const glm::vec3 color = swatch.At(stage, 1 - static_cast<float>(y) / (kCell - 1));
      std::fill_n(&image.At(swatch.column * kCell, y), kCell, Image::Pixel(color * 255.0f + 0.5f, 255));
    }
  }
  return image;
}

glm::vec2 Model::PaletteUv(const Swatch& swatch, float height) {
  // Points at pixel centres: column 3 gives u = 3.5 / 32, height 1 gives v = 0.5 / 16 and height 0
  // gives v = 15.5 / 16.
  return {(static_cast<float>(swatch.column) + 0.5f) / kPaletteColumns, (0.5f + (1 - height) * (kCell - 1)) / kCell};
}

}  // namespace Pelmar::Bake
