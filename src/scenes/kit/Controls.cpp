/*
 * Builds the things a player presses, drags or types into, by putting images, labels and engine
 * components on new objects under a parent. Chunky, round, picture and tab buttons make their body
 * first and then pass it to Pressable, which turns it into a button with a bounce and a click.
 * TapArea, Switch, SliderBar and InputBox skip that step and add their own components. The content
 * of chunky buttons and tabs lies in a child named "Face", which FaceOf finds by that name, so
 * renaming it breaks the lookup.
 */
#include "scenes/kit/Controls.h"

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/framework/ui/GraphicsPressScaleAnimation.h"
#include "game/shell/audio/ButtonClickSoundPlayer.h"

namespace Pelmar::Kit {
using namespace Engine;
namespace {

constexpr Vec2 kButtonSize{300, 104};
constexpr float kLip = 15;

/// Pads a small control out to the size of a fingertip.
void WidenTarget(Node control, Vec2 size) {
  // A width or height of 0 or less belongs to a natural or stretched size that isn't known here,
  // so such a control is left alone. Otherwise an invisible child is added that is enlarged only
  // along the axis that is too short.
  if (size.x <= 0 || size.y <= 0 || std::min(size.x, size.y) >= kSmallestTarget) return;
  const Vec2 wide = glm::max(size, kSmallestTarget);
  Named("Target", Surface(control, "", Sized(wide.x, wide.y), Color::Clear()));
}

/// Lengths on a button follow its height, when that is known.
float HeightOf(const Spot& spot) { return spot.size.y > 0 ? spot.size.y : kButtonSize.y; }

}  // namespace

Button& Pressable(Node widget) {
  // The widget may be a mere decal, so its graphic is told to take touches; a widget without a
  // graphic is accepted too.
  if (auto* graphic = widget.object.Get<Graphic>()) graphic->raycastTarget = true;
  Button& button = widget.object.Add<Button>();
  widget.object.Add<GraphicsPressScaleAnimation>();
  widget.object.Add<ButtonClickSoundPlayer>();
  return button;
}

Button& BlankButton(Node parent, std::string name, Spot spot, Tone tone) {
  // A stretched height stays at 0 or below even after this, which is why HeightOf is still needed
  // further down.
  spot = spot.OrSized(kButtonSize);
  UiImage& body = Named(std::move(name), Surface(parent, Toned("button", tone), spot));
  // The border grows with the button, but only up to a height of about 115: the natural 104 gives
  // 1.08, and 150 gives 1.2.
  body.borderScale = std::min(HeightOf(spot) / 96, 1.2f);
  WidenTarget(body, spot.size);
  // The side and bottom margins follow the border's scale, so that the face stays clear of the
  // drawn lip. At a height of 104 they are about 17 and 16.
  const float side = 16 * body.borderScale;
  Group(body, "Face", Fill(side, kLip * body.borderScale, side, 3));
  return Pressable(body);
}

Button& TextButton(Node parent, std::string name, std::string caption, Spot spot, Tone tone, std::string_view icon) {
  Button& button = BlankButton(parent, std::move(name), spot, tone);
  // This spot hasn't been through OrSized, as BlankButton changed only its own copy, but HeightOf
  // gives the same 104 for a height of 0.
  const float height = HeightOf(spot);
  // A height of 104 gives letters of about 40.6. The limits take over below a height of about 62
  // and above about 144.
  const float size = std::clamp(height * 0.39f, 24.0f, 56.0f);
  Type type = tone == Tone::White ? Body(size) : Heading(size);
  type.style.wrap = false;
  GameObject& face = FaceOf(button);
  if (!icon.empty()) {
    // With an icon the face becomes a row, and the icon is added before the caption so that it
    // comes first.
    LinearLayout& row = face.Add<LinearLayout>(LinearLayout::Direction::Horizontal, height * 0.1f);
    row.controlWidth = row.fillAcross = true;
    LayoutElement& wish = Named("Icon", Picture(face, icon)).Object().Add<LayoutElement>();
    // The row controls its children's widths, so the icon has to ask for its own: about 58 on a
    // button 104 high.
    wish.minWidth = wish.preferredWidth = height * 0.56f;
  }
  Text(face, std::move(caption), Fill(), type);
  return button;
}

Button& IconButton(Node parent, std::string name, std::string_view icon, Spot spot, Tone tone) {
  const float width = spot.size.x > 0 ? spot.size.x : kSmallestTarget;
  // Only a missing size is filled in. The height is a little more than the width, so 88 across
  // becomes 92 high, and 44 becomes 46.
  spot = spot.OrSized({width, width * 92 / 88});
  UiImage& body = Named(std::move(name), Picture(parent, Toned("round", tone), spot));
  WidenTarget(body, spot.size);
  Named("Icon", Picture(body, icon, At(0, width * 0.055f, width * 0.58f)));
  return Pressable(body);
}

Button& CloseButton(Node parent, Spot spot) {
  return IconButton(parent, "CloseButton", "glyphs/close", spot, Tone::Red);
}

Button& PictureButton(Node parent, std::string name, std::string_view sprite, Spot spot) {
  UiImage& picture = Named(std::move(name), Picture(parent, sprite, spot));
  // The size is read from the finished picture, since the spot may hold 0 where the sprite's
  // natural size is meant.
  WidenTarget(picture, picture.Rectangle().SizeDelta());
  return Pressable(picture);
}

Button& TapArea(Node parent, std::string name, Spot spot) {
  // Pressable is passed over on purpose of behaviour: it would add the bounce and the click sound.
  Button& button = Named(std::move(name), Surface(parent, "", spot, Color::Clear())).Object().Add<Button>();
  button.heldBrightness = 1;
  button.greysOut = false;
  return button;
}

// Works for BlankButton, TextButton and the body of a tab; icon and picture buttons have no such
// child.
GameObject& FaceOf(Node button) { return *Ref(button.object.Find("Face")); }

// Inactive children count, so a caption can be changed while it is hidden.
Label& LabelOf(Node widget) { return *Ref(widget.object.GetInChildren<Label>(Inactive::Include)); }

// Kit buttons carry their image on the button's own object, so that one is found before a "Target"
// or "Icon" below it.
UiImage& ImageOf(Node widget) { return *Ref(widget.object.GetInChildren<UiImage>(Inactive::Include)); }

Toggle& Switch(Node parent, std::string name, Spot spot, bool on) {
  UiImage& area = Named(std::move(name), Surface(parent, "", spot.OrSized({128, kSmallestTarget}), Color::Clear()));
  Toggle& toggle = area.Object().Add<Toggle>();
  GameObject& whenOff = Named("Off", Picture(area, "ui/toggle_off", Fill())).Object();
  toggle.SetMarks(Named("On", Picture(area, "ui/toggle_on", Fill())).Object(), whenOff);
  toggle.SetOnWithoutNotice(on);
  // Added directly rather than through Pressable, so a switch bounces without the button's click
  // sound.
  area.Object().Add<GraphicsPressScaleAnimation>();
  return toggle;
}

Slider& SliderBar(Node parent, std::string name, Spot spot, Tone tone) {
  // The knob's range is shortened by this much at both ends, so that its centre stops short of the
  // bar's tips: 308 of a natural 360.
  constexpr float kKnobReach = 26;
  UiImage& area = Named(std::move(name), Surface(parent, "", spot.OrSized({360, kSmallestTarget}), Color::Clear()));
  const auto band = [](float margin, float height) {
    return Spot{Anchor::kLeft, Anchor::kRight, {0, 0}, {-2 * margin, height}};
  };
  Decal(area, "ui/bar_track", band(0, 36));
  GameObject& track = Group(area, "Track", band(kKnobReach, 28));
  Slider& slider = area.Object().Add<Slider>();
  // Negative margins reach beyond the shortened track. On the left the fill starts 22 outside it,
  // which is 4 inside the bar's end; on the right it goes 4 past the track.
  slider.fill = Decal(track, Toned("bar", tone), Fill(4 - kKnobReach, 0, -4, 0)).Rectangle();
  slider.handle = Picture(track, "ui/knob").Rectangle();
  return slider;
}

TextField& InputBox(Node parent, std::string name, std::string placeholder, Spot spot) {
  UiImage& box = Named(std::move(name), Surface(parent, "ui/inset", spot.OrSized({480, kSmallestTarget})));
  // Clips text that is longer than the box.
  box.Object().Add<RectMask>();
  TextField& field = box.Object().Add<TextField>();
  // Shared by the typed text and the placeholder, so that both start at the same place.
  const Spot line = Fill(24, 0, 24, 0);
  field.label = Text(box, "", line, Body().Left().OneLine());
  field.placeholder = Text(box, std::move(placeholder), line, Caption(30).Left().OneLine()).Object();
  return field;
}

std::vector<TabParts> Tabs(Node parent, const std::vector<std::string>& titles, Spot spot) {
  GameObject& row = Group(parent, "Tabs", spot.OrSized({600, kSmallestTarget}));
  // Without titles the loop never runs, so this quotient isn't used and the result is empty.
  const float share = 1 / static_cast<float>(titles.size());
  std::vector<TabParts> tabs;
  for (const std::string& title : titles) {
    // The number of tabs made so far serves as the index. Of four tabs the third spans 0.5 to 0.75
    // of the row, and the cell's -6 leaves a gap of 3 at each side.
    const float left = share * static_cast<float>(tabs.size());
    const Spot cell{{left, 0}, {left + share, 1}, {0, 0}, {-6, 0}};
    // Only the part after the last slash goes into the name, so "icons/shop" gives "shopTab".
    // Without a slash, rfind returns npos, and adding 1 wraps it to 0, which keeps the whole
    // title.
    UiImage& body = Named(title.substr(title.rfind('/') + 1) + "Tab", Surface(row, "ui/tab_off", cell));
    UiImage& selected = Named("Selected", Decal(body, "ui/tab_on"));
    // The list is still empty only for the first tab, so that one alone starts lit.
    selected.Object().SetActive(tabs.empty());
    GameObject& face = Group(body, "Face", Fill(10, 12, 10, 6));
    if (title.starts_with("icons/") || title.starts_with("glyphs/")) {
      Picture(face, title, Fill());
    } else {
      Text(face, title, Fill(), Heading(30).OneLine());
    }
    tabs.push_back({Pressable(body), selected, face});
  }
  return tabs;
}

}  // namespace Pelmar::Kit
