/*
 * Turns the rider and moves the shop camera to a wanted framing, and back to what was there
 * before. Applying stashes the current view before tweening away from it, and reverting tweens to
 * the stash. The rider's adjuster also watches for pans while it is applied, and lends its angle
 * to the purchase effects for that time.
 */
#include "game/shop/characters/adjusters/ViewAdjusters.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/shop/characters/CharactersController.h"
#include "game/shop/characters/CharactersPurchaseEffects.h"
#include "game/shop/characters/views/CharactersView.h"

namespace Pelmar::Characters::ViewAdjusters {
namespace {

/// Shared by all camera adjusters, so that each stops the one before.
constexpr char kCameraTweens[] = "ShopCamera";

GameObject* PlayerMesh() { return ActiveCharacterManager::Instance()->GetPlayerMesh(); }

}  // namespace

CharacterViewSettings CharacterViewAdjuster::StashSettings() {
  return {PlayerMesh() ? PlayerMesh()->EulerAngles().y : 0};
}

void CharacterViewAdjuster::ApplySettings(const Settings& wanted) {
  // Ends this adjuster's earlier turn, so that two tweens don't pull the mesh to different angles.
  rotation.Clear();
  if (GameObject* mesh = PlayerMesh()) {
    Tweens::Rotate(*mesh, Math::Euler({0, wanted.Angle, 0}), Duration()).SetEase(Ease::InOutSine).OwnedBy(rotation);
  }
}

void CharacterViewAdjuster::InternalApply() {
  CharactersPurchaseEffects::Instance()->CharacterAngle = Settingz().Angle;
  // Each Apply starts afresh; a pan from an earlier use must not keep this one from being
  // reverted.
  characterRotatedWhileActive = false;
  pan.Clear();
  CharactersController::Instance()->View().CharacterPan().Subscribe(pan, [this](const Ref<PanGesture>& gesture) {
    if (gesture->State() == GestureState::Executing) characterRotatedWhileActive = true;
  });
  BaseViewAdjuster::InternalApply();
}

void CharacterViewAdjuster::InternalRevert() {
  CharactersPurchaseEffects::Instance()->CharacterAngle = 0;
  pan.Clear();
  if (!characterRotatedWhileActive) BaseViewAdjuster::InternalRevert();
}

ShopCameraViewSettings ShopCameraViewAdjuster::StashSettings() {
  const Camera& camera = CharactersController::Instance()->ShopCamera();
  return {camera.Object().LocalPosition(), camera.orthographicSize};
}

void ShopCameraViewAdjuster::ApplySettings(const Settings& wanted) {
  Camera& camera = CharactersController::Instance()->ShopCamera();
  // Must come before the new tweens are made, as they get the same id and would be killed too.
  Tween::KillAll(kCameraTweens);
  const auto zoom = [&camera](float size) { camera.orthographicSize = size; };
  for (const Tween& tween :
       {Tweens::LocalMove(camera.Object(), wanted.Position, Duration()),
        Tween::Value(camera.UntilDestroyed(), camera.orthographicSize, wanted.Size, Duration(), zoom)}) {
    tween.SetEase(Ease::InOutSine).SetId(kCameraTweens);
  }
}

}  // namespace Pelmar::Characters::ViewAdjusters
