/*
 * Fills the scrolling map with pooled badges and shows the title of the mountain in view. Refresh
 * only rents badges, so Clear has to return the old ones first. Badges are found by their model's
 * short code, and the click streams merge the taps of badges rented at that moment, so callers
 * must subscribe again after new badges are spawned.
 */
#include "game/menu/map/MapView.h"

#include "engine/core/Time.h"
#include "engine/rx/Rx.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ui/UiExtensions.h"

namespace Pelmar::Map {
namespace {

constexpr float kTitleFadeSeconds = 0.25f;
/// A title that comes in grows to its size from this.
constexpr float kTitleSmallest = 0.8f;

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
  for (const MountainModel& mountain : model.Mountains) {
    const auto title = mountainTitles.find(mountain.ShortCode);
    if (title != mountainTitles.end()) title->second.name->text = mountain.Name;
  }
}

std::string MapView::MountainInView() {
  RectTransform& content = *mapScroll->content;
  const Vec2 centre = content.ScreenToLocal(mapScroll->Viewport().ScreenRect().Center()).value_or(Vec2(0));
  // centre.x is measured from the content's pivot; taking off the left edge turns it into the
  // units of From. With the edge at -3000 and centre.x at -1800, x is 1200.
  const float x = centre.x - content.LocalRect().min.x;
  std::string inView;
  for (const MountainModel& mountain : model.Mountains) {
    // The last mountain that begins at or before x wins, and the first stands in when x is left of
    // them all.
    if (inView.empty() || x >= mountain.From) inView = mountain.ShortCode;
  }
  return inView;
}

void MapView::LateUpdate() {
  // The map scrolls under the titles: the one of the mountain in view grows in once the one before has faded away.
  const std::string inView = MountainInView();
  const float step = Time::Delta(Clock::Real) / kTitleFadeSeconds;
  // Worked out before the loop changes any alpha, so that every title goes by the same state.
  const bool otherShowing = std::ranges::any_of(
      mountainTitles, [&inView](const auto& entry) { return entry.first != inView && entry.second.group->alpha > 0; });
  for (const auto& [shortCode, title] : mountainTitles) {
    CanvasGroup& group = *title.group;
    // Fading out runs at twice the speed, 0.125 s against 0.25 s, and the new title holds its
    // alpha until the others reach 0.
    const float change = shortCode != inView ? -2 * step : otherShowing ? 0 : step;
    group.alpha = std::clamp(group.alpha + change, 0.0f, 1.0f);
    const float scale = kTitleSmallest + (1 - kTitleSmallest) * group.alpha;
    group.Object().SetLocalScale(Vec3(scale, scale, 1));
    // The title in view stays active even at alpha 0, while it waits for the others.
    group.Object().SetActive(group.alpha > 0 || shortCode == inView);
  }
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
  // An empty sequence lets callers treat the result like any other tween.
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
