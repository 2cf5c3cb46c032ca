/*
 * Builds the objectives page and the large badge of the level details popup. BuildObjectives
 * divides its height among three rows from BuildObjectiveRow and hides the view that holds them,
 * while the controller sits on the visible object around it.
 */
#include "scenes/menu/Objectives.h"

#include "scenes/kit/Kit.h"

namespace Pelmar::Scenes {

using namespace Kit;
using namespace LevelDetails;

LevelObjectivesStarView& BuildObjectiveRow(Node parent, Spot spot) {
  UiImage& well = Named("Objective", Well(parent, spot.OrSized({560, 116})));
  auto& view = well.Object().Add<LevelObjectivesStarView>();
  view.blueStar = Sprite::Get("icons/star_blue");
  view.goldStar = Sprite::Get("icons/star_gold");
  // The negative spacing makes the stars overlap: three of them take 3 x 62 - 2 x 16 = 154 of the
  // 170.
  LinearLayout& stars = Row(well, Left(94, 0, 170, 70), -16);
  for (int i = 0; i < Map::Level::kStars; ++i)
    view.stars.emplace_back(Picture(stars, "icons/star_blue", Sized(62, 62)));
  view.text = Text(well, "", Fill(188, 14, 16, 14), Body(34).Left());
  return view;
}

LevelObjectives::LevelObjectivesController& BuildObjectives(Node parent, Spot spot) {
  GameObject& root = Group(parent, "Objectives", spot.OrSized({560, 380}));
  auto& view = Hidden(Group(root, "ObjectivesView")).Add<LevelObjectivesView>();
  // Anchors a row to its third, counted from the top: row 0 spans 2/3 to 1 and row 2 spans 0 to
  // 1/3. The -12 leaves gaps, so a page 380 high has rows of about 115.
  const auto third = [](float row) { return Spot{{0, (2 - row) / 3}, {1, (3 - row) / 3}, {0, 0}, {0, -12}}; };
  view.star1 = BuildObjectiveRow(view, third(0));
  view.star2 = BuildObjectiveRow(view, third(1));
  view.star3 = BuildObjectiveRow(view, third(2));
  auto& controller = root.Add<LevelObjectives::LevelObjectivesController>();
  controller.view = view;
  return controller;
}

LevelDetailsBadge& BuildDetailsBadge(Node parent, Spot spot) {
  const float size = spot.size.x > 0 ? spot.size.x : 170;
  CanvasGroup& group = FadingGroup(parent, "DetailsBadge", spot.OrSized(Vec2(size)));
  auto& view = group.Object().Add<LevelDetailsBadge>();
  view.canvasGroup = group;
  Picture(group, "map/badge_face", Fill(size * 0.09f), kSky);
  // Keeps the proportions of the map's 128 x 136 border: at 170 it is about 181 high and 5 lower.
  Picture(group, "map/badge_border", At(0, -size / 32, size, size * 136 / 128), kYellow);
  view.icon = Picture(group, "", Fill(size * 0.21f));
  const auto stars = Stars(group, At(0, size * 0.64f), size * 0.44f, 0, StarShape::Arch);
  view.star1 = stars[0];
  view.star2 = stars[1];
  view.star3 = stars[2];
  view.blueStar = Sprite::Get("icons/star_blue");
  view.yellowStar = Sprite::Get("icons/star_gold");
  return view;
}

}  // namespace Pelmar::Scenes
