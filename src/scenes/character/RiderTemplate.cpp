/*
 * Assembles riders and spectators from a loaded model. BuildRider puts a CharacterSetupScript on
 * the root and the model under an inactive controller object, then runs steps that each fill in
 * more of the setup's references. Their order matters: AddBody creates the puppet and rigidbody
 * that AddRagdoll and AddEffects use, and AddRecordingHooks needs the trail from AddEffects. Bones
 * and slots are found by name, so a model without a required one stops the build with an
 * exception.
 */
#include "scenes/character/RiderTemplate.h"

#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/puppet/PuppetBalance.h"
#include "engine/physics/puppet/PuppetRig.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/character/BlendShapeAnimator.h"
#include "game/character/CharacterAnimationThirdPerson.h"
#include "game/character/CharacterPuppet.h"
#include "game/character/CharacterRecordingReferece.h"
#include "game/character/CharacterSetupScript.h"
#include "game/character/RagdollMe.h"
#include "game/character/SnowTrail.h"
#include "game/character/UserControllerThirdPersonModified.h"
#include "game/framework/Constants.h"
#include "game/run/Layers.h"
#include "game/state/catalogues/Descriptors.h"
#include "scenes/character/RiderAnimators.h"
#include "scenes/character/RiderEffects.h"

namespace Pelmar::Scenes {
namespace {

constexpr float kHeight = 1.3f;
constexpr float kRadius = 0.33f;

// Searches at any depth. Failing here names the rider and the missing part, instead of leaving an
// empty reference to be met later.
GameObject& Part(const GameObject& rider, const std::string& name) {
  GameObject* part = rider.FindDeep(name);
  if (!part) throw std::runtime_error(rider.Path() + ": the model has no \"" + name + "\"");
  return *part;
}

void AddBody(CharacterSetupScript& setup, const RiderControl& control) {
  GameObject& controller = *setup.CharacterControllerGO;
  controller.tag = Tags::kPlayer;
  // A given `control` has to add its own component to the controller, since the default one is
  // then left out.
  setup.UserControllerScript = control ? control(controller) : controller.Add<UserControllerThirdPersonModified>();

  auto& puppet = controller.Add<CharacterPuppet>();
  puppet.userControl = setup.UserControllerScript;
  puppet.animator = setup.characterAnimator;
  puppet.turnSpeed = Constants::DEFAULT_CHARACTER_BASE_ROTATION;
  puppet.velocityToGroundTangentWeight = 1;
  puppet.airControl = 0;  // a jump lands where it was aimed
  puppet.maxVerticalVelocityOnGround = 7;
  puppet.groundLayers = BitOfLayer(Layers::kDefault);
  puppet.capsule->radius = kRadius;
  puppet.capsule->height = kHeight;
  // Half the height up, so the capsule reaches from 0 to 1.3 and the rider's origin is at the
  // feet.
  puppet.capsule->center = {0, kHeight / 2, 0};
  puppet.r->mass = 3;
  puppet.r->gravityScale = 2;
  puppet.r->isKinematic = true;
  setup.PuppetRigRef = puppet;
  setup.PlayerRigidbody = puppet.r;
  setup.cameraTarget = controller.AddChild("Camera Target");

  // A rider with its own control gets no RagdollMe and no crash spray, so RagdollMeScript stays
  // unset for it. The physical puppet is still added by AddRagdoll.
  if (control) return;
  setup.RagdollMeScript = controller.Add<RagdollMe>();
  setup.RagdollMeScript->RGBD = puppet.r;
  setup.RagdollMeScript->crashTrail = AddCrashSpray(Part(controller, "Hips"));
}

void AddRagdoll(CharacterSetupScript& setup) {
  GameObject& object = setup.Object().AddChild("Puppet");
  object.layer = Layers::kRagdoll;
  auto& balance = object.Add<PuppetBalance>();
  auto& rig = object.Add<PuppetRig>();
  balance.rig = setup.PuppetRigScript = rig;
  // Set by AddBody, which therefore has to run first.
  rig.carrier = setup.PlayerRigidbody;
  rig.keptSpeed = 0.6f;
  rig.rebound = 0.25f;
  rig.toss = 0.55f;
  rig.tumble = 0.8f;

  const auto add = [&](const std::string& bone, const PuppetRig::Limb& limb) {
    // The muscles belong to the rig on the "Puppet" object, but the bones are those of the model
    // under the controller.
    rig.AddMuscle(Part(*setup.CharacterControllerGO, bone), limb);
  };
  // Goes from the hips outwards, parent before child. The limbs add up to a mass of 15.2: 7 for
  // hips, chest and head, and 4.1 for each side. The hips set no swing or twist, as no limb comes
  // before them.
  add("Hips", {.tip = {0, 0.08f, 0}, .radius = 0.21f, .mass = 3, .pin = 0.7f});
  add("Chest", {.tip = {0, 0.14f, 0}, .radius = 0.2f, .mass = 2.5f, .swing = 30, .twist = 30, .pin = 0.2f});
  add("Head", {.tip = {0, 0.56f, 0}, .radius = 0.35f, .mass = 1.5f, .swing = 30, .twist = 45, .pin = 0.15f});
  for (const float side : {-1.f, 1.f}) {
    const std::string suffix = side < 0 ? "_L" : "_R";
    // Arms point sideways, so their tips are mirrored: x is -0.16 for the left upper arm and 0.16
    // for the right. Legs point down and need no mirroring.
    add("UpperArm" + suffix, {.tip = {side * 0.16f, 0, 0}, .radius = 0.08f, .mass = 0.6f, .swing = 70, .pin = 0.12f});
    add("Forearm" + suffix, {.tip = {side * 0.24f, 0, 0}, .radius = 0.08f, .mass = 0.5f, .swing = 70, .pin = 0.1f});
    add("Thigh" + suffix, {.tip = {0, -0.13f, 0}, .radius = 0.1f, .mass = 1.5f, .swing = 45, .pin = 0.6f});
    add("Shin" + suffix, {.tip = {0, -0.26f, 0}, .radius = 0.1f, .mass = 1.5f, .swing = 35, .pin = 0.8f});
  }
}

void AddEffects(CharacterSetupScript& setup) {
  GameObject& controller = *setup.CharacterControllerGO;
  auto& animation = controller.Add<CharacterAnimationThirdPerson>();
  animation.character = setup.PuppetRigRef;
  animation.animator = setup.characterAnimator;
  animation.figure = Part(controller, "Character");
  // Both fields share the main spray. Get looks on the spray object itself, so it doesn't return
  // the carving spray below it.
  setup.PuppetRigRef->trailEmitter = setup.PlayerTrail = AddSnowSpray(controller, animation).Get<ParticleSystem>();
  setup.CustomTrail = AddCustomTrail(controller);
}

void AddRecordingHooks(CharacterSetupScript& setup) {
  auto& hooks = setup.Object().Add<CharacterRecordingReferece>();
  hooks.PlayerBody = setup.CharacterControllerGO;
  hooks.Hips = Part(setup.Object(), "Hips");
  hooks.Trail = setup.PlayerTrail;
  // Searched below the hips, so every rider's skeleton must have these bones there, a tail, a
  // scarf and ears included. The two loops give 18 targets in a fixed order, left before right.
  for (const char* bone : {"Chest", "Head", "Tail", "Scarf"}) hooks.LocalRecTargets.push_back(Part(*hooks.Hips, bone));
  // A std::string, because `bone + side` could not join two plain character pointers.
  for (const std::string bone : {"UpperArm", "Forearm", "Hand", "Thigh", "Shin", "Foot", "Ear"}) {
    for (const char* side : {"_L", "_R"}) hooks.LocalRecTargets.push_back(Part(*hooks.Hips, bone + side));
  }

  // A trigger with a kinematic body reports contacts without pushing anything. It is as wide and
  // high as the capsule, 0.66 by 1.3 by 0.66, but centred on the hips, and stays inactive until it
  // is wanted.
  GameObject& box = hooks.Hips->AddChild("Collectable Box");
  box.layer = Layers::kRecorded;
  box.SetActive(false);
  box.Add<Rigidbody>().isKinematic = true;
  auto& trigger = box.Add<BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = {2 * kRadius, kHeight, 2 * kRadius};
  hooks.CollectableBox = box;
}

void FindWardrobe(CharacterSetupScript& setup) {
  const GameObject& rider = setup.Object();
  setup.HeadwearSlot = Part(rider, "HeadwearSlot");
  setup.EyewearSlot = Part(rider, "EyewearSlot");
  setup.BackpackSlot = Part(rider, "BackpackSlot");
  setup.Glove = Part(rider, "Glove");
  // All three parts must be in a rider's model, whereas a gear model may lack some of them.
  for (const auto& [type, name] : kGearParts) {
    setup.GearComponents.push_back({type, Part(rider, name).Get<SkinnedMeshRenderer>()});
  }
}

}  // namespace

CharacterSetupScript& BuildRider(GameObject& root, const std::string& shortCode, const Model& model,
                                 const RiderControl& control) {
  root.name = shortCode;
  if (root.layer == Layers::kDefault) root.layer = Layers::kRider;  // a preview keeps the layer of its stage
  auto& setup = root.Add<CharacterSetupScript>();
  setup.characterShortcode = shortCode;

  GameObject& controller = root.AddChild("Character Controller");
  // Switched off before the model and scripts are added, so that the controller is not active
  // while its references are still being filled in.
  controller.SetActive(false);
  model.Instantiate(controller);
  setup.CharacterControllerGO = controller;
  // The model may already have brought an Animator, and a second one must not be added.
  setup.characterAnimator = controller.GetOrAdd<Animator>();
  setup.characterAnimator->SetController(RiderAnimator());
  setup.FaceAnimation = Part(controller, "Body").Add<BlendShapeAnimator>();

  FindWardrobe(setup);
  AddBody(setup, control);
  AddRagdoll(setup);
  AddEffects(setup);
  AddRecordingHooks(setup);
  return setup;
}

void BuildSpectator(GameObject& root, const Model& model) {
  root.name = "Spectator";
  model.Instantiate(root);
  root.GetOrAdd<Animator>().SetController(SpectatorAnimator());
}

}  // namespace Pelmar::Scenes
