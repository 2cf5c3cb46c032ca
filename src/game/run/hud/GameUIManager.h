#pragma once

#include "game/framework/Holders.h"

namespace Pelmar {

namespace Engine {
class Button;
class Label;
}  // namespace Engine
class DistanceProjector;

/// A second display, with the player's whole purse in place of the run's coins. It starts hidden.
class GameUIManager : public BehaviourSingleton<GameUIManager> {
 public:
  void Display() { canvas->SetActive(true); }
  void Hide() { canvas->SetActive(false); }

  Ref<GameObject> canvas;
  Ref<Label> coinsText;
  Ref<Button> pauseButton;
  Ref<Button> startAfterDistanceSkipButton;
  Ref<GameObject> HandIconHolder;
  /// Optional; it goes with this display.
  Ref<DistanceProjector> PBLine;

 private:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Pelmar
