/*
 * Gives the end screen's controller one skin template for each listed kind of level, and one to
 * fall back on. A skin holds two cards of figures beside the rider and three plates under the
 * stars for their thresholds. Nothing is built here: each template makes its skin when it is
 * called, from its own copy of the look.
 */
#include "game/menu/endscreen/EndScreenSkin.h"
#include "scenes/kit/Kit.h"
#include "scenes/results/EndScreenParts.h"

namespace Pelmar::Scenes {

namespace {

using namespace Kit;
using EndScreen::EndScreenSkin;

struct SkinLook {
  LevelType kind;
  const char* icon;
  const char* caption;
  /// Off where the time is the score itself.
  bool showsTime = true;
};
constexpr SkinLook kLooks[] = {{LevelType::Distance, "icons/level_distance", "DISTANCE"},
                               {LevelType::Endless, "icons/level_endless", "DISTANCE"},
                               {LevelType::CollectItems, "icons/level_collectitems", "COLLECTED"},
                               {LevelType::Checkpoints, "icons/level_checkpoints", "GATES"},
                               {LevelType::Timetrial, "icons/level_timetrial", "TIME", false},
                               {LevelType::Boss, "icons/level_boss", "TIME", false}};
// Its kind has no effect, since FillSkins hands over the template without it.
constexpr SkinLook kFallbackLook{LevelType::Distance, "icons/trophy", "SCORE"};

/// Returns the figure, whose parent is the card.
Label& FigureCard(Node parent, float x, const char* icon, const char* caption, Color color) {
  // The cards sit 27% up the picture. With x at 264 to either side and a width of 196, they span
  // 166 to 362 from the middle, which leaves 332 between them for the rider.
  constexpr Vec2 kBeside{0.5f, 0.27f};
  UiImage& card = DarkPanel(parent, {kBeside, kBeside, {x, 0}, {196, 138}});
  card.borderScale = 0.6f;
  Picture(card, icon, Top(0, -4, 76));
  Text(card, caption, At(0, 16, 164, 32), Pale(22).OneLine());
  Label& figure = Text(card, "", At(0, -22, 164, 54), Heading(44).In(color).OneLine());
  PopIn(card);
  return figure;
}

Template<EndScreenSkin> SkinTemplate(SkinLook look) {
  return [look](GameObject& root) -> EndScreenSkin& {
    root.name = "Skin";
    Fill().ApplyTo(root);
    auto& skin = root.Add<EndScreenSkin>();
    skin.mainObjective = FigureCard(root, -264, look.icon, look.caption, kYellow);
    skin.time = FigureCard(root, 264, "icons/timer", "TIME", kWhite);
    // The card is hidden but still built, so skin.time is there to write to for every kind. The
    // parent is the card, as FigureCard returns the label inside it.
    skin.time->Object().Parent()->SetActive(look.showsTime);

    GameObject& underStars = Group(root, "Thresholds", kResultStarsPlace);
    const auto threshold = [&](float side, float y) -> Label& {
      // Plates are spaced by the stars' size of 118 and are 108 wide, which leaves gaps of 10. The
      // middle one sits 20 higher, to follow the arch of the stars.
      UiImage& plate = Decal(underStars, "ui/capsule", At(side * kResultStarSize, y, 108, 36), kInk.WithA(0.8f));
      return Text(plate, "", Fill(8, 0, 8, 0), Pale(24).OneLine());
    };
    skin.star1 = threshold(-1, -106);
    skin.star2 = threshold(0, -86);
    skin.star3 = threshold(1, -106);
    return skin;
  };
}

}  // namespace

void FillSkins(EndScreen::EndScreenController& controller) {
  // Adds to what is there, so a second call on the same controller would list each kind twice.
  for (const SkinLook& look : kLooks) controller.skins.push_back({look.kind, SkinTemplate(look)});
  controller.fallbackSkin = SkinTemplate(kFallbackLook);
}

}  // namespace Pelmar::Scenes
