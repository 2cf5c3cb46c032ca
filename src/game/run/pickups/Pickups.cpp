/*
 * Gives coins and cakes their effect on pickup and their own way of enlarging the trigger for a
 * replay.
 */
#include "game/run/pickups/Pickups.h"

#include "engine/physics/Collider.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/state/IStateHolder.h"
#include "game/state/PlayerRemoteData.h"

namespace Pelmar {

void Coin::CollectItem() {
  Collectable::CollectItem();
  if (StateHolderInstance::Instance()) Player().Coins.Set(Player().Coins.Value() + collectableValue);
}

void Coin::Expand() {
  if (auto* box = Object().Get<BoxCollider>()) box->size *= kReplayGrowth;
}

void Cake::CollectItem() {
  // The base method is not called, so this publishes no CollectablePickedMessage for a cake.
  if (const auto characters = ActiveCharacterManager::Instance()) characters->Boost(boostTime);
}

void Cake::Expand() {
  if (auto* sphere = Object().Get<SphereCollider>()) sphere->radius *= kReplayGrowth;
}

}  // namespace Pelmar
