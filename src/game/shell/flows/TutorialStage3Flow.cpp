/*
 * Directs the player to the second level on the map, then leaves its attempts to runs. The map is
 * centred under a closed mask, and a hole over the level opens afterwards. A click on the level
 * lifts the mask and starts it.
 */
#include "game/shell/flows/TutorialStage3Flow.h"

#include "game/menu/map/MapController.h"
#include "game/run/Messages.h"
#include "game/run/taptoplay/TapToPlayController.h"
#include "game/run/taptoplay/TapToPlayHands.h"
#include "game/shell/mask/ScreenMask.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Core::inline Flows {
namespace {

constexpr float kCentringSpeedFactor = 10;

Map::MapController& TheMap() { return *Map::MapController::Instance(); }

}  // namespace

void TutorialStage3Flow::Arm() {
  AbstractFlow::Arm();
  runs.Listen();
  ReceiveMessage<DisplayTapToStartMessage>([this] { OnDisplayTapToStart(); });
  ReceiveMessage<Run::GameStartedMessage>([] { Run::TapToPlayHandsInstance::Instance()->FadeOut(); });
  // The map may be open already when the stage is armed, and its message may then have gone by.
  if (TheMap().IsVisible()) return OnMapDisplayed();
  ReceiveSingleMessage<MapDisplayedMessage>([this] { OnMapDisplayed(); });
}

void TutorialStage3Flow::OnMapDisplayed() {
  const Map::LevelPtr level = Hub().LevelSelector()->TryGetLevel(LevelShortCode);
  if (!level || !level->Unlocked) return GiveUp();

  // The old badge is found through the last played level, so it has to be quietened before that
  // value changes.
  if (const auto badge = TheMap().View().GetLevelBadgeView(Player().LastPlayedLevelShortCode.Value())) {
    badge->StopAnimation();
    badge->SetGlow(false);
  }
  Player().LastPlayedLevelShortCode.Set(LevelShortCode);
  TheMap().SetupLastPlayedLevelBadge();
  // Without a hole as yet: a drag would cut the centring short.
  ScreenMaskInstance::Instance()->Display();
  // The hole waits for the centring to finish, because the level moves on the screen until then.
  // The scroll lock then keeps the two aligned.
  TheMap().CenterOnLastPlayedLevel(kCentringSpeedFactor).OnComplete([] {
    TheMap().SetScreenMaskOnLevel(LevelShortCode);
    TheMap().SetScrollLock(true);
  });
  ReceiveSingleMessage<LevelClickedMessage>([](const LevelClickedMessage& message) {
    ScreenMaskInstance::Instance()->Hide();
    TheMap().SetScrollLock(false);  // this map stays if the level can't be loaded
    Hub().StartLevel(message.Level->ShortCode);
  });
}

void TutorialStage3Flow::OnDisplayTapToStart() {
  Run::TapToPlayController& layer = *Run::TapToPlayControllerInstance::Instance();
  // The first start shows the plain layer; from the second on, after a failed attempt, the hint
  // comes with it.
  if (++startsCount == 1) return layer.Display();
  layer.DisplayWithPopupText(Constants::Tutorial::LookOutForTreesAndRocks);
}

}  // namespace Pelmar::Core::inline Flows
