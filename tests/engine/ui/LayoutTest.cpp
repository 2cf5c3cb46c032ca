/*
 * Checks how the interface finds components, places rectangles and fits text, against numbers
 * worked out by hand. The tests build small trees under the fixture's root, which is 750 by 1334
 * units with y pointing up. Tests of groups call Frames() before reading rectangles, while the
 * label tests read Layout() straight after changing text or style, with no frame in between.
 */
#include "engine/ui/Tree.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Pelmar::Engine {
namespace {

using LayoutTest = UiTest;

/// Its component part does not start where the object does.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 0;
};
// Tagged comes first and has data of its own, so the UiComponent base lies at another address. A
// cast between the two that kept the address unadjusted would read a wrong tag.
struct TaggedPart : Tagged, UiComponent {};

TEST_F(LayoutTest, TheWalksFindEachComponentOfAClassWhereverItsPartsLie) {
  for (int tag = 1; tag <= 3; ++tag) {
    auto& part = root.AddChild().Add<TaggedPart>();
    part.tag = tag;
    std::vector<Tagged*> found;
    Tree::ForEachEnabled<Tagged>(part.Object(), [&](Tagged& each) { found.push_back(&each); });
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], static_cast<Tagged*>(&part));
    EXPECT_EQ(found[0]->tag, tag);
    // The walk must tell classes apart too: a RectTransform on the same object is no TaggedPart.
    EXPECT_EQ(Tree::As<TaggedPart>(RectTransform::Of(part.Object())), nullptr);
  }
}

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsAndTheirTransforms) {
  RectTransform& panel = RectTransform::Of(root.AddChild()).Stretch({10, 20, 30, 40});
  RectTransform& corner = RectTransform::Of(panel.Object().AddChild()).Dock(Anchor::kTopRight, {-5, -5}, {50, 50});
  EXPECT_THAT(panel.ScreenRect().min, IsAt(10, 20));
  // The panel's top right is (750 - 30, 1334 - 40) = (720, 1294), and the corner sits 5 inside it.
  EXPECT_THAT(corner.ScreenRect().max, IsAt(715, 1289));

  // Setting a position rewrites the anchored offset: (700 - 720, 1200 - 1294) = (-20, -94). That
  // offset outlasts the resize: the root becomes 1600 high, the panel's top 1560, and the corner's
  // 1560 - 94 = 1466.
  corner.Object().SetPosition({700, 1200, 0});
  Screen::SetPixels(375, 800);
  Frames();
  EXPECT_THAT(corner.AnchoredPosition(), IsAt(-20, -94));
  EXPECT_THAT(corner.ScreenRect().max, IsAt(700, 1466));

  Tweens::AnchoredMove(corner, Tweens::Axis::X, 0, 0.1f);
  RunFor(0.2);
  EXPECT_THAT(corner.AnchoredPosition(), IsAt(0, -94));
}

TEST_F(LayoutTest, ARowSharesSpareRoomByFlexibleWidth) {
  GameObject& row = Node(root, {375, 50}, {750, 100});
  row.Add<LinearLayout>(LinearLayout::Direction::Horizontal, 10).padding = Insets::All(15);
  Node(row, {}, {100, 40});
  Node(row, {}, {100, 40}).SetActive(false);
  // The width of 5 plays no part. Padding, two gaps and the fixed child leave 750 - 30 - 20 - 100
  // = 600, shared as 200 and 400, so the children start at 125 and 335. The inactive child takes
  // neither room nor a gap.
  for (const float share : {1, 2}) Node(row, {}, {5, 40}).Add<LayoutElement>().flexibleWidth = share;
  Frames();
  EXPECT_THAT(RectTransform::Of(row.Child(2)).ScreenRect().min, IsAt(125, 30));
  EXPECT_THAT(RectTransform::Of(row.Child(3)).ScreenRect().min, IsAt(335, 30));
  EXPECT_THAT(RectTransform::Of(row.Child(3)).Size(), IsAt(400, 40));
}

