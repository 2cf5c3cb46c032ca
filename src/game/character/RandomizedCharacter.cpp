/*
 * Hides a placeholder on waking, then waits a random moment, creates a random figure below its own
 * object, starts its animation and attaches a recorder to it.
 */
#include "game/character/RandomizedCharacter.h"

#include "engine/core/Random.h"
#include "engine/render/animation/Animator.h"
#include "game/extras/replay/recordedObject.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Core {

void RandomizedCharacter::Awake() {
  if (GameObject* placeholder = Object().Find("Cube")) placeholder->SetActive(false);
}

Routine RandomizedCharacter::Appear() {
  const float moment = Random::Value();
  co_await Seconds(moment);
  const GameObject& figure = Instantiate(Hub().CharactersRedboxDescriptor().GetRandomCharacter(), Object());
  if (GameObject* gear = figure.FindDeep("Accessory"); gear && removeGear) gear->SetActive(false);

  auto* animator = figure.GetInChildren<Animator>();
  // A figure without an animator or a controller still appears, but is neither started nor
  // recorded.
  if (!animator || !animator->Controller()) co_return;
  animator->Rebind();
  // The number that set the delay is used again here, so figures that appear at different moments
  // also get different values for their animation.
  animator->PlayDefault(moment);
  animator->SetEnabled(true);
  auto& recorder = Object().Add<recordedObject>();
  recorder.AnimController = animator;
  recorder.init();
}

}  // namespace Pelmar::Core
