/*
 * Connects the tab bar to the screens behind it and feeds the player's data to the panels. A tap
 * or a SwitchActiveButton call prepares the chosen screen and starts the bar's transition; when
 * the bar announces the end, MenuActiveButtonSwitched hides the other screens and displays the
 * chosen one. End rewards are held back until the map has been displayed for the first time. The
 * static functions at the end turn experience and seconds into the figures and texts that the
 * panels show.
 */
#include "game/menu/home/HomeScreenController.h"

#include <stdexcept>

#include "engine/rx/Broker.h"
#include "engine/rx/Rx.h"
#include "engine/tween/Tweens.h"
#include "game/framework/ui/VillageController.h"
#include "game/menu/levelcompleted/LevelCompletedController.h"
#include "game/menu/map/MapController.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/menu/settings/SettingsManager.h"
#include "game/shell/mask/ScreenMask.h"
#include "game/shop/characters/CharactersController.h"
#include "game/shop/screen/ShopController.h"
#include "game/shop/wheel/FortuneWheelController.h"
#include "game/state/StateHolder.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::HomeScreen {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr float kPulseScale = 1.2f;
constexpr Vec2 kMaskMargin{20, 20};

/// Null for a screen that the scene lacks.
IController* ControllerOf(ButtonType type) {
  switch (type) {
    case ButtonType::Wheel: return FortuneWheel::FortuneWheelController::Instance().Get();
    case ButtonType::Characters: return Characters::CharactersController::Instance().Get();
    case ButtonType::Mountains: return Map::MapController::Instance().Get();
    case ButtonType::Shop: return Shop::ShopController::Instance().Get();
    case ButtonType::Village: return VillageController::Instance().Get();
  }
  // Reached only by a value outside the enum; a screen that is absent gives null above instead.
  throw std::out_of_range("no such tab");
}

struct LevelSpan {
  int gained;
  int needed;
};

/// None at the top level, and before the account is loaded.
std::optional<LevelSpan> SpanOf(int exp, int level, const std::vector<PlayerLevel>& table) {
  // `table[level - 1]` is where the level begins and `table[level]` where the next does, so both
  // must exist. With thresholds 0, 100 and 250, level 2 and 130 experience give 30 gained of 150
  // needed, while level 3 has no next entry and gives none.
  if (level < 1 || level >= std::ssize(table)) return std::nullopt;
  return LevelSpan{exp - table[level - 1].xp, table[level].xp - table[level - 1].xp};
}

}  // namespace

void HomeScreenController::OnEnable() {
  using Tab = HomeScreenMenu::Tab;
  menu->ButtonClickedObservable().Subscribe(UntilDisabled(), [this](const Tab& tab) {
    // The screen shows once the tab has moved: its pictures are read meanwhile.
    if (IController* chosen = ControllerOf(tab->buttonType)) chosen->Prepare();
    menu->SwitchActiveButton(tab, 1);
  });
  // The screens change here and not at the tap, so they follow the switches started from code as
  // well.
  menu->ActiveButtonSwitched().Subscribe(UntilDisabled(), [this](const Tab& tab) { MenuActiveButtonSwitched(*tab); });
  settingsButton->Clicked().Subscribe(UntilDisabled(), [] { SettingsManager::Instance()->Display(); });
  using enum Shop::ShopSectionType;
  topPanelView->BuyLifesClicked().Subscribe(UntilDisabled(), [this] { OpenShopAt(Lives); });
  topPanelView->BuyGemsClicked().Subscribe(UntilDisabled(), [this] { OpenShopAt(Gems); });
  topPanelView->BuyCoinsClicked().Subscribe(UntilDisabled(), [this] { OpenShopAt(Coins); });
}

void HomeScreenController::Start() {
  SetModels();
  // The characters and shop screens are optional, so they are subscribed to only if the scene has
  // them.
  if (const auto characters = Characters::CharactersController::Instance()) {
    characters->SectionOpened().Subscribe(UntilDestroyed(), [this] { bottomPanelView->Hide(); });
    characters->SectionClosed().Subscribe(UntilDestroyed(), [this] { bottomPanelView->Display(); });
  }
  if (const IController* shop = ControllerOf(ButtonType::Shop)) {
    shop->Displayed().Subscribe(UntilDestroyed(), [this] { greeGiftTooptip->SetActive(false); });
    shop->Hidden().Subscribe(UntilDestroyed(), [this] { greeGiftTooptip->SetActive(true); });
  }
  topPanelView->UserpicClicked().Subscribe(UntilDestroyed(), [] { StateHolder::Instance()->FacebookConnect(); });
  // Rewards that arrive before this moment wait in PendingEndRewards. The first call collects
  // them, and only then does the subscription take over for later arrivals; First keeps further
  // visits to the map from adding more subscriptions.
  Map::MapController::Instance()->Displayed().Delay(0.5).First().Subscribe(UntilDestroyed(), [this] {
    HandlPendingEndRewards();
    StateHolder::Instance()->EndRewardsArrived().Subscribe(UntilDestroyed(), [this] { HandlPendingEndRewards(); });
  });
  Broker::Receive<Menu::EmitUnlockAtMessage>().Subscribe(UntilDestroyed(), [this] { OnPulseProgress(); });
}

