// The display of each kind of level. They keep to the sky, above the horizon, and let every touch through.
#include "game/levels/kinds/BossLevelDescriptor.h"
#include "game/run/hud/LevelUIStars.h"
#include "game/run/hud/LevelUIs.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/run/hud/RunInterface.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;

constexpr float kBarWidth = 300;
// Shared by the star bar and the small timer, so that they stay in one row.
constexpr float kBarY = 142;

enum class Goal { More, Sooner };

/// What a star asks for, short enough to stand under it.
std::string StarCaption(int star) {
  // Without a loaded level the caption is empty. `star` counts from 0, and `at` throws for
  // anything above 2. A threshold of 500 reads "500m" for a distance and "500" for a count, while
  // times take the level's own format.
  const LevelDescriptor* level = LoadedLevelDescriptor();
  if (!level) return {};
  const int threshold = std::array{level->Star1(), level->Star2(), level->Star3()}.at(star);
  switch (level->LevelType()) {
    case LevelType::Timetrial:
    case LevelType::Boss: return level->FormatScore(threshold);
    case LevelType::Endless:
    case LevelType::Distance: return std::to_string(threshold) + "m";
    default: return std::to_string(threshold);
  }
}

/// A bar that fills wins each star at the end of its third; one that drains loses it at the start.
LevelUIStars& StarBar(Node parent, Goal goal) {
  // Moves each mark a hair to the side that the fill comes from. A filling bar that rounding
  // leaves just short of a third is then still past the mark, and a draining one passes its last
  // mark, 0.00001, before it is quite empty.
  constexpr float kHair = 1e-5f;
  const bool drains = goal == Goal::Sooner;
  // The first star of a draining bar is 56 wide and centred 4 from the left end, so 24 of it hang
  // over. The bar moves right by as much.
  const BarParts bar = Bar(parent, Top(drains ? 24 : 0, kBarY, kBarWidth, 30), drains ? Tone::Green : Tone::Gold);
  auto& stars = bar.track.Object().Add<LevelUIStars>();
  stars.fill = bar.fill;
  for (int star = 0; star < Map::Level::kStars; ++star) {
    // Filling gives marks at 1/3, 2/3 and 1, draining at 0, 1/3 and 2/3. With 4 kept free at both
    // ends, a mark of 1/3 lands at x = 4 + 292 / 3, about 101.
    const float mark = static_cast<float>(drains ? star : star + 1) / Map::Level::kStars;
    const float x = 4 + mark * (kBarWidth - 8);
    UiImage& empty = Picture(stars, "icons/star_blue", Left(x, 2, 56));
    // The gold star is a hidden child that covers the blue one, so winning or losing a star is a
    // matter of showing or hiding it.
    stars.marks.push_back(
        {Hidden(Picture(empty, "icons/star_gold", Fill())).Object(), mark + (drains ? kHair : -kHair)});
    if (!drains) Text(stars, StarCaption(star), Left(x, -42, 98, 32), Heading(24).OneLine());
  }
  return stars;
}

// The common start of the displays: a canvas, a group to fade it by and the star bar. `Display`
// must be a component with a `stars` field. The group begins transparent, so nothing shows until
// its alpha is raised.
template <class Display>
Display& Frame(GameObject& root, Goal goal) {
  root.name = "Level display";
  FullCanvas(root, CanvasOrder::kScreen);
  root.Add<CanvasGroup>().alpha = 0;
  auto& display = root.Add<Display>();
  display.stars = StarBar(root, goal);
  return display;
}

struct Headline {
  GameObject& icon;
  Label& value;
};

/// The number that the level is about. It grows to the right, so that it doesn't jitter as its digits change.
Headline BigValue(Node parent, std::string_view icon, float width) {
  constexpr float kIconSize = 76;
  GameObject& row = Group(parent, "Objective", Top(12, 64, kIconSize + width, 84));
  // The text begins 12 after the icon, at 88, and the negative inset lets it run 70 past the row's
  // right end before it is out of room.
  return {Picture(row, icon, Left(kIconSize / 2, 0, kIconSize)).Object(),
          Text(row, "", Fill(kIconSize + 12, 0, -70, 0), Heading(62).Left().OneLine())};
}

