#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/Game.h"

namespace Pelmar::Engine {
class Button;
class RectTransform;
}  // namespace Pelmar::Engine
namespace Pelmar::LevelDetails {
class LevelObjectivesStarView;
}

namespace Pelmar::Run::inline TapToPlay {

/// A winged card with the level's three objectives. It flies in, hovers and flies off.
class TapToPlayObjectives : public Component {
 public:
  void Display();
  void Hide();

  Ref<RectTransform> leftWing;
  Ref<RectTransform> rightWing;
  /// Siblings of the card.
  Ref<RectTransform> onScreenTarget;
  Ref<RectTransform> offScreenTarget;
  Ref<Button> closeButton;
  Ref<LevelDetails::LevelObjectivesStarView> star1, star2, star3;

 private:
  void OnEnable() override;
  void FillObjectives();
  void FlapWings();
  void SlideOut(float seconds, float delay);
  Tween SlideTo(RectTransform& target, float seconds);

  Tween slide;
};

}  // namespace Pelmar::Run::inline TapToPlay
