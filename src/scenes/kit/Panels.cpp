/*
 * Builds the backgrounds that a screen's content lies on, from plain panels to a complete popup.
 * Functions that carry a text return its label, and the others return their image. Popup combines
 * Dimmer, Panel, Ribbon and CloseButton under one fading group, so that they appear and vanish
 * together.
 */
#include "scenes/kit/Panels.h"

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "scenes/kit/Motion.h"

namespace Pelmar::Kit {
using namespace Engine;

UiImage& Panel(Node parent, Spot spot) { return Named("Panel", Surface(parent, "ui/panel", spot)); }

UiImage& DarkPanel(Node parent, Spot spot) { return Named("Panel", Surface(parent, "ui/panel_dark", spot)); }

UiImage& Well(Node parent, Spot spot) { return Named("Well", Decal(parent, "ui/inset", spot)); }

UiImage& DarkWell(Node parent, Spot spot) { return Named("Well", Decal(parent, "ui/inset_dark", spot)); }

UiImage& Card(Node parent, Spot spot, Tone tone) {
  // The plain card has a sprite of its own instead of a toned one.
  return Named("Card",
               Surface(parent, tone == Tone::White ? "ui/card" : Toned("card", tone), spot.OrSized({210, 270})));
}

Label& Ribbon(Node parent, std::string title, Spot spot, Tone tone) {
  spot = spot.OrSized({520, 108});
  // A ribbon 54 high gets 0.5, which also halves the margins and letters, to 22. A stretched
  // height of 0 or less keeps the natural scale.
  const float scale = spot.size.y > 0 ? spot.size.y / 108 : 1;
  UiImage& banner = Named("Ribbon", Decal(parent, Toned("ribbon", tone), spot));
  banner.borderScale = scale;
  return Text(banner, std::move(title), Fill(58 * scale, 28 * scale, 58 * scale, 2 * scale),
              Heading(44 * scale).OneLine());
}

Label& Divider(Node parent, std::string title, Spot spot, const Type& type) {
  GameObject& row = Group(parent, "Divider", spot.OrSized({600, 56}));
  row.Add<LinearLayout>(LinearLayout::Direction::Horizontal, 18).controlWidth = true;
  const auto addLine = [&] {
    UiImage& line = Decal(row, "ui/rounded", Sized(10, 6), type.color.WithA(0.45f));
    line.borderScale = 3.0f / 22;
    LayoutElement& wish = line.Object().Add<LayoutElement>();
    // Asking for no width but all of the flexible share makes both lines divide what the title
    // leaves: in a row of 600 with a title of 200 and two gaps of 18, each gets 182.
    wish.minWidth = wish.preferredWidth = 0;
    wish.flexibleWidth = 1;
    wish.preferredHeight = 6;
  };
  // The row places its children in the order they are made, so the title must come between the two
  // calls.
  addLine();
  Label& label = Text(row, std::move(title), {}, type.OneLine());
  addLine();
  return label;
}

Label& Bubble(Node parent, std::string text, Spot spot, float tailX) {
  UiImage& bubble = Named("Bubble", Decal(parent, "ui/bubble", spot.OrSized({480, 150})));
  // The negative distance puts the tail's centre 6 below the bubble's bottom edge.
  Picture(bubble, "ui/bubble_tail", Bottom(tailX, -6));
  return Text(bubble, std::move(text), Fill(24, 18, 24, 12));
}

UiImage& Dimmer(Node parent) { return Named("Dimmer", Surface(parent, "", Fill(), kDim)); }

PopupParts Popup(Node parent, std::string name, std::string title, Spot spot, PopupOptions options) {
  CanvasGroup& group = FadingGroup(parent, std::move(name));
  // Made before the panel, so that it lies behind it.
  UiImage& dimmer = Dimmer(group);
  UiImage& panel = Panel(group, spot.OrSized({640, 700}));
  // Only the panel springs; the dimmer keeps covering the whole parent.
  if (options.popIn) PopIn(panel);
  GameObject& body = Group(panel, "Body", Fill(40, 50, 40, 90));
  // The band begins 36 above the panel and reaches 72 into it, which leaves 18 before the body at
  // 90. The wider margin makes room for the close button: 508 instead of 560 in a panel of 640.
  Label& heading = Ribbon(panel, std::move(title), TopBand(-36, 108, options.closeButton ? 66 : 40), options.tone);
  return {group.Object(),
          group,
          dimmer,
          panel,
          body,
          heading,
          options.closeButton ? &CloseButton(panel, TopRight(20, 24)) : nullptr};
}

}  // namespace Pelmar::Kit
