#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/models/Model.h"
#include "bake/models/Studio.h"

namespace Pelmar::Bake {

/// A kind of thing that the player can own. Its models are named after their short codes.
struct ItemKind {
  std::string_view prefix;
  /// Below models/.
  std::string_view folder;
  /// Its list in the catalogue.
  std::string_view list;
  std::string_view portraitGroup;
  /// Holds the second and third stages; without one they are built in.
  std::string_view stageBundle;
  /// Only for clothing: the slot, and the rider's node that it hangs on.
  std::string_view slot;
  std::string_view anchor;
};

constexpr int kStages = 3;

/// Null for a model that is no item, such as a preview.
const ItemKind* KindOf(const Model& model);

/// The sources of all riders and items.
std::vector<std::filesystem::path> WardrobeSources(const std::filesystem::path& content);

/// Where a piece of clothing sits on a rider, below its anchor.
struct Fit {
  Fit(const Model& rider, const Model& clothing);

  glm::mat4 Matrix() const;

  glm::vec3 position{0};
  /// Degrees.
  glm::vec3 angles{0};
  glm::vec3 scale{1};
};

/// A rider as the game would show it.
struct Outfit {
  void AddTo(Studio& studio) const;

  const Model* rider = nullptr;
  /// Clothing, gear and gloves.
  std::vector<const Model*> items;
  std::string clip = "idle";
  /// From 0 to 1.
  float time = 0;
  int stage = 0;
  std::map<std::string, float> face;
};

/// The shop's picture of a rider, or of the model that shows an item.
Image Portrait(const Model& model, int stage, int size);

/// The model on the shop's turntable: "CODE_preview" where there is one.
const Model& PreviewOf(const Model& item, const std::vector<Model>& models);

}  // namespace Pelmar::Bake
