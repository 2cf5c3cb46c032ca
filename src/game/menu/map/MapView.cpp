#include "game/menu/map/MapView.h"

#include "engine/rx/Rx.h"
#include "game/framework/ui/UiExtensions.h"

namespace Pelmar::Map {
namespace {

template <class View>
Stream<Ref<View>> MergeTaps(const ObjectPool<View>& pool, Stream<Ref<View>> (View::*taps)()) {
  std::vector<Stream<Ref<View>>> streams;
  for (const Ref<View>& badge : pool.Rented()) streams.push_back(((*badge).*taps)());
  return Rx::Merge(streams);
}

template <class View>
void Spawn(ObjectPool<View>& pool, const std::vector<typename View::Model>& models) {
  for (const auto& badgeModel : models) {
    View& badge = pool.Rent();
    badge.Object().name = badgeModel.Level->ShortCode;
    badge.SetModel(badgeModel);
  }
}

}  // namespace

void MapView::Awake() {
  badgePool = {badgeTemplate, *levelBadgesContainer};
  lockedBadgePool = {lockedBadgeTemplate, *levelBadgesContainer};
}

void MapView::Clear() {
  AbstractView::Clear();
  badgePool.ReturnAll();
  lockedBadgePool.ReturnAll();
}

void MapView::Refresh() {
  Spawn(badgePool, model.LevelBadges);
  Spawn(lockedBadgePool, model.LockedLevelBadges);
  for (const auto& [shortCode, title] : mountainTitles) title->text = model.MountainNames[shortCode];
}

Ref<LevelBadgeView> MapView::FindLevelBadgeView(const std::string& shortCode) const {
  for (const Ref<LevelBadgeView>& badge : badgePool.Rented()) {
    if (badge->GetModel().Level->ShortCode == shortCode) return badge;
  }
  return nullptr;
}

Ref<LevelBadgeView> MapView::GetLevelBadgeView(const std::string& shortCode) const {
  const Ref<LevelBadgeView> badge = FindLevelBadgeView(shortCode);
  return badge || badgePool.Rented().empty() ? badge : badgePool.Rented().front();
}

Tween MapView::CenterOnLevel(const std::string& shortCode, float speedFactor) {
  const Ref<LevelBadgeView> badge = GetLevelBadgeView(shortCode);
  if (!badge) return Sequence(UntilDestroyed());
  return CenterOnHorizontally(*mapScroll, badge->RectTransform(), speedFactor);
}

Stream<Ref<LevelBadgeView>> MapView::LevelClicked() const { return MergeTaps(badgePool, &LevelBadgeView::Clicked); }

Stream<Ref<LevelBadgeView>> MapView::LevelRewardClicked() const {
  return MergeTaps(badgePool, &LevelBadgeView::RewardClicked);
}

Stream<Ref<LockedLevelBadgeView>> MapView::LockedLevelClicked() const {
  return MergeTaps(lockedBadgePool, &LockedLevelBadgeView::Clicked);
}

}  // namespace Pelmar::Map
