/*
 * Builds displays of amounts, progress and status from images and labels, and returns the pieces
 * that a caller will want to change later. Most functions fill in a natural size first and then
 * derive borders, margins and letters from the resulting width or height, so a widget keeps its
 * proportions at other sizes. Movement comes from Spin, and the pill's optional plus is an
 * ordinary IconButton.
 */
#include "scenes/kit/Indicators.h"

#include "scenes/kit/Motion.h"

namespace Pelmar::Kit {
using namespace Engine;

BarParts Bar(Node parent, Spot spot, Tone tone, float amount) {
  spot = spot.OrSized({360, 36});
  // A bar 54 high gets 1.5. A stretched height may be 0 or less here, and then the natural scale
  // is used.
  const float scale = spot.size.y > 0 ? spot.size.y / 36 : 1;
  UiImage& track = Named("Bar", Decal(parent, "ui/bar_track", spot));
  UiImage& fill = Named("Fill", Decal(track, Toned("bar", tone), Fill(4 * scale)));
  track.borderScale = fill.borderScale = scale;
  fill.fillAmount = amount;
  // The negative margins let the label reach 8 below and 10 above the bar, since its letters have
  // a minimum size and may not fit a thin one.
  return {track, fill, Text(track, "", Fill(8, -8, 8, -10), Heading(std::max(23 * scale, kSmallestText)).OneLine())};
}

BadgeParts Badge(Node parent, std::string text, Spot spot, Tone tone) {
  spot = spot.OrSized({48, 44});
  UiImage& body = Named("Badge", Decal(parent, Toned("badge", tone), spot));
  body.borderScale = spot.size.y > 0 ? spot.size.y / 44 : 1;
  Type type = Heading(std::max(24 * body.borderScale, kSmallestText));
  type.style.wrap = false;
  return {body, Text(body, std::move(text), Fill(4, 0, 4, -2), type)};
}

PillParts Pill(Node parent, std::string_view icon, std::string amount, Spot spot, std::string plusName) {
  spot = spot.OrSized({200, 56});
  const float height = spot.size.y > 0 ? spot.size.y : 56;
  UiImage& body = Named("Pill", Decal(parent, "ui/pill", spot));
  // All that follows is in proportion to the height. At 56 the icon is 70 wide with its centre
  // about 18 from the left end, so it sticks out by about 17, and the text starts at about 53,
  // just past it.
  body.borderScale = height / 56;
  // The larger margin matches the plus button below: its centre is 0.36 of the height from the
  // right end and half its width is 0.49, which makes 0.85.
  const float right = height * (plusName.empty() ? 0.3f : 0.85f);
  Label& label = Text(body, std::move(amount), Fill(height * 0.95f, 0, right, 0), Heading(height * 0.54f).OneLine());
  UiImage& picture = Named("Icon", Picture(body, icon, Left(height * 0.32f, 0, height * 1.25f)));
  if (plusName.empty()) return {body, picture, label, nullptr};
  const Spot end = Right(height * 0.36f, -1, height * 0.98f);
  return {body, picture, label, &IconButton(body, std::move(plusName), "glyphs/plus", end, Tone::Green)};
}

std::vector<Ref<UiImage>> Stars(Node parent, Spot spot, float size, int won, StarShape shape, int count) {
  GameObject& row = Group(parent, "Stars", spot.OrSized({size * static_cast<float>(count), size}));
  std::vector<Ref<UiImage>> stars;
  for (int i = 0; i < count; ++i) {
    // Steps from the middle of the row: -1, 0, 1 for three stars, and -1.5 to 1.5 for four. With
    // an even count no star is at 0, so an arch has no larger middle one.
    const float side = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
    const float bend = shape == StarShape::Arch ? side : 0;
    const float width = shape == StarShape::Arch && side == 0 ? size * 1.2f : size;
    // In an arch the drop grows with the square of the distance. At size 100 the outer two of
    // three stars lie 26 lower, and each leans 16 degrees outwards.
    const Spot place = At(side * size, -bend * bend * size * 0.26f, width);
    UiImage& star = Named("Star", Picture(row, i < won ? "icons/star_gold" : "icons/star_empty", place));
    star.Object().SetLocalEulerAngles({0, 0, -16 * bend});
    stars.emplace_back(star);
  }
  return stars;
}

UiImage& Avatar(Node parent, Spot spot) {
  // A stretched or missing width falls back to the smallest target, because the picture's margin
  // inside the frame is a share of it.
  const float width = spot.size.x > 0 ? spot.size.x : kSmallestTarget;
  GameObject& group = Group(parent, "Avatar", spot.OrSized(Vec2(width)));
  UiImage& picture = Picture(group, "icons/userpic", Fill(width * 0.06f));
  Picture(group, "ui/avatar_frame", Fill());
  return picture;
}

UiImage& Spinner(Node parent, Spot spot, Color tint) {
  UiImage& dots = Picture(parent, "ui/spinner", spot, tint);
  Spin(dots, 1.1f);
  return dots;
}

GameObject& Sunburst(Node parent, Spot spot, Color tint) {
  const float width = spot.size.x > 0 ? spot.size.x : 560;
  GameObject& group = Group(parent, "Sunburst", spot.OrSized(Vec2(width)));
  // Only the rays turn, once in 16 seconds; the glow is a separate child and stays still.
  Spin(Picture(group, "ui/rays", Fill(), tint), 16);
  Picture(group, "ui/glow", Fill(width * 0.12f), tint);
  return group;
}

}  // namespace Pelmar::Kit
