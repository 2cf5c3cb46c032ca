/*
 * Holds the state that the end screen's two source files share: the level on show, the current
 * tab, the bags of subscriptions and the flags that stop an action from being started twice.
 * Display has to come first, as the tabs use the level it finds. The offers can outlast the
 * screen, so their replies don't rely on this object being there.
 */
#pragma once

#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/framework/GameTypes.h"
#include "game/framework/Holders.h"
#include "game/menu/endscreen/EndScreenCharacterPreview.h"
#include "game/run/DisplayOptions.h"
#include "game/state/records/ServerRewards.h"

namespace Pelmar::LevelObjectives {
class LevelObjectivesController;
}
namespace Pelmar::Leaderboars {
class LeaderboardsController;
}
namespace Pelmar::Map {
struct Level;
}
namespace Pelmar::Services {
class MediaSharing;
}

namespace Pelmar::EndScreen {

class EndScreenLivesBox;
class EndScreenSkin;
class EndScreenView;
class EndScreenWatchAdView;

/// A run's result, and where to go from there. EndScreenOffers.cpp has what videos, the shop and sharing lead to.
class EndScreenController : public BehaviourSingleton<EndScreenController> {
 public:
  using DisplayOptions = Pelmar::DisplayOptions;
  enum class CurrentTab : std::uint8_t { Global, Social, Objectives, Reward };
  struct LevelTypeEndScrennSkinPair {
    Map::LevelType LevelType;
    Template<EndScreenSkin> Skin;
  };

  /// Once, for the loaded level.
  void Display(const ServerEndScreenModeData& data, DisplayOptions options);
  /// Puts the preview out and unbinds the buttons. The screen itself goes with the scene.
  void Hide();
  bool IsShown() const { return level != nullptr; }
  // Replaces any earlier offer. `amount` is both what the popup promises and what is asked of the
  // server once the video is rewarded.
  void RequestLivesForVideo(std::string header, std::string message, int amount);

  Ref<EndScreenView> endScreenView;
  Ref<EndScreenWatchAdView> watchAdView;
  Ref<LevelObjectives::LevelObjectivesController> objectivesController;
  Ref<Leaderboars::LeaderboardsController> leaderboardsController;
  // Searched in order by level type; a type without an entry gets the fallback skin.
  std::vector<LevelTypeEndScrennSkinPair> skins;
  Template<EndScreenSkin> fallbackSkin;
  Ref<GameObject> skinContainer;
  Ref<EndScreenCharacterPreview> characterPreview;
  // What the rider wears in the preview; everything is on by default.
  EndScreenCharacterPreview::Equipment equipment;
  Ref<EndScreenLivesBox> livesContainer;
  /// Lasts as long as the world.
  Services::MediaSharing* sharing = nullptr;

 protected:
  void Start() override;

 private:
  using Handler = void (EndScreenController::*)();

  void SetupSkin();
  void SetupMainView(const ServerEndScreenModeData& data, DisplayOptions options);
  void SetupSubview(EndScreenMode mode, DisplayOptions options);
  void SetupLivesView(DisplayOptions options);
  void SetupObjectivesView();
  void SetupFriendsView();
  void SetupGlobalView();
  void SetupWatchAdView();
  void SwitchTab(CurrentTab tab);

  ReactiveCommand<> CreateReactiveCommand(Handler action);
  ReactiveCommand<> CreateReactiveCommand(const Stream<bool>& canExecute, Handler action);
  ReactiveCommand<> CreateTabReactiveCommand(CurrentTab tab, Handler action);

  void OnReplayClicked();
  void OnContinueClicked();
  void OnNoLivesReplayCommand();
  void OnLivesAddClicked();
  void OnShareClicked();
  // Shares the file, then deletes it.
  void OnRecordCompleted(const std::filesystem::path& path);
  void EarnClicked();
  void OpenClicked();
  // An empty gift counts as a failed opening and shows no popup.
  void GetRewardedVideoResponse(const ServerRewardItems& gift);

  Bag disposables;
  // Emptied by each new offer, so only the latest one's watch button has a handler.
  Bag livesOffer;
  // Apart from the other bags, so that asking for the shop again replaces just the earlier
  // request.
  Bag shopOffer;
  ReactiveProperty<CurrentTab> currentTab{CurrentTab::Global};
  // Null until Display.
  std::shared_ptr<Map::Level> level;
  // Raised by any drop in lives since Start, and read when the lives box is set up.
  bool lifeSpent = false;
  // Raised by the first way out taken, and never lowered.
  bool leaving = false;
  // Up from the tap until the clip is shared and deleted, or the recording fails.
  bool sharingNow = false;
};

}  // namespace Pelmar::EndScreen
