/*
 * Checks small menu widgets on one canvas: each test builds its widget, sets it up, lets time or
 * frames pass where it moves, and reads the resulting state.
 */
#include "game/menu/map/MapScrolling.h"
#include "game/menu/widgets/ListWidgets.h"
#include "game/menu/widgets/UIMove.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/Objectives.h"
#include "support/WorldTest.h"

namespace Pelmar {
namespace {

class MenuWidgets : public WorldTest {
 protected:
  GameObject& canvas = Kit::FullCanvas(GameObject::Create()).Object();
};

TEST_F(MenuWidgets, WonStarsLightUpInTurn) {
  using enum LevelDetails::StarState;
  auto& badge = Scenes::BuildDetailsBadge(canvas, {});
  badge.SetModel({nullptr, Yellow, Blue, Yellow});
  const auto lit = [&] {
    return std::array{badge.star1->sprite == badge.yellowStar, badge.star2->sprite == badge.yellowStar,
                      badge.star3->sprite == badge.yellowStar};
  };
  // Stars 1 and 3 are won. None is lit at first, star 1 is by 1 s and star 3 by 1.4 s, while star
  // 2 stays blue.
  badge.AnimateStars();
  EXPECT_EQ(lit(), (std::array{false, false, false}));
  RunFor(1);
  EXPECT_EQ(lit(), (std::array{true, false, false}));
  RunFor(0.4);
  EXPECT_EQ(lit(), (std::array{true, false, true}));
}

TEST_F(MenuWidgets, AMoverWaitsAtItsTargetsHeightAndSlidesHome) {
  RectTransform& element = RectTransform::Of(Kit::Group(canvas, "Element", Kit::At(30, 40, 10, 10)));
  auto& mover = element.Object().Add<UIMove>();
  mover.Target = Kit::Group(canvas, "Target", Kit::Bottom(0, 500, 10, 10));
  mover.SetValues(1, 0.5f);
  Frames();
  mover.TriggerMove();
  // The two values add up to 1.5 s: at 0.4 s the element still waits at the target's y of 500 with
  // its own x of 30, and at 1.6 s it is home.
  RunFor(0.4);
  EXPECT_EQ(element.AnchoredPosition(), Vec2(30, 500));
  RunFor(1.2);
  EXPECT_EQ(element.AnchoredPosition(), Vec2(30, 40));
}

TEST_F(MenuWidgets, AParallaxLayerFollowsAtItsFactor) {
  RectTransform* layer = nullptr;
  RectTransform& reference = RectTransform::Of(Kit::Group(canvas, "Map", Kit::At(5, 5, 10, 10)));
  Instantiate(
      [&](GameObject& root) {
        layer = &RectTransform::Of(root);
        root.Add<HomeScreen::MapParallax>().referenceTransform = reference;
      },
      canvas);
  // The map drops by 200, from 5 to -195, and the layer by 100, so it follows at half the
  // distance.
  reference.SetAnchoredPosition({5, -195});
  Frames(3);
  EXPECT_EQ(layer->AnchoredPosition(), Vec2(0, -100));
}

TEST_F(MenuWidgets, AnAchievementUncoversItsStarsOnlyWhenAllAreWon) {
  struct Case {
    int total, best;
    /// From the left: blue or not, then yellow or not.
    std::string shown;
  };
  // Yellow stars are on for as many slots as the total, with the blue ones on too until best
  // reaches it; slots past the total stay blue. Total 2 and best 3 give -y, -y, b-.
  for (const Case& row : {Case{3, 2, "bybyby"}, Case{3, 3, "-y-y-y"}, Case{2, 3, "-y-yb-"}, Case{1, 0, "byb-b-"}}) {
    auto& widget = canvas.AddChild().Add<StarsAchievement>();
    widget.scoreTxt = Kit::Text(widget, "", {});
    for (int i = 0; i < 3; ++i) {
      widget.starsBlue[i] = widget.Object().AddChild();
      widget.starsYellow[i] = widget.Object().AddChild();
    }
    widget.SetUp("", row.total, row.best);
    std::string shown;
    for (int i = 0; i < 3; ++i) {
      shown += {widget.starsBlue[i]->ActiveSelf() ? 'b' : '-', widget.starsYellow[i]->ActiveSelf() ? 'y' : '-'};
    }
    EXPECT_EQ(shown, row.shown);
  }
}

}  // namespace
}  // namespace Pelmar
