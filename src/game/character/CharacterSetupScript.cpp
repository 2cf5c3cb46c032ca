/*
 * Prepares a rider, poses it and dresses it. Poses go through `WhenAnimated`, which holds them
 * back until the animator is active, so they can be requested while the rider is still hidden.
 * Accessories hang below the anchor of their slot, and whatever is below an anchor counts as worn.
 */
#include "game/character/CharacterSetupScript.h"

#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/animation/Animator.h"
#include "game/character/AnimatorParams.h"
#include "game/character/BlendShapeAnimator.h"
#include "game/framework/Constants.h"
#include "game/state/catalogues/Descriptors.h"

namespace Pelmar {

void CharacterSetupScript::Setup() {
  if (CustomTrail) CustomTrail->SetActive(false);
  CharacterControllerGO->SetActive(true);
  ToggleFaceAnimation(true);
  isReady = true;
}

void CharacterSetupScript::ToggleFaceAnimation(bool newstate) {
  if (FaceAnimation) newstate ? FaceAnimation->StartFaceAnimation() : FaceAnimation->StopFaceAnimation();
}

Routine CharacterSetupScript::WhenAnimated(Action pose) {
  while (characterAnimator && !characterAnimator->IsActiveAndEnabled()) co_await EndOfFrame();
  // Checked again because the animator may have gone during the wait. Without an animator or a
  // controller the pose is dropped.
  if (characterAnimator && characterAnimator->Controller()) pose();
}

void CharacterSetupScript::WaveHand() {
  waving.Dispose();
  waving = StartRoutine(WhenAnimated([this] { characterAnimator->SetBool(AnimatorParams::kWave, true); }));
}

void CharacterSetupScript::PlayEndRunAnimation(bool playSuccess) {
  Log::Info("set the playendrun aniamtion");
  // A wave still waiting for the animator would otherwise begin on top of the ending.
  waving.Dispose();
  StartRoutine(WhenAnimated([this, playSuccess] {
    if (!playSuccess && FaceAnimation) FaceAnimation->ChangeToSad();
    // The outcome is set before the flag that ends the run, so the ending never starts with an old
    // result.
    characterAnimator->SetBool(AnimatorParams::kIsRunSuccess, playSuccess);
    characterAnimator->SetBool(AnimatorParams::kIsRunEnd, true);
  }));
}

void CharacterSetupScript::SetIdle(bool isIdle) { characterAnimator->SetBool(AnimatorParams::kIsIdle, isIdle); }

GameObject* CharacterSetupScript::GetSlotTransform(std::string_view slotName) const {
  if (slotName == Constants::HatSlot) return HeadwearSlot.Get();
  if (slotName == Constants::BackpackSlot) return BackpackSlot.Get();
  if (slotName == Constants::GlassesSlot) return EyewearSlot.Get();
  return nullptr;
}

void CharacterSetupScript::AssignAccessory(std::string_view slotname, GameObject& item,
                                           const AccessoryTRansformForSpecificSharacter* act) {
  // Comes before the check of the placement, so an accessory that doesn't fit still leaves the
  // slot empty.
  RemoveAccessory(slotname);
  if (!act) {
    Log::Info("No mapping for this accessory, drop it :)");
    item.SetActive(false);
    return Destroy(item);
  }
  GameObject* anchor = GetSlotTransform(slotname);
  if (!anchor) return;
  // The parent comes first, since the placement is relative to the anchor.
  item.SetParent(anchor, GameObject::Keep::LocalPose);
  item.SetLocalPosition(act->mappedPos);
  item.SetLocalEulerAngles(act->mappedEulerRot);
  item.SetLocalScale(act->mappedScale);
}

void CharacterSetupScript::RemoveAccessory(std::string_view slotname) {
  const GameObject* anchor = GetSlotTransform(slotname);
  if (!anchor) return;
  for (const auto& worn : anchor->Children()) {
    worn->SetActive(false);  // this frame is still drawn
    Destroy(*worn);
  }
}

void CharacterSetupScript::SetGearVisible(bool visible) {
  // Switches the whole object of each part, not just its renderer.
  for (const GearComponent& part : GearComponents) part.MeshRenderer->Object().SetActive(visible);
}

void CharacterSetupScript::SetTexture(const TexturePtr& texture) {
  // The skin is drawn by the renderer on the face's object, so this needs `FaceAnimation` to be
  // set.
  FaceAnimation->Object().Get<Renderer>()->SetTexture(texture);
}

}  // namespace Pelmar
