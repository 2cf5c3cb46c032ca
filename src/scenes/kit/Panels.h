#pragma once

#include "scenes/kit/Controls.h"

namespace Pelmar::Kit {

/// White in a blue frame, for Body text. Keep things 40 from its edges.
Engine::UiImage& Panel(Node parent, Spot spot);
/// Deep blue, for Pale and Heading text.
Engine::UiImage& DarkPanel(Node parent, Spot spot);
/// A pale hollow in a light panel, such as a list's row.
Engine::UiImage& Well(Node parent, Spot spot);
/// A dark, see-through hollow for any background.
Engine::UiImage& DarkWell(Node parent, Spot spot);
/// A tile for an item or an offer; Tone::White is a plain one.
Engine::UiImage& Card(Node parent, Spot spot, Tone tone = Tone::Blue);
/// A banner, naturally 520 x 108. Returns its text, whose parent is the banner.
Engine::Label& Ribbon(Node parent, std::string title, Spot spot, Tone tone = Tone::Pink);
/// A heading between two lines, naturally 600 x 56. Returns its text, whose parent holds the lines too.
Engine::Label& Divider(Node parent, std::string title, Spot spot, const Type& type = Heading(32));
/// A speech bubble whose tail points down, `tailX` from its middle. Returns its text, whose parent is the bubble.
Engine::Label& Bubble(Node parent, std::string text, Spot spot, float tailX = 0);
/// Darkens what is behind it and keeps touches from it.
Engine::UiImage& Dimmer(Node parent);

struct PopupOptions {
  Tone tone = Tone::Pink;
  bool closeButton = true;
  /// Off for a popup whose view scales the panel itself.
  bool popIn = true;
};
struct PopupParts {
  /// The whole popup: switch or fade this.
  Engine::GameObject& root;
  Engine::CanvasGroup& group;
  Engine::UiImage& dimmer;
  Engine::UiImage& panel;
  /// The free space under the title: 80 narrower than the panel and 140 lower.
  Engine::GameObject& body;
  Engine::Label& title;
  /// Null if it wasn't wanted. Nothing listens to it yet.
  Engine::Button* close;
};
/// A dimmer over the parent, and a panel (naturally 640 x 700) with a title ribbon and a close button.
PopupParts Popup(Node parent, std::string name, std::string title, Spot spot = {}, PopupOptions options = {});

}  // namespace Pelmar::Kit
