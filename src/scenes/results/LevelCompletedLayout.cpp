/*
 * Builds the overlay that shows a finished level's rewards over the map, as hidden steps: a new
 * highscore, a path reward, a coin reward and a new level. The view gets the containers, badges
 * and texts of the steps, and the controller gets the view. A tap area over the whole overlay
 * takes the taps, and TapHint shows its text while the view says that it is touchable.
 */
#include "game/menu/levelcompleted/LevelCompletedController.h"
#include "game/menu/levelcompleted/LevelCompletedView.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Confetti.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MapBadges.h"
#include "scenes/menu/Objectives.h"
#include "scenes/results/ResultsScenes.h"

namespace Pelmar::Scenes {

namespace {

using namespace Kit;
using namespace LevelCompleted;

constexpr float kBadgeSize = 320;

/// Asks for a tap whenever one would count.
class TapHint final : public Component {
 public:
  Ref<LevelCompletedView> view;
  Ref<GameObject> hint;

 private:
  // This runs on the overlay and not on the hint, because a component on an inactive object gets
  // no updates and could never show it again.
  void LateUpdate() override { hint->SetActive(view->IsTouchable()); }
};

// The steps share one place, 40 below the middle. The confetti goes off as the container is
// activated, so showing a step is all it takes.
GameObject& StepContainer(Node overlay, std::string name) {
  GameObject& container = Hidden(Group(overlay, std::move(name), At(0, -40, 750, 1000)));
  Confetti(container).onEnable = true;
  return container;
}

/// Inside the badge, so that they grow and leave with it.
void AddRays(Node badge, Color tint) { Sunburst(badge, Sized(860, 860), tint).SetSiblingIndex(0); }

/// Narrower than the screen, so that a long title keeps clear of its edges.
Label& StepTitle(Node container, std::string title, float y) {
  return Text(container, std::move(title), At(0, y, 620, 130), Title(84).In(kYellow).OneLine());
}

// The title is higher here than over the rewards, because the badge's stars reach 160 + 0.4 * 320
// = 288 above the middle. A title 130 high at 400 starts at 335 and clears them, while one at 340
// would start at 275.
void BuildHighscore(Node overlay, LevelCompletedView& view) {
  GameObject& container = StepContainer(overlay, "Highscore");
  view.highscoreContainer = container;
  view.levelDetailsBadge = BuildDetailsBadge(container, Sized(kBadgeSize, kBadgeSize));
  view.levelDetailsBadge->starDuration = 0.4f;
  AddRays(*view.levelDetailsBadge, kYellow.WithA(0.8f));
  view.newHighscoreText = StepTitle(container, "NEW HIGHSCORE!", 400);
  // The text hangs 260 below the pivot, which sits at the badge's centre, so scaling or turning
  // the pivot moves the text about that centre.
  GameObject& pivot = Group(container, "ExpPivot", Sized(10, 10));
  view.expPivot = RectTransform::Of(pivot);
  view.expText = Text(pivot, "", At(0, -260, 500, 130), Heading(96));
}

Map::LevelRewardBadgeView& BuildPrize(Node container) {
  Map::LevelRewardBadgeView& badge = BuildRewardBadge(container, Sized(kBadgeSize, kBadgeSize));
  AddRays(badge, kYellow.WithA(0.8f));
  // Relies on the badge having a label inside newLabel.
  badge.newLabel->GetInChildren<Label>()->style.size = 64;
  return badge;
}

void BuildRewards(Node overlay, LevelCompletedView& view) {
  view.progressionRewardContainer = StepContainer(overlay, "PathReward");
  view.levelRewardBadgeView = BuildPrize(*view.progressionRewardContainer);
  view.progressionRewardText = StepTitle(*view.progressionRewardContainer, "YOUR REWARD!", 340);

  view.coinsRewardContainer = StepContainer(overlay, "CoinsReward");
  view.coinsRewardBadgeView = BuildPrize(*view.coinsRewardContainer);
  view.coinsRewardText = StepTitle(*view.coinsRewardContainer, "STAR BONUS!", 340);
}

void BuildNewLevel(Node overlay, LevelCompletedView& view) {
  GameObject& container = StepContainer(overlay, "NewLevel");
  view.newLevelContainer = container;
  view.newLevelDetailsBadge = BuildDetailsBadge(container, Sized(kBadgeSize, kBadgeSize));
  AddRays(*view.newLevelDetailsBadge, kSky.WithA(0.8f));
  // A child of the badge, so it scales with it. It spans -234 to -126 and so lies across the
  // badge's lower edge at -160.
  view.levelNumber = Ribbon(*view.newLevelDetailsBadge, "", At(0, -180, 300, 108));
  view.levelNumber->style.size = 60;
  view.newLevelText = StepTitle(container, "LEVEL UNLOCKED!", 400);
}

}  // namespace

void BuildLevelCompleted(GameObject& root) {
  FullCanvas(root, CanvasOrder::kResults);
  CanvasGroup& overlay = Hidden(FadingGroup(root, "LevelCompletedView"));
  overlay.alpha = 0;
  auto& view = overlay.Object().Add<LevelCompletedView>();
  // The controller sits on the root, which stays active, so it can work while the overlay is
  // hidden.
  root.Add<LevelCompletedController>().view = view;

  Dimmer(overlay).color.a = 0.85f;
  BuildHighscore(overlay, view);
  BuildRewards(overlay, view);
  BuildNewLevel(overlay, view);

  auto& hint = overlay.Object().Add<TapHint>();
  hint.view = view;
  hint.hint = Text(overlay, "TAP TO CONTINUE", Bottom(0, 220, 600, 64), Heading(42)).Object();
  Pulse(*hint.hint);
  // Comes last and is clear, so it lies over the steps and takes a tap anywhere on the screen.
  view.touchArea = Named("RewardTapArea", Surface(overlay, "", Fill(), Color::Clear()));
}

}  // namespace Pelmar::Scenes
