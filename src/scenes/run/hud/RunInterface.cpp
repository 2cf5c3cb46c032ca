/*
 * Lays out the coin counters, the pause buttons and the pause menu, and calls the builders of the
 * other run layers. In each display built here the controller or manager sits on the root and the
 * part that comes and goes is a hidden child, so hiding the view leaves its controller running.
 * What covers what is settled by the canvas orders, not by the order of the calls: the purse
 * display lies lowest, the two tap layers one above it and the common display above those.
 */
#include "scenes/run/hud/RunInterface.h"

#include "game/framework/ui/CanvasGroupFader.h"
#include "game/run/hud/CommonGameUIController.h"
#include "game/run/hud/GameUIManager.h"
#include "game/run/pause/PauseManager.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;

// Both displays put their coins in this same place, so a switch from one to the other doesn't move
// the number.
PillParts CoinPill(Node parent) { return Pill(parent, "icons/coin", "0", TopLeft(112, 62, 160, 56)); }

Button& PauseButton(Node parent, std::string name) {
  return IconButton(parent, std::move(name), "glyphs/pause", TopRight(68, 66));
}

void BuildCommonDisplay(GameObject& root) {
  // Above the areas that wait for a tap, so that the pause button can be reached after a skip.
  FullCanvas(root, CanvasOrder::kScreen + 2);
  // Hidden and transparent at once: to show it, the object must be switched on and its alpha
  // raised.
  CanvasGroup& group = Hidden(FadingGroup(root, "CommonGameUI"));
  group.alpha = 0;
  auto& view = group.Object().Add<CommonGameUIView>();
  const PillParts coins = CoinPill(view);
  view.coinsText = coins.label;
  view.coinIcon = coins.icon.Object();
  view.pauseButton = PauseButton(view, "PauseButton");
  root.Add<CommonGameUIController>().view = view;
}

void BuildPurseDisplay(GameObject& root) {
  auto& manager = root.Add<GameUIManager>();
  GameObject& canvas = Hidden(FullCanvas(root.AddChild("Canvas"), CanvasOrder::kScreen)).Object();
  manager.canvas = canvas;
  manager.HandIconHolder = Group(canvas, "HandHint");
  // Made before the hand, so the picture lies over the area. Both go with the holder when it is
  // hidden.
  manager.startAfterDistanceSkipButton = TapArea(*manager.HandIconHolder, "HandHintArea");
  Picture(*manager.HandIconHolder, "mascot/hand_right", Bottom(120, 220));
  manager.coinsText = CoinPill(canvas).label;
  manager.pauseButton = PauseButton(canvas, "PursePauseButton");
}

}  // namespace

void BuildPauseMenu(GameObject& root) {
  FullCanvas(root, CanvasOrder::kFrame);
  const PopupParts popup =
      Popup(root, "PauseMenu", "PAUSED", Sized(560, 560), {.tone = Tone::Blue, .closeButton = false});
  // Runs on real time, so that the menu still fades while the game's clock stands still.
  Hidden(popup.root).Add<CanvasGroupFader>().clock = Clock::Real;
  auto& menu = root.Add<PauseManager>();
  menu.canvas = popup.root;

  LinearLayout& buttons = Column(popup.body, Fill(), 22);
  menu.resumeButton = TextButton(buttons, "ResumeButton", "RESUME", Sized(420, 128), Tone::Green, "glyphs/play");
  // The captions tell the present state, not what a tap does: "SOUND ON" is on the button that
  // mutes. Both are in the column, so hide the one that doesn't apply.
  menu.muteAllButton = TextButton(buttons, "MuteButton", "SOUND ON", Sized(420, 104), Tone::Blue, "glyphs/sound_on");
  menu.unmuteAllButton =
      TextButton(buttons, "UnmuteButton", "SOUND OFF", Sized(420, 104), Tone::Purple, "glyphs/sound_off");
  menu.endRunButton = TextButton(buttons, "EndRunButton", "END RUN", Sized(420, 104), Tone::Red, "glyphs/flag");
}

void BuildRunInterface(GameObject& scene) {
  BuildCommonDisplay(scene.AddChild("Common display"));
  BuildPurseDisplay(scene.AddChild("Purse display"));
  BuildTapToPlay(scene.AddChild("Tap to play"));
  BuildSkipDistance(scene.AddChild("Skip distance"));
  BuildPauseMenu(scene.AddChild("Pause"));
}

}  // namespace Pelmar::Scenes
