#pragma once

#include <map>

#include "engine/rx/ObjectPool.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/menu/map/LevelBadgeView.h"

namespace Pelmar::Map {

/// A mountain's part of the map.
struct MountainModel {
  std::string ShortCode;
  std::string Name;
  /// In map units from the map's left edge: where its part begins.
  float From = 0;
};

struct MapModel {
  std::vector<LevelBadgeModel> LevelBadges;
  std::vector<LockedLevelBadgeModel> LockedLevelBadges;
  /// From left to right.
  std::vector<MountainModel> Mountains;
};

/// The name of a mountain, which stays in one place above the map while the map moves under it.
struct MountainTitle {
  Ref<Label> name;
  Ref<CanvasGroup> group;
};

/// The scrolling picture and its badges. Each badge's object is named after its level's short code.
class MapView : public AbstractView<MapModel> {
 public:
  using Model = MapModel;

  /// The first badge for a level that has none; null when there are no badges at all.
  Ref<LevelBadgeView> GetLevelBadgeView(const std::string& shortCode) const;
  /// Null for a level that has none.
  Ref<LevelBadgeView> FindLevelBadgeView(const std::string& shortCode) const;
  /// Takes `speedFactor` seconds for the map's whole length.
  Tween CenterOnLevel(const std::string& shortCode, float speedFactor);
  void SetScrollLock(bool lock) { mapScroll->SetEnabled(!lock); }

  /// Of the badges that are there now.
  Stream<Ref<LevelBadgeView>> LevelClicked() const;
  Stream<Ref<LevelBadgeView>> LevelRewardClicked() const;
  Stream<Ref<LockedLevelBadgeView>> LockedLevelClicked() const;

  Template<LevelBadgeView> badgeTemplate;
  Template<LockedLevelBadgeView> lockedBadgeTemplate;
  Ref<LevelRewardBadgeView> rewardIncomeBadge;
  Ref<GameObject> levelBadgesContainer;
  Ref<ScrollView> mapScroll;
  /// By the mountain's short code. Only the title of the mountain under the screen's centre shows.
  std::map<std::string, MountainTitle> mountainTitles;

  /// The short code of the mountain under the screen's centre; empty before there is a model.
  std::string MountainInView();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void Clear() override;
  void Refresh() override;

 private:
  ObjectPool<LevelBadgeView> badgePool;
  ObjectPool<LockedLevelBadgeView> lockedBadgePool;
};

}  // namespace Pelmar::Map
