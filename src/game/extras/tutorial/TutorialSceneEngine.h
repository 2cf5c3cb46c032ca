#pragma once

#include "engine/ui/Modifiers.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class AudioSource;
}
namespace Core {
class StateHolder;
}
class AutoCamModified;
class CharacterSetupScript;
class InfiniteParallax;
class TutorialTeacher;
class TutorialTiles;

/// Runs the practice slope, where every tap turns the rider the other way, and then starts the game proper.
class TutorialSceneEngine : public Component {
 public:
  void toggleDirectionMobile() { toggleDirection(); }
  void toggleDirectionEditor() {}
  /// Only turns a rider who is on the ground.
  void toggleDirection();
  void PlayTurnSound();
  void EnqueueNewSegments(Vec3 localpos);
  /// Starts a stumble, or prolongs it.
  void loseBalance();
  /// Only for show, and always for the same time.
  void Boost(float duration = 0);
  void ReadyBtnClicked(bool skiptransition);
  void NotYetBtnClicked();

  Ref<CharacterSetupScript> character;
  Ref<TutorialTiles> tiles;
  Ref<TutorialTeacher> teacher;
  Ref<AudioSource> makeTurnAs;
  Ref<AutoCamModified> acScript;
  Ref<InfiniteParallax> ParalaxScript;
  /// Follows the rider along the axes of the mask.
  Ref<GameObject> PivotPoint;
  Vec3 PivotDesiredPositionOffest{0};
  Vec3 PivotPointMask{1, 0, 1};
  /// Its parent is the fader layer.
  Ref<UiImage> faderImage;
  Ref<Button> SkipTutorialBtn;
  Ref<CanvasGroup> skipTutorialText;

  float SpeedModifierFactor = 2.5f;
  float maxSpeedModifierFactor = 3.8f;
  float SideMovementStrength = 1;
  float balancelostmaxduration = 0.3f;
  float quarterBoostDuration = 2.5f;
  float maxBoostDuration = 7;
  bool turnLeft = false;

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

  Routine Open();
  Routine RampSpeed();
  Routine Stumble(float turnSpeed);
  Routine RunBoost(float curMod, float MaxMod);
  Routine ProceedToNextLevel(bool skiptransition);
  void SetFader(float opacity);

  Ref<StateHolder> STATE_HOLDER;
  /// On the ground, since the last turn.
  float timeSinceChange = 0;
  bool balancelost = false;
  float balancelostTimer = 0;
  bool boosting = false;
  float boostTimer = 0;
  bool skipping = false;
};

}  // namespace Pelmar
