/*
 * Builds the map's model from the level selector, hands it to the view and answers taps on the
 * badges. A change of player level marks the map dirty, and the rebuild happens at once if the map
 * is visible, or else at the next display. A rebuild replaces the badges first, then sets up the
 * last played badge and the click subscriptions, since both work on badges the view has just
 * spawned. A claim goes to the backend; its reply marks the shared level data, swaps the badge's
 * reward picture and, for an animated claim, credits the account.
 */
#include "game/menu/map/MapController.h"

#include "game/framework/BackendRequests.h"
#include "game/menu/details/LevelDetailsController.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flows/Messages.h"
#include "game/shell/mask/ScreenMask.h"
#include "game/state/StateHolder.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::Map {
namespace {

constexpr char kLockedReward[] = "REWARD_LOCKED";
constexpr char kClaimedReward[] = "REWARD_CLAIMED";
constexpr Vec2 kMaskMargin{100, 100};

LevelRewardBadgeModel ClaimedRewardModel(const Level& level) {
  return {.Background = Hub().Portrait(kClaimedReward), .Position = level.RewardPosition};
}

// None when the level has no path reward. A currency's portrait takes the place of the whole
// background, while an item's portrait becomes the icon on the standard background that the view
// puts in for null.
std::optional<LevelRewardBadgeModel> RewardModel(const Level& level) {
  if (!level.PathReward) return std::nullopt;
  const PathReward& reward = *level.PathReward;
  if (reward.Claimed) return ClaimedRewardModel(level);
  const SpritePtr portrait = Hub().Portrait(reward.ShortCode);
  const bool currency = reward.ShortCode == Constants::CoinsReward || reward.ShortCode == Constants::GemsReward;
  // Grey and Claimable are exact opposites here: a claimable reward on a temporarily locked level
  // is grey and not claimable.
  return LevelRewardBadgeModel{.Background = currency ? portrait : nullptr,
                               .Icon = currency ? nullptr : portrait,
                               .Position = level.RewardPosition,
                               .Clickable = !reward.Claimable,
                               .Grey = !reward.Claimable || level.TempLocked,
                               .IsNew = !currency && !ShopDataManager::Instance()->IsOwned(reward.ShortCode),
                               .Claimable = reward.Claimable && !level.TempLocked};
}

LevelBadgeModel BadgeModel(const LevelPtr& level) {
  LevelBadgeModel model = LevelBadgeModel::Of(level);
  model.Position = level->Position;
  model.Grey = level->TempLocked || level->ComingSoon;
  model.Interactable = !level->ComingSoon;
  model.ComingSoon = level->ComingSoon;
  // Copies of the model share this property through its pointer, which is how ShowClaimed later
  // reaches the badge.
  model.Reward->Set(RewardModel(*level));
  return model;
}

LockedLevelBadgeModel LockedBadgeModel(const LevelPtr& level) {
  LockedLevelBadgeModel model{level, level->Position};
  if (level->PathReward)
    model.Reward = {.Background = Hub().Portrait(kLockedReward), .Position = level->RewardPosition};
  return model;
}

/// Each mountain's part of the map begins half way between its first level and the last of the mountain before it.
std::vector<MountainModel> Mountains(const LevelSelector& selector) {
  std::vector<MountainModel> mountains;
  std::optional<float> lastLevel;
  for (const LevelsTheme& theme : selector.Themes) {
    MountainModel& mountain = mountains.emplace_back(MountainModel{theme.ShortCode, theme.Name});
    if (theme.Levels.empty()) continue;
    const float firstLevel = theme.Levels.front()->Position.x;
    // The first mountain with levels starts at 0. If the last level before stands at x 900 and
    // this mountain's first at 1100, the part begins at 1000. This relies on levels being listed
    // from left to right.
    mountain.From = lastLevel ? (*lastLevel + firstLevel) / 2 : 0;
    lastLevel = theme.Levels.back()->Position.x;
  }
  return mountains;
}

std::string RewardName(const std::string& shortCode) {
  if (shortCode == Constants::CoinsReward) return "Coins";
  if (shortCode == Constants::GemsReward) return "Gems";
  const ShopItemPtr item = ShopDataManager::Instance()->TryGetItem(shortCode);
  return item ? item->Name : "";
}

}  // namespace

// The backend's answer to a claim, holding what was granted. Credit adds quantity to coins or gems
// by short code, and treats any other code as a shop item.
struct MapController::ClaimRewardAwarded {
  /// Adds it to the game's copy of the account, unless the game is shutting down.
  void Credit() const {
    if (!StateHolderInstance::Instance()) return;
    if (shortCode == Constants::CoinsReward) {
      Player().Coins.Set(Player().Coins.Value() + quantity);
    } else if (shortCode == Constants::GemsReward) {
      Player().Gems.Set(Player().Gems.Value() + quantity);
    } else if (const auto shop = ShopDataManager::Instance()) {
      shop->IncQuantity(shortCode, quantity);
    }
  }

  std::string ToString() const {
    return fmt::format("[ClaimRewardAwarded Claimed: {}, ShortCode: {}, Quantity: {}, NewItem: {}]", claimed, shortCode,
                       quantity, newItem);
  }