Label& SmallTimer(Node parent) {
  Label& label = Pill(parent, "icons/timer", "", TopLeft(112, kBarY - 6, 160, 48)).label;
  // Replaces the pill's own style and placing: the text starts after the 52 left for the icon and
  // stays put as the digits change.
  label.style = Heading(26).Left().OneLine().style;
  label.Rectangle().Stretch(Insets{52, 0, 6, 0});
  return label;
}

template <class Display>
AbstractLevelUI& MetresDisplay(GameObject& root, std::string_view icon) {
  auto& display = Frame<Display>(root, Goal::More);
  display.distance = BigValue(root, icon, 180).value;
  display.timer = SmallTimer(root);
  return display;
}

// `Display` is deduced from `counter` alone, so the counter must be declared in the display's
// class itself. A pointer to an inherited field would deduce the base class instead.
template <class Display>
AbstractLevelUI& CountDisplay(GameObject& root, std::string_view icon, Ref<Label> Display::* counter) {
  auto& display = Frame<Display>(root, Goal::More);
  const Headline headline = BigValue(root, icon, 90);
  display.*counter = headline.value;
  display.icon = headline.icon;
  display.timer = SmallTimer(root);
  return display;
}

// Returns the concrete type, so that BossDisplay can go on to fill in the hearts. The time is the
// headline here, which is why there is no small timer.
template <class Display>
Display& RaceDisplay(GameObject& root) {
  auto& display = Frame<Display>(root, Goal::Sooner);
  display.timer = BigValue(root, "icons/timer", 200).value;
  return display;
}

AbstractLevelUI& BossDisplay(GameObject& root) {
  constexpr int kMostHearts = 10;
  constexpr float kPitch = 50;
  auto& display = RaceDisplay<BossLevelUI>(root);
  const auto* boss = dynamic_cast<const BossLevelDescriptor*>(LoadedLevelDescriptor());
  // Between 1 and 10 hearts, also when the level is missing or not a boss level, since the cast
  // then gives null. Three hearts make a pill of 76 + 150 = 226, with hearts at 86, 136 and 186.
  const int hearts = std::clamp(boss ? boss->TotalBossLifes() : 0, 1, kMostHearts);
  UiImage& pill = Decal(root, "ui/pill", Top(12, 216, 76 + kPitch * static_cast<float>(hearts), 56));
  Picture(pill, "icons/level_boss", Left(14, 2, 80));
  for (int i = 0; i < hearts; ++i) {
    const Spot spot = Left(86 + kPitch * static_cast<float>(i), 0, 48);
    // A dark heart stays underneath, so that a lost life leaves an empty place. Just the upper one
    // goes into the display's list.
    Picture(pill, "icons/heart", spot, Color::Hex(0x1E3765, 0.55f));
    display.bossLifeIcons.emplace_back(Named("BossLife", Picture(pill, "icons/heart", spot)).Object());
  }
  return display;
}

}  // namespace

LevelUIDescriptor LevelDisplays() {
  using Made = AbstractLevelUI&;
  // These are recipes: a display is built when its entry is called with a root. The lambdas spell
  // out their return type because a deduced one would drop the reference and return a copy.
  return {{
      {LevelType::Endless,
       [](GameObject& root) -> Made { return MetresDisplay<EndlessLevelUI>(root, "icons/level_endless"); }},
      {LevelType::Distance,
       [](GameObject& root) -> Made { return MetresDisplay<DistanceLevelUI>(root, "icons/level_distance"); }},
      {LevelType::CollectItems,
       [](GameObject& root) -> Made { return CountDisplay(root, "icons/marshmallow", &CollectItemsLevelUI::items); }},
      {LevelType::Checkpoints,
       [](GameObject& root) -> Made {
         return CountDisplay(root, "icons/level_checkpoints", &CheckpointsLevelUI::checkpoints);
       }},
      {LevelType::Timetrial, RaceDisplay<TimetrialLevelUI>},
      {LevelType::Boss, BossDisplay},
  }};
}

}  // namespace Pelmar::Scenes