void HomeScreenController::SetModels() {
  PlayerRemoteData& player = Player();
  // Progress depends on the level as well as on the experience, so a level change re-emits the
  // current experience. Without the merge, a level that changes alone would leave the bar and its
  // label at the old level's figures.
  const Stream<int> exp = player.Exp.Merge(player.Level.Changes().Select([] { return Player().Exp.Value(); }));
  topPanelView->SetModel({*Hub().UserPic(), player.Coins, player.Gems, player.Name, player.Level,
                          exp.Select(&GetLevelProgress), exp.Select(&GetLevelProgressLabel)});
  lifesView->SetModel({player.Lives.Select([](int lives) { return std::to_string(lives); }),
                       player.NextLifeIn.Select([](int left) { return left < 0 ? "" : FormatSecondsForLifes(left); }),
                       player.NextLifeIn.Select([](int left) { return left >= 0; })});
  bottomPanelView->SetModel(
      {player.NextGiftIn.Select(&FormatFreeGiftTimeLeftTime), ShopDataManager::Instance()->GetUpgradesCount()});
}

Stream<> HomeScreenController::SwitchActiveButton(ButtonType buttonType, float timeScale) {
  if (IController* chosen = ControllerOf(buttonType)) chosen->Prepare();
  menu->SwitchActiveButton(buttonType, timeScale);
  // The extra frame lets MenuActiveButtonSwitched display the screen before the caller goes on,
  // for instance to scroll it.
  return menu->ActiveButtonSwitched().AsUnit().DelayFrame(1);
}

void HomeScreenController::OpenShopAt(Shop::ShopSectionType section) {
  // The scroll waits until the switch is over. First makes it happen once; otherwise each later
  // tab switch would scroll the shop again.
  SwitchActiveButton(ButtonType::Shop).First().Subscribe(UntilDestroyed(), [section] {
    Shop::ShopController::Instance()->ScrollTo(section);
  });
}

void HomeScreenController::SetScreenMaskOnButton(ButtonType buttonType) {
  const auto button = menu->GetMenuButton(buttonType);
  // Checked before the mask is displayed, so a type without a button brings up no mask without a
  // hole.
  if (!button) return;
  ScreenMaskInstance::Instance()->Display();
  ScreenMaskInstance::Instance()->CreateHoleWithPaw(*button, kMaskMargin);
}

void HomeScreenController::MenuActiveButtonSwitched(const HomeScreenMenuButton& button) {
  using enum ButtonType;
  IController* const chosen = ControllerOf(button.buttonType);
  // Returns before anything is hidden, so a tab without a screen leaves the current one in place.
  if (!chosen) return;
  // This list has to name every ButtonType: a screen left out of it would stay displayed behind
  // the others.
  for (const ButtonType type : {Characters, Mountains, Wheel, Village, Shop}) {
    if (IController* other = ControllerOf(type); other && other != chosen) other->Hide();
  }
  chosen->Display();
}

void HomeScreenController::HandlPendingEndRewards() {
  Core::PendingEndRewards& pending = StateHolder::Instance()->PendingEndRewards;
  // The exchange empties the pending rewards as it hands them over, so the next call can't show
  // the same ones again.
  LevelCompleted::LevelCompletedController::Instance()->Display(std::exchange(pending, {}));
}

void HomeScreenController::OnPulseProgress() {
  // From the resting size, so that overlapping pulses can't leave the bar swollen.
  Tween::Value(UntilDestroyed(), 1.0f, kPulseScale, progressPulseDuration, [this](float scale) {
    progress->Object().SetLocalScale(scale);
  }).SetLoops(2, LoopType::Yoyo);
}

float HomeScreenController::GetLevelProgress(int exp) {
  return GetLevelProgressAt(exp, Player().Level.Value(), StateHolder::Instance()->PlayerLevels());
}

std::string HomeScreenController::GetLevelProgressLabel(int exp) {
  return GetLevelProgressLabelAt(exp, Player().Level.Value(), StateHolder::Instance()->PlayerLevels());
}

// 30 gained of 150 needed gives 0.2. The casts matter, as integer division would give 0. Without a
// span, or with nothing needed, the result is 1, which also avoids dividing by zero.
float HomeScreenController::GetLevelProgressAt(int exp, int level, const std::vector<PlayerLevel>& table) {
  const auto span = SpanOf(exp, level, table);
  // A level that asks for nothing more is as good as done.
  return span && span->needed > 0 ? static_cast<float>(span->gained) / static_cast<float>(span->needed) : 1;
}

std::string HomeScreenController::GetLevelProgressLabelAt(int exp, int level, const std::vector<PlayerLevel>& table) {
  const auto span = SpanOf(exp, level, table);
  // Only a missing span reads "Max"; 30 gained of 150 needed reads "30/150".
  return span ? fmt::format("{}/{}", span->gained, span->needed) : "Max";
}

std::string HomeScreenController::FormatSecondsForLifes(int seconds) {
  // Minutes aren't padded but seconds are: 125 gives "2:05".
  return fmt::format("{}:{:02}", seconds % kHour / kMinute, seconds % kMinute);
}

std::string HomeScreenController::FormatSecondsForGifts(int seconds) {
  const int hours = seconds % kDay / kHour;
  const int minutes = seconds % kHour / kMinute;
  // The hours appear only from one hour on, and then a dot sets off the seconds: 3725 gives
  // "01:02.05", but 125 gives "02:05".
  return hours >= 1 ? fmt::format("{:02}:{:02}.{:02}", hours, minutes, seconds % kMinute)
                    : fmt::format("{:02}:{:02}", minutes, seconds % kMinute);
}

std::string HomeScreenController::FormatFreeGiftTimeLeftTime(int seconds) {
  // Zero counts as ready; 125 gives "FREE GIFT IN 02:05".
  return seconds <= 0 ? "OPEN PRESENT" : "FREE GIFT IN " + FormatSecondsForGifts(seconds);
}

}  // namespace Pelmar::HomeScreen
