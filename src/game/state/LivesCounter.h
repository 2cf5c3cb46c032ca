#pragma once

#include "game/state/PlayerRemoteData.h"
#include "game/state/records/ServerAccount.h"

namespace Pelmar::Core {

/// Runs the player's two countdowns between the backend's replies: to the next life, and to the free gift.
class LivesCounter {
 public:
  explicit LivesCounter(PlayerRemoteData& playerData) : player(playerData) {}

  void StartGiftCountdown();
  int MaxLives() const { return serverLivesData.MaxLives; }
  void HandleNewLivesData(const ServerLivesData& data);
  void SetLivesAmount(ServerGrantLives lives);

 private:
  void LifesTimerTick();

  PlayerRemoteData& player;
  ServerLivesData serverLivesData;
  Bag livesDataDisposables;
  Bag giftCountdown;
};

}  // namespace Pelmar::Core
