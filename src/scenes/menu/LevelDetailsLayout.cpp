/*
 * Builds the popup with a level's details: badge and mascots on top, then three tabs, a page, and
 * the play button at the foot. BuildHeader and BuildTabs fill one LevelDetailsPopupView. The
 * objectives and the leaderboards are built into the same page rectangle, and
 * LevelDetailsController gets the view and both of their controllers.
 */
#include "scenes/menu/LevelDetailsLayout.h"

#include "game/menu/details/LevelDetailsController.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/Leaderboards.h"
#include "scenes/menu/Objectives.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using namespace LevelDetails;

void BuildHeader(GameObject& body, LevelDetailsPopupView& view) {
  Sunburst(body, Top(0, 170, 400), kSky);
  view.levelDetailsBadge = BuildDetailsBadge(body, Top(0, 166, 170));
  const BadgeParts number = Badge(body, "", Top(0, 256, 92, 54), Tone::Blue);
  view.levelNumber = number.label;
  view.levelNumberPlate = number.body.Object();
  Bob(Picture(body, "mascot/yeti_cheer", TopLeft(84, 210, 170)), 6);
  Bob(Picture(body, "mascot/pink_wave", TopRight(84, 210, 170)), 6, 2.6f);
}

void BuildTabs(GameObject& body, LevelDetailsPopupView& view) {
  const std::vector<TabParts> tabs = Tabs(body, {"Objectives", "Friends", "Global"}, TopBand(304, 88));
  const auto tabOf = [](const TabParts& parts) -> LevelDetailsPopupView::Tab {
    // Keeps a tab in full colour even while its button can't be pressed.
    parts.button.greysOut = false;
    return {parts.button, parts.selected.Object()};
  };
  // The indices follow the order of the titles given to Tabs.
  view.objectivesTab = tabOf(tabs[0]);
  view.friendsTab = tabOf(tabs[1]);
  view.globalTab = tabOf(tabs[2]);
}

}  // namespace

void BuildLevelDetails(GameObject& root) {
  // Under the popups that it opens.
  FullCanvas(root, CanvasOrder::kPopup - 1);
  // A taller screen gives a third of its extra height to the lists.
  const Spot panel{{0.5f, 1 / 3.0f}, {0.5f, 2 / 3.0f}, {0, -24}, {660, 666}};
  // With anchors a third of the canvas apart, the panel's height is that third plus 666: on a
  // canvas 1500 high, 500 + 666 = 1166.
  const PopupParts popup = Popup(root, "LevelDetailsPopup", "", panel);
  Hidden(popup.group).alpha = 0;
  auto& view = popup.root.Add<LevelDetailsPopupView>();
  view.header = popup.title;
  view.closeButton = popup.close;
  BuildHeader(popup.body, view);
  BuildTabs(popup.body, view);

  GameObject& play = Group(popup.body, "Play", Bottom(0, 62, 400, 124));
  Pulse(play, 0.04f);
  view.playButton = TextButton(play, "PlayButton", "PLAY", Sized(400, 124), Tone::Green, "glyphs/play");
  // Fills the same group as the play button, so one pulse serves both, and this one covers the
  // other if both are active.
  view.noLivesPlayButton =
      TextButton(play, "NoLivesPlayButton", "GET LIVES", Sized(400, 124), Tone::Pink, "glyphs/heart");

  // Starts above the play area, which ends at 124 from the bottom, and below the tabs, which end
  // at 304 + 88 = 392 from the top.
  const Spot page = Fill(0, 138, 0, 398);
  auto& controller = root.Add<LevelDetailsController>();
  controller.view = view;
  controller.objectivesController = BuildObjectives(popup.body, page);
  controller.leaderboardsController = BuildLeaderboards(popup.body, page);
}

}  // namespace Pelmar::Scenes
