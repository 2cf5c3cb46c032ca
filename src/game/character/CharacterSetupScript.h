#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class Animator;
class ParticleSystem;
class PuppetRig;
class Rigidbody;
class SkinnedMeshRenderer;
class ThirdPersonControl;
}  // namespace Engine
namespace Core {
class RagdollMe;
inline namespace Descriptors {
enum class GearComponentType;
struct AccessoryTRansformForSpecificSharacter;
}  // namespace Descriptors
}  // namespace Core
class BlendShapeAnimator;
class CharacterPuppet;

/// The root of every rider: leads to its parts, and poses and dresses it. A new rider is hidden until `Setup`.
class CharacterSetupScript : public Component {
 public:
  struct GearComponent {
    GearComponentType Type;
    Ref<SkinnedMeshRenderer> MeshRenderer;
  };

  void Setup();
  void ToggleFaceAnimation(bool newstate);
  /// These two wait until the rider is shown.
  void WaveHand();
  void PlayEndRunAnimation(bool playSuccess);
  /// Idle also holds its body still.
  void SetIdle(bool isIdle);

  /// Null for a slot without an anchor.
  GameObject* GetSlotTransform(std::string_view slotName) const;
  /// Replaces what the anchor holds. Without a placement `item` is dropped too.
  void AssignAccessory(std::string_view slotname, GameObject& item, const AccessoryTRansformForSpecificSharacter* act);
  void RemoveAccessory(std::string_view slotname);
  void SetGearVisible(bool visible);
  /// The skin.
  void SetTexture(const TexturePtr& texture);

  std::string characterShortcode;
  bool isReady = false;
  Ref<PuppetRig> PuppetRigScript;
  Ref<CharacterPuppet> PuppetRigRef;
  /// The visible, physical character.
  Ref<GameObject> CharacterControllerGO;
  Ref<Rigidbody> PlayerRigidbody;
  Ref<ThirdPersonControl> UserControllerScript;
  Ref<RagdollMe> RagdollMeScript;
  Ref<GameObject> cameraTarget;
  /// The snow spray; the carved tracks are below it. Its object sleeps until a ride begins.
  Ref<ParticleSystem> PlayerTrail;
  /// Holds the TrailController.
  Ref<GameObject> CustomTrail;
  Ref<BlendShapeAnimator> FaceAnimation;
  Ref<Animator> characterAnimator;
  Ref<GameObject> HeadwearSlot;
  Ref<GameObject> EyewearSlot;
  Ref<GameObject> BackpackSlot;
  Ref<GameObject> Glove;
  std::vector<GearComponent> GearComponents;

 private:
  Routine WhenAnimated(Action pose);

  Subscription waving;
};

}  // namespace Pelmar
