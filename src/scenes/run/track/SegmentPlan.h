// A baked segment file, read: every prop in its place, with its models loaded.
#pragma once

#include "engine/render/Model.h"
#include "game/framework/Constants.h"
#include "game/framework/GameTypes.h"

namespace Pelmar::Scenes {

/// A box if it has a size, else an upright capsule or, without a height, a ball around the origin.
struct PropShape {
  Vec3 size{0};
  float radius = 0;
  float height = 0;
  /// Of its foot.
  Vec3 at{0};
};

struct PropLook {
  ModelPtr model;
  std::vector<PropShape> shapes;
};

/// One prop. docs/segments.md explains the fields.
struct Placement {
  /// Its shape never moves and its model can be merged with others.
  bool IsStill() const;

  std::string name;
  std::string behaviour;
  /// Empty for a prop that can't be seen. Few behaviours use more than the first.
  std::vector<PropLook> looks;
  Vec3 at{0};
  float turn = 0;
  Vec3 scale{1};
  std::string tag;
  std::string crashSound;
  std::string sound;
  std::string particles;
  bool tall = false;
  float chance = 1;
  /// The least tier that shows it.
  EyeCandy decor = EyeCandy::None;
  std::string boss;
  int pool = -1;
  /// How far before it the rider sets it off.
  float trigger = 0;
  bool appears = false;
  /// From `at`, as `PathTriggerScript` takes it.
  std::vector<Vec3> path;
  float seconds = 0;
};

struct SegmentPlan {
  /// A mesh that all copies of the segment share.
  struct Batch {
    MeshPtr mesh;
    Material material;
    EyeCandy decor = EyeCandy::None;
  };

  /// Throws AssetError.
  static SegmentPlan Read(AssetSource& source, const std::string& name);

  std::string name;
  Constants::SegmentSidesConnection sides = Constants::SegmentSidesConnection::Low;
  bool river = false;
  std::vector<std::string> next;
  std::optional<std::pair<int, int>> limits;
  ModelPtr ground;
  ModelPtr forest;
  ModelPtr trim;
  ModelPtr fullTrim;
  /// From the top of the slope down.
  std::vector<Placement> placements;
  /// The models of the still props.
  std::vector<Batch> batches;
};

}  // namespace Pelmar::Scenes
