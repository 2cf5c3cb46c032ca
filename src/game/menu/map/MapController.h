#pragma once

#include "game/framework/ui/AbstractController.h"
#include "game/menu/map/CharacterBadgeView.h"
#include "game/menu/map/MapView.h"

namespace Pelmar::Map {

/// The map tab: turns the level catalogue into badges, and answers taps on them.
class MapController : public AbstractController<MapController> {
 public:
  MapView& View() const { return *view; }

  /// Pins the rider's portrait to the level that was played last, and lights that level up.
  void SetupLastPlayedLevelBadge();
  /// Takes `speedFactor` seconds for the map's whole length.
  Tween CenterOnLastPlayedLevel(float speedFactor);
  void SetScreenMaskOnLevel(const std::string& shortCode);
  void SetScrollLock(bool lock) { view->SetScrollLock(lock); }
  /// Without the animation, crediting the reward is left to the caller.
  void ClaimPathReward(const std::string& levelShortCode, bool displayAnimation);
  void UnlockLevel(const std::string& levelShortCode, const std::string& rewardLevelShortCode);

  Ref<MapView> view;
  Ref<CharacterBadgeView> characterBadgeView;

 protected:
  void Start() override;
  bool IsLoggable() const override { return true; }
  void InternalDisplay(bool wasAlreadyVisible) override;
  void InternalHide() override {}

 private:
  struct ClaimRewardAwarded;
  struct ClaimRewardResponse;

  void OnLevelUp(int playerLevel);
  void RefreshIfNeeded();
  void SubscribeToBadgeClicks();
  Vec3 GetCharacterBadgePosition(const std::string& shortCode) const;
  void LevelClicked(const LevelPtr& level);
  void LevelRewardClicked(const LevelPtr& level);
  void AnimateClaim(const LevelPtr& level, const ClaimRewardAwarded& awarded);
  void ShowClaimed(const Level& level);

  Bag badgeClickDisposables;
  Tween claimAnimation;
  bool isDirty = true;
};

}  // namespace Pelmar::Map
