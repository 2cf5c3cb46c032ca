/*
 * Builds the screen that closes a run and switches between its tabs. Display poses the rider,
 * finds the level, then sets up the main view, the first tab and the lives box, in that order. The
 * buttons become commands that call this class's methods, and a tab's command is barred while that
 * tab is current. The commands and their handlers live in one bag, which Hide empties.
 */
#include "game/menu/endscreen/EndScreenController.h"

#include "engine/rx/Rx.h"
#include "game/framework/Logger.h"
#include "game/framework/utils/Formatters.h"
#include "game/levels/LevelDescriptor.h"
#include "game/levels/LevelSelector.h"
#include "game/menu/details/LevelObjectivesController.h"
#include "game/menu/endscreen/EndScreenLivesBox.h"
#include "game/menu/endscreen/EndScreenSkin.h"
#include "game/menu/endscreen/EndScreenView.h"
#include "game/menu/endscreen/EndScreenWatchAdView.h"
#include "game/menu/leaderboards/LeaderboardsController.h"
#include "game/run/GameEngine.h"
#include "game/run/RunInstances.h"
#include "game/state/IStateHolder.h"
#include "game/state/PelmarLevel.h"
#include "game/state/RunStatistics.h"

namespace Pelmar::EndScreen {

using Board = Leaderboars::LeaderboardsController::Mode;

namespace {

/// A level that the catalogue doesn't know, such as one being tried out, is described by itself.
Map::LevelPtr LoadedCatalogueLevel() {
  // A level has to be loaded, as the pointer is used unchecked.
  const PelmarLevel& loaded = *Hub().LoadedLevel();
  const auto selector = Hub().LevelSelector();
  // The level comes back by pointer, so the stars that Display raises on it are seen by whoever
  // else holds that pointer.
  if (Map::LevelPtr known = selector ? selector->TryGetLevel(loaded.ShortCode) : nullptr) return known;
  // Just the code, type and thresholds are known here; the other fields keep their defaults.
  auto level = std::make_shared<Map::Level>();
  level->ShortCode = loaded.ShortCode;
  level->LevelType = loaded.Descriptor->LevelType();
  level->Star1 = loaded.Descriptor->Star1();
  level->Star2 = loaded.Descriptor->Star2();
  level->Star3 = loaded.Descriptor->Star3();
  return level;
}

EndScreenModel::TabSet TabsFor(EndScreenMode mode, DisplayOptions options) {
  if (Has(options, DisplayOptions::HideTabs)) return {};
  // The reward tab takes the place of the objectives tab, so a screen with tabs offers three of
  // the four.
  const bool reward = mode == EndScreenMode::Reward;
  return {.Social = true, .Global = true, .Reward = reward, .Objectives = !reward};
}

}  // namespace

void EndScreenController::Start() {
  // Free levels, unlimited lives and unreported runs cost none.
  Player().Lives.Subscribe(UntilDestroyed(), [this, before = std::make_shared<int>(0)](int lives) {
    // Each value is compared with the one before, then stored. Starting from 0, a first value of 3
    // is no drop, while 3 followed by 2 sets the flag. A later gain doesn't clear it.
    lifeSpent |= lives < std::exchange(*before, lives);
  });
}

void EndScreenController::Display(const ServerEndScreenModeData& data, DisplayOptions options) {
  using Animation = EndScreenCharacterPreview::Animation;
  // One star is enough for the success pose.
  characterPreview->Display(equipment, data.stars < 1 ? Animation::Fail : Animation::Success);
  // The tabs and the badge read this field, so it is set before any of them is built.
  level = LoadedCatalogueLevel();
  // A worse run takes no stars away: 3 held and 1 earned stays 3, while 1 held and 2 earned
  // becomes 2. The main view still shows what this run earned.
  level->NumStars = std::max(level->NumStars, data.stars);
  SetupMainView(data, options);
  SetupSubview(data.mode, options);
  SetupLivesView(options);
}

// Undoes what Display changed in the world. The level stays set, so IsShown remains true
// afterwards.
void EndScreenController::Hide() {
  characterPreview->Hide();
  if (const auto bend = WorldBendControllerInstance::Instance()) bend->SetEnabled(true);
  disposables.Clear();
}

void EndScreenController::SetupSkin() {
  const LevelDescriptor& descriptor = *Hub().LoadedLevel()->Descriptor;
  // The first pair for the level's type wins, so a later duplicate has no effect.
  const auto match = std::find_if(skins.begin(), skins.end(),
                                  [&](const auto& pair) { return pair.LevelType == descriptor.LevelType(); });
  Instantiate(match == skins.end() ? fallbackSkin : match->Skin, *skinContainer)
      .SetModel({descriptor.MainObjectiveFormatted(), FormatTime(RunStatistics::Instance().Duration().Value()),
                 descriptor.Star1Formatted(), descriptor.Star2Formatted(), descriptor.Star3Formatted()});
}

void EndScreenController::SetupMainView(const ServerEndScreenModeData& data, DisplayOptions options) {
  using Self = EndScreenController;
  SetupSkin();
  Map::LevelBadgeModel badge = Map::LevelBadgeModel::Of(level);
  // A coming level is grey and can't be tapped, while one that is locked for a time is grey but
  // still answers.
  badge.Grey = level->TempLocked || level->ComingSoon;
  badge.Interactable = !level->ComingSoon;
  badge.ComingSoon = level->ComingSoon;

  // Feeds both replay commands, once as it is and once negated, so that a tap either restarts the
  // run or offers lives.
  const Stream<bool> hasLives = Player().Lives.Select([](int lives) { return lives > 0; });
  endScreenView->Display();
  endScreenView->SetModel({
      .Stars = data.stars,
      .LevelBadge = std::move(badge),
      .FriendsButtonCommand = CreateTabReactiveCommand(CurrentTab::Social, &Self::SetupFriendsView),
      .GlobalButtonCommand = CreateTabReactiveCommand(CurrentTab::Global, &Self::SetupGlobalView),
      .RewardButtonCommand = CreateTabReactiveCommand(CurrentTab::Reward, &Self::SetupWatchAdView),
      .ObjectivesButtonCommand = CreateTabReactiveCommand(CurrentTab::Objectives, &Self::SetupObjectivesView),
      .Tabs = TabsFor(data.mode, options),
      .Buttons = {.Share = !Has(options, DisplayOptions::HideShare),
                  .Replay = !Has(options, DisplayOptions::HideRestart),
                  .Continue = true},
      .ShareCommand = CreateReactiveCommand(&Self::OnShareClicked),
      .ReplayCommand = CreateReactiveCommand(hasLives, &Self::OnReplayClicked),
      .NoLivesReplayCommand =
          CreateReactiveCommand(hasLives.Select([](bool has) { return !has; }), &Self::OnNoLivesReplayCommand),
      .ContinueCommand = CreateReactiveCommand(&Self::OnContinueClicked),
  });

  // The other modes end here; this one opens the offer of lives over the finished screen at once.
  if (data.mode != EndScreenMode::Lives) return;
  using namespace Constants::MaxEndurance;
  // With 2 lives of at most 5, the header ends in "(2/5)" in smaller type.
  RequestLivesForVideo(fmt::format("{} <size=24>({}/{})</size>", Header, Player().Lives.Value(), Hub().MaxLives()),
                       Message, Amount);
}

void EndScreenController::SetupSubview(EndScreenMode mode, DisplayOptions options) {
  // The option outranks the mode, so it must be tested first.
  if (Has(options, DisplayOptions::ForceObjectives) || mode == EndScreenMode::Objectives) return SetupObjectivesView();
  if (mode == EndScreenMode::Reward) return SetupWatchAdView();
  if (mode == EndScreenMode::Global) return SetupGlobalView();
  // Whatever mode is left, Lives included, begins with friends.
  SetupFriendsView();
}

void EndScreenController::SetupLivesView(DisplayOptions options) {
  // The box is neither counted nor bound when hidden.
  if (Has(options, DisplayOptions::HideLives)) return livesContainer->Object().SetActive(false);
  livesContainer->Display(lifeSpent);
  livesContainer->livesAddButton->Clicked().Subscribe(UntilDestroyed(), [this] { OnLivesAddClicked(); });
}

// Clears the stage for the caller, which then shows its own content. Friends and global share one
// leaderboard controller, so it is hidden between those two as well. Setting the tab last bars its
// own button and frees the previous one.
void EndScreenController::SwitchTab(CurrentTab tab) {
  watchAdView->Hide();
  objectivesController->Hide();
  leaderboardsController->Hide();
  currentTab.Set(tab);
}

void EndScreenController::SetupObjectivesView() {
  SwitchTab(CurrentTab::Objectives);
  objectivesController->Display(*level);
}

void EndScreenController::SetupFriendsView() {
  SwitchTab(CurrentTab::Social);
  leaderboardsController->Display(level->ShortCode, Board::Social);
}

void EndScreenController::SetupGlobalView() {
  SwitchTab(CurrentTab::Global);
  leaderboardsController->Display(level->ShortCode, Board::Global);
}

void EndScreenController::SetupWatchAdView() {
  Logger::Log(this, "SetupWatchAdView");
  SwitchTab(CurrentTab::Reward);
  watchAdView->Display();
  Bag& whileShown = watchAdView->externalDisposables;
  // Tied to two bags, the ad view's and this screen's, so that clearing the latter in Hide also
  // ends it.
  watchAdView->earnButton->Clicked().Subscribe(whileShown, [this] { EarnClicked(); }).EndWith(disposables);
  watchAdView->openGiftButton->Clicked().Subscribe(whileShown, [this] { OpenClicked(); }).EndWith(disposables);
}

ReactiveCommand<> EndScreenController::CreateReactiveCommand(Handler action) {
  // A condition that is constantly true, for buttons that depend on nothing.
  return CreateReactiveCommand(Rx::Return(true), action);
}

ReactiveCommand<> EndScreenController::CreateReactiveCommand(const Stream<bool>& canExecute, Handler action) {
  // The command and its handler share the bag, so Hide drops both together.
  const ReactiveCommand<> command(disposables, canExecute);
  command.Subscribe(disposables, [this, action] { (this->*action)(); });
  return command;
}

ReactiveCommand<> EndScreenController::CreateTabReactiveCommand(CurrentTab tab, Handler action) {
  // While Global is current its button is barred and the others are allowed, so a tab can't be set
  // up twice in a row by tapping.
  return CreateReactiveCommand(currentTab.Select([tab](CurrentTab current) { return current != tab; }), action);
}

void EndScreenController::OnReplayClicked() {
  // The exchange gives the old value, so the first tap passes and later ones don't. Replay,
  // continue and the way to the shop share the flag, and nothing lowers it again: whichever comes
  // first wins.
  if (!std::exchange(leaving, true)) GameEngine::Instance()->Restart();
}

void EndScreenController::OnContinueClicked() {
  if (!std::exchange(leaving, true)) Hub().SwitchToMenuMode();
}

}  // namespace Pelmar::EndScreen