TEST_F(LayoutTest, NestedGroupsAndWrappedTextSettleInOneFrame) {
  GameObject& column = Node(root, {375, 600}, {320, 0});
  auto& layout = column.Add<LinearLayout>(LinearLayout::Direction::Vertical);
  layout.controlHeight = layout.fillAcross = true;
  column.Add<SizeFitter>(SizeFitter::Axes::Height);
  Label& label = column.AddChild().Add<Label>("Several words that need a second line", TextStyle{.lineHeight = 1});
  GameObject& grid = column.AddChild();
  grid.Add<GridLayout>().spacing = {10, 10};
  for (int i = 0; i < 4; ++i) Node(grid, {}, {});
  Frames();
  EXPECT_EQ(label.Layout().lineCount, 2);
  // Two lines of 32, then two grid rows of 100 with a gap of 10. Three cells and two gaps fill the
  // 320 across, so the fourth cell starts the bottom row.
  EXPECT_THAT(RectTransform::Of(column).Size(), IsAt(320, 64 + 210));
  EXPECT_THAT(RectTransform::Of(grid.Child(3)).ScreenRect().min - RectTransform::Of(column).ScreenRect().min,
              IsAt(0, 0));
}

TEST_F(LayoutTest, TextShrinksOrIsCutToFit) {
  Label& label = Node(root, {}, {200, 40}).Add<Label>("An overlong caption here", TextStyle{.wrap = false});
  EXPECT_TRUE(label.Layout().overflows);
  label.style.minSize = 10;
  EXPECT_FALSE(label.Layout().overflows);
  // Shrinking stops once the text fits, so it still nearly fills the 200.
  EXPECT_GT(label.Layout().max.x - label.Layout().min.x, 190);
  // This replaces the whole style, dropping minSize, so the text is cut at its full size of 32.
  label.style = {.ellipsis = true};
  EXPECT_FALSE(label.Layout().overflows);
  EXPECT_EQ(label.Layout().fontSize, 32);
}

TEST_F(LayoutTest, BalancedTextLeavesNoWordAlone) {
  Label& label = Node(root, {}, {620, 260}).Add<Label>("Hold your phone with both hands", TextStyle{.size = 50});
  const auto widest = [&] { return label.Layout().max.x - label.Layout().min.x; };
  ASSERT_EQ(label.Layout().lineCount, 2);
  const float greedy = widest();
  label.style.balance = true;
  EXPECT_EQ(label.Layout().lineCount, 2);
  EXPECT_LT(widest(), greedy * 0.75f) << "the lines share the words";
  EXPECT_FALSE(label.Layout().overflows);

  // Balancing may move words between lines but must not add a line, be it for one word, a long
  // text or a forced break.
  for (const char* text : {"Short", "Wow! You've got enough coins and cards to upgrade Zider!", "Cool!\nLet's go"}) {
    label.text = text;
    label.style.balance = false;
    const int lines = label.Layout().lineCount;
    label.style.balance = true;
    EXPECT_EQ(label.Layout().lineCount, lines) << text;
    EXPECT_FALSE(label.Layout().overflows) << text;
  }
}

TEST_F(LayoutTest, MarkupIsForgivingAndCanBeSwitchedOff) {
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#FF0000>a<b>b</color>c", "abc"},
      {"</b></size>a", "a"},
      {"1 < 2 <odd> <size=", "1 < 2 <odd> <size="},
      {"<sprite=\"..\" name=\"x\">5", "5"},
      {"<size=99999999999>a", "a"},
  };
  Label& label = Node(root, {}, {200, 40}).Add<Label>();
  for (const auto& [markup, plain] : cases) {
    label.text = markup;
    // The previous case left this true.
    label.literal = false;
    // Only the ending is compared, which leaves room for whatever a sprite tag puts before the
    // text.
    EXPECT_THAT(label.PlainText(), testing::EndsWith(plain));
    // An absurd size in the markup must not blow up the layout.
    EXPECT_LT(label.Layout().max.y - label.Layout().min.y, 10000);
    label.literal = true;
    EXPECT_EQ(label.PlainText(), markup);
  }
}

}  // namespace
}  // namespace Pelmar::Engine
