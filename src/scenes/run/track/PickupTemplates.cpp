/*
 * Turns the name of a pickup into a template whose stored function equips an object as that
 * pickup: a collider first, then the behaviour component, then the layer, model, sound and burst
 * that a Look holds. Making a template loads nothing; the model is loaded when the stored function
 * runs.
 */
#include "scenes/run/track/PickupTemplates.h"

#include <stdexcept>

#include "engine/assets/AssetSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/run/Layers.h"
#include "game/run/pickups/Pickups.h"
#include "scenes/run/track/TrackEffects.h"

namespace Pelmar::Scenes {
namespace {

/// Wider than the pickup looks: a near miss should count.
constexpr float kReach = 0.9f;
/// Neighbours in a line are turned apart, so that the spin runs along it.
constexpr float kTwistPerUnit = 12;

// Holds bare pointers, which stay valid inside the stored functions because each Look is filled
// from string literals.
struct Look {
  const char* model;
  const char* sound;
  const char* burst;
};

void Dress(Collectable& pickup, const Look& look) {
  GameObject& root = pickup.Object();
  root.layer = Layers::kPickup;
  // The position is read once, so the object has to be in its spot before it is built. Two pickups
  // 5 units apart along z start 60 degrees apart.
  root.SetLocalEulerAngles({0, root.Position().z * kTwistPerUnit, 0});
  // Relies on Make having added the box or the sphere before it calls this.
  root.Get<Collider>()->isTrigger = true;
  const auto model = AssetSource::Builtin().Load<Model>(std::string("models/track/") + look.model + ".glb");
  // Only the first node with a mesh is shown, so the whole look of a pickup has to be in that one
  // node.
  const auto node = std::ranges::find_if(model->nodes, [](const Model::Node& each) { return each.mesh != nullptr; });
  root.Add<MeshRenderer>(node->mesh).materials = node->materials;

  pickup.Rotate = true;
  pickup.PickupSound = look.sound;
  pickup.DeathParticle = {[burst = look.burst](GameObject& effect) { AddEffect(effect, burst); }};
}

template <class Kind>
CollectableTemplatePtr Make(const std::string& name, Look look) {
  const auto build = [name, look](GameObject& root) -> Collectable& {
    root.name = name;
    // A coin gets a box 1.44 wide (1.6 x 0.9), the others a ball 1.8 across.
    if constexpr (std::is_same_v<Kind, Coin>) {
      root.Add<BoxCollider>().size = Vec3(1.6f * kReach);
    } else {
      root.Add<SphereCollider>().radius = kReach;
    }
    Kind& pickup = root.Add<Kind>();
    if constexpr (std::is_same_v<Kind, BossProjectileAmmo>) pickup.projectilePathDuration = 1;
    Dress(pickup, look);
    return pickup;
  };
  return std::make_shared<CollectableTemplate>(CollectableTemplate{name, typeid(Kind), build});
}

}  // namespace

CollectableTemplatePtr PickupTemplate(const std::string& name) {
  if (name == "Coin") return Make<Coin>(name, {"coin", "Coin", "gold"});
  if (name == "CakeQuarter") return Make<Cake>(name, {"cake", "Cake", "sparks"});
  if (name == "Marshmellow") return Make<Marshmallow>(name, {"marshmallow", "Marshmallow", "sweets"});
  if (name == kAmmoName) return Make<BossProjectileAmmo>(name, {"ammo", "Ammo", "sparks"});
  throw std::invalid_argument("no pickup is called \"" + name + "\"");
}

}  // namespace Pelmar::Scenes