  /// The backend has granted it just now.
  bool claimed = false;
  std::string shortCode;
  int quantity = 0;
  bool newItem = false;
  PELMAR_RECORD(claimed, shortCode, quantity, newItem)
};

struct MapController::ClaimRewardResponse {
  ClaimRewardAwarded awarded;
  PELMAR_RECORD(awarded)
};

void MapController::Start() {
  Player().Level.Subscribe(UntilDestroyed(), [this](int playerLevel) { OnLevelUp(playerLevel); });
  Displayed().Subscribe(UntilDestroyed(), [] { Broker::Publish<MapDisplayedMessage>(); });
}

void MapController::InternalDisplay(bool wasAlreadyVisible) {
  RefreshIfNeeded();
  CenterOnLastPlayedLevel(wasAlreadyVisible ? 1 : 0);
}

void MapController::OnLevelUp(int playerLevel) {
  isDirty = true;
  const auto selector = Hub().LevelSelector();
  if (!selector) return;
  for (const LevelsTheme& theme : selector->Themes) {
    for (const LevelPtr& level : theme.Levels) {
      // Only temporarily locked levels are looked at again. With UnlocksAt 5, player level 4
      // leaves the level locked and 5 unlocks it; a lower level later doesn't lock it again.
      if (level->Unlocked || !level->TempLocked) continue;
      level->TempLocked = playerLevel < level->UnlocksAt;
      level->Unlocked = !level->TempLocked;
    }
  }
  if (IsVisible()) RefreshIfNeeded();
}

void MapController::RefreshIfNeeded() {
  if (!isDirty) return;
  const auto selector = Hub().LevelSelector();
  if (!selector) throw std::runtime_error("levelSelector == null");
  // Cleared only after the selector is found, so a throw above leaves the map dirty for the next
  // try.
  isDirty = false;
  MapModel model;
  model.Mountains = Mountains(*selector);
  for (const LevelsTheme& theme : selector->Themes) {
    for (const LevelPtr& level : theme.Levels) {
      if (!level->Initialized) continue;
      // Temporarily locked and coming levels get ordinary badges too, which BadgeModel greys; the
      // locked kind is for levels with none of the three flags.
      if (level->Unlocked || level->TempLocked || level->ComingSoon) {
        model.LevelBadges.push_back(BadgeModel(level));
      } else {
        model.LockedLevelBadges.push_back(LockedBadgeModel(level));
      }
    }
  }
  view->SetModel(std::move(model));
  SetupLastPlayedLevelBadge();
  SubscribeToBadgeClicks();
}

void MapController::SetupLastPlayedLevelBadge() {
  const ReactiveProperty<std::string>& lastPlayed = Player().LastPlayedLevelShortCode;
  // Null only when there are no open badges, since an unknown code gives the first one.
  // GetCharacterBadgePosition relies on this check, as it uses the badge without one of its own.
  const Ref<LevelBadgeView> badge = view->GetLevelBadgeView(lastPlayed.Value());
  if (!badge) return;
  // A new player has played nothing yet, and stands on the first badge.
  const Stream<Vec3> position =
      lastPlayed.Changes()
          .Where([](const std::string& code) { return !code.empty(); })
          .StartWith(lastPlayed.Value())
          .Select([this](const std::string& code) { return GetCharacterBadgePosition(code); });
  // The character is polled every frame, and DistinctUntilChanged lets only changes through, so
  // the portrait isn't looked up each frame.
  const Stream<std::string> rider =
      Rx::EveryUpdate().StartWith({}).Select([] { return Player().LastPlayedCharacter(); }).DistinctUntilChanged();
  characterBadgeView->SetModel({position, rider.Select([](const std::string& code) { return Hub().Portrait(code); })});
  badge->SetGlow(true);
  badge->PlayLastPlayedAnimation();
}

Vec3 MapController::GetCharacterBadgePosition(const std::string& shortCode) const {
  return {view->GetLevelBadgeView(shortCode)->characterBadgePlaceholder->ScreenRect().Center(), 0};
}

Tween MapController::CenterOnLastPlayedLevel(float speedFactor) {
  return view->CenterOnLevel(Player().LastPlayedLevelShortCode.Value(), speedFactor);
}

void MapController::SetScreenMaskOnLevel(const std::string& shortCode) {
  const Ref<LevelBadgeView> badge = view->GetLevelBadgeView(shortCode);
  if (!badge) return;
  ScreenMaskInstance::Instance()->Display();
  ScreenMaskInstance::Instance()->CreateHoleWithPaw(*badge, kMaskMargin);
}

void MapController::SubscribeToBadgeClicks() {
  using Badge = Ref<LevelBadgeView>;
  // The view's streams cover just the badges rented at the time of the call. Old subscriptions
  // have to go first, or a reused badge would answer one tap twice.
  badgeClickDisposables.Clear();
  view->LevelClicked().Subscribe(badgeClickDisposables,
                                 [this](const Badge& badge) { LevelClicked(badge->GetModel().Level); });
  view->LevelRewardClicked().Subscribe(badgeClickDisposables,
                                       [this](const Badge& badge) { LevelRewardClicked(badge->GetModel().Level); });
}

