/*
 * Builds one square of the practice slope: a solid floor, a trigger tagged as a new segment, and a
 * scatter of trees and snowmen. The tile must stand in its place before it is built, since
 * AddObstacles reads its position to keep the start free. Each obstacle is a trigger of its own
 * that answers the player's first touch.
 */
#include "engine/assets/AssetSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Model.h"
#include "game/extras/tutorial/TutorialTiles.h"
#include "game/extras/tutorial/UserControllerThirdPersonModifiedScriptTutorial.h"
#include "game/run/Layers.h"
#include "scenes/extras/TutorialParts.h"
#include "scenes/run/track/TrackEffects.h"

namespace Pelmar::Scenes {
namespace {

constexpr float kSize = TutorialTiles::kSize;
constexpr int kCellsAcross = 8;
/// Round the start, so that nobody is hit before the screen has faded in.
constexpr float kClearing = 30;

void AddModel(GameObject& object, const std::string& name) {
  AssetSource::Builtin().Load<Model>("models/track/" + name + ".glb")->Instantiate(object);
}

/// Up and to the side, out of the way of the rider and the camera.
void Toss(Rigidbody& body, const GameObject& rider) {
  const float side = rider.InverseTransformPoint(body.Object().Position()).x < 0 ? -1 : 1;
  body.SetVelocity(rider.TransformDirection({side * 6, 8, 19}));
  body.SetAngularVelocity(rider.TransformDirection({5, 2, -side * 4}));
}

void AddObstacle(GameObject& tile, const std::string& model, Vec3 place, float scale) {
  GameObject& object = tile.AddChild(model);
  object.tag = Tags::kSnowman;
  object.layer = Layers::kDefault;
  object.SetLocalPosition(place);
  object.SetLocalEulerAngles({0, Random::Range(150.f, 210.f), 0});
  object.SetLocalScale(scale);
  AddModel(object, model);
  auto& body = object.Add<Rigidbody>();
  body.isKinematic = true;
  body.mass = 0.2f;
  body.gravityScale = 2;
  auto& shape = object.Add<CapsuleCollider>();
  shape.isTrigger = true;
  shape.radius = 0.7f;
  shape.height = 2.5f;
  shape.center = {0, 1.25f, 0};
  // The filter comes before First(), so that another collider passing through does not use up the
  // one reaction an obstacle has.
  shape.TriggerEntered()
      .Where([](const Ref<Collider>& other) { return other->Object().tag == Tags::kPlayer; })
      .First()
      .Subscribe(object.UntilDestroyed(), [&tile, &body](const Ref<Collider>& rider) {
        Toss(body, rider->Object());
        PlaySound("SnowPuff");
        // The puff hangs on the tile, not on the obstacle, so it does not move or scale with it.
        tile.Build([&](GameObject& puff) {
          puff.SetPosition(body.Object().Position() + kUp);
          AddEffect(puff, "powder");
        });
      });
}

void AddObstacles(GameObject& tile) {
  constexpr float kCell = kSize / kCellsAcross;
  for (int row = 0; row < kCellsAcross; ++row) {
    for (int column = 0; column < kCellsAcross; ++column) {
      // One candidate for each of the 64 cells, kept within the middle 70% of its cell. Neighbours
      // in a row are thus at least 0.3 of a cell apart.
      const float x = (column + Random::Range(0.15f, 0.85f)) * kCell - kSize / 2;
      const float z = (row + Random::Range(0.15f, 0.85f)) * kCell - kSize / 2;
      const Vec3 place{x, 0, z};
      // The place is relative to the tile, so the tile's own position is added to measure from the
      // origin of its parent.
      if (glm::length(tile.LocalPosition() + place) < kClearing) continue;
      const bool tree = Random::Value() < 0.35f;
      AddObstacle(tile, tree ? "practice_tree" : "practice_snowman", place, Random::Range(0.8f, 1.05f));
    }
  }
}

}  // namespace

void BuildPracticeTile(GameObject& root) {
  root.name = "Tile";
  root.tag = UserControllerThirdPersonModifiedScriptTutorial::kNewSegmentTag;
  root.layer = Layers::kGate;
  auto& trigger = root.Add<BoxCollider>();
  trigger.isTrigger = true;
  // The trigger leaves the first kReachedAfter of the tile free and ends at its far edge: along z
  // it runs from kReachedAfter - kSize / 2 to kSize / 2.
  trigger.size = {kSize, 20, kSize - TutorialTiles::kReachedAfter};
  trigger.center = {0, 10, TutorialTiles::kReachedAfter / 2};

  GameObject& floor = root.AddChild("Floor");
  floor.layer = Layers::kDefault;
  AddModel(floor, "practice_tile");
  auto& ground = floor.Add<BoxCollider>();
  ground.size = {kSize, 4, kSize};
  ground.center = {0, -2, 0};
  AddObstacles(root);
}

}  // namespace Pelmar::Scenes