void MapController::LevelClicked(const LevelPtr& level) {
  if (level->TempLocked) return Broker::Publish(Menu::EmitUnlockAtMessage{level->UnlocksAt});
  Broker::Publish(LevelClickedMessage{level});
  LevelDetails::LevelDetailsController::Instance()->Display(level);
}

void MapController::LevelRewardClicked(const LevelPtr& level) {
  if (level->TempLocked) return Broker::Publish(Menu::EmitUnlockAtMessage{level->UnlocksAt});
  if (!level->PathReward) return;
  const PathReward& reward = *level->PathReward;
  // A reward still out of reach only shows a notice, such as Coins x50. One already claimed also
  // goes to the backend, and a reply without claimed changes nothing.
  if (reward.Claimable || reward.Claimed) return ClaimPathReward(level->ShortCode, true);
  PopupText::ShowNotice(fmt::format("{} x{}", RewardName(reward.ShortCode), reward.Quantity));
}

void MapController::ClaimPathReward(const std::string& levelShortCode, bool displayAnimation) {
  const Ref<LevelBadgeView> badge = view->GetLevelBadgeView(levelShortCode);
  const LevelPtr level = badge ? badge->GetModel().Level : nullptr;
  if (!level || !level->PathReward) return;
  const LogEventRequest request = SetBuildVersionAndDevice(LogEventRequest("V2_CLAIM_REWARD_EVT"))
                                      .SetEventAttribute("LEVEL_SHORTCODE_ATTR", level->ShortCode)
                                      .SetEventAttribute("PATHREWARD_SHORTCODE_ATTR", level->PathReward->ShortCode);
  // The lambda holds the level itself, since the badge may be reused before the reply comes, and
  // tests self because the controller may be gone.
  const auto onReply = [self = Ref(this), level, displayAnimation](const ClaimRewardResponse& reply) {
    Logger::Log(typeid(MapController), reply.awarded.ToString());
    if (!reply.awarded.claimed) return;
    if (level->PathReward) {
      level->PathReward->Claimable = false;
      level->PathReward->Claimed = true;
    }
    // With no controller left to animate the reward, it is credited at once.
    if (displayAnimation) return self ? self->AnimateClaim(level, reply.awarded) : reply.awarded.Credit();
    if (self) self->ShowClaimed(*level);
  };
  // The hub waits for the reply: the reward is due even if the player has left the map by then.
  AsRecord<ClaimRewardResponse>(request).Subscribe(Hub().UntilDestroyed(), onReply, [](const Error& error) {
    TryLogAsBackendResponseError(error, typeid(MapController));
  });
}

void MapController::AnimateClaim(const LevelPtr& level, const ClaimRewardAwarded& awarded) {
  // Find rather than Get, since the fallback would fly the reward from another level's badge.
  const Ref<LevelBadgeView> badge = view->FindLevelBadgeView(level->ShortCode);
  if (!badge) return awarded.Credit();
  claimAnimation.Complete();  // there is only one income badge

  // Paid when the animation ends, or before that if the map goes or the account is loaded anew.
  const Subscription payment = Subscription::Within(UntilDestroyed());
  payment.OnEnd([awarded] { awarded.Credit(); });
  StateHolder::Instance()->Account().Reloading().Subscribe(payment, [payment] { payment.Dispose(); });

  // The flying badge takes on the look of the claimed one before ShowClaimed swaps that look, and
  // adds the granted amount, such as X50.
  const LevelRewardBadgeModel& shown = badge->Reward().GetModel();
  LevelRewardBadgeView& income = *view->rewardIncomeBadge;
  income.SetModel({.Background = shown.Background,
                   .Icon = shown.Icon,
                   .Position = shown.Position,
                   .IsNew = shown.IsNew,
                   .Quantity = fmt::format("X{}", awarded.quantity)});
  claimAnimation = Sequence(UntilDestroyed())
                       .AppendCallback([] { AudioManager::Instance()->PlayFX("PresentOpen"); })
                       .Append(income.AnimateIncome(badge->Reward()))
                       .OnComplete([this, level, payment] {
                         payment.Dispose();
                         ShowClaimed(*level);
                       });
}

void MapController::ShowClaimed(const Level& level) {
  // Setting the property repaints the reward through the subscription in LevelBadgeView, with no
  // rebuild of the map. Another level's badge must not be marked, so a missing one is skipped.
  if (const auto badge = view->FindLevelBadgeView(level.ShortCode))
    badge->GetModel().Reward->Set(ClaimedRewardModel(level));
}

void MapController::UnlockLevel(const std::string& levelShortCode, const std::string& rewardLevelShortCode) {
  if (const auto badge = view->GetLevelBadgeView(levelShortCode)) badge->PlayUnlockAnimation();
  // The reward's pulse lags the badge's by 0.1 s and overlaps it, as each lasts 0.4 s.
  if (const auto badge = view->GetLevelBadgeView(rewardLevelShortCode))
    badge->Reward().PlayUnlockAnimation().SetDelay(0.1f);
}

}  // namespace Pelmar::Map
