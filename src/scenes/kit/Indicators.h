#pragma once

#include <vector>

#include "scenes/kit/Controls.h"

namespace Pelmar::Kit {

struct BarParts {
  Engine::UiImage& track;
  /// Set its `fillAmount`.
  Engine::UiImage& fill;
  /// Empty at first.
  Engine::Label& label;
};
/// Naturally 360 x 36.
BarParts Bar(Node parent, Spot spot, Tone tone = Tone::Green, float amount = 0);

struct BadgeParts {
  Engine::UiImage& body;
  Engine::Label& label;
};
/// A count, or with a wider spot a word such as "NEW". Naturally 48 x 44.
BadgeParts Badge(Node parent, std::string text, Spot spot = TopRight(8, 8), Tone tone = Tone::Red);

struct PillParts {
  Engine::UiImage& body;
  Engine::UiImage& icon;
  Engine::Label& label;
  /// Null without a `plusName`.
  Engine::Button* plus;
};
/// An amount beside its icon, such as "icons/coin"; naturally 200 x 56. Given a name it has a green plus button.
PillParts Pill(Node parent, std::string_view icon, std::string amount, Spot spot, std::string plusName = {});

enum class StarShape { Line, Arch };
/// Stars `size` across, centred on the spot, from the left; the first `won` are gold.
std::vector<Engine::Ref<Engine::UiImage>> Stars(Node parent, Spot spot, float size, int won = 0,
                                                StarShape shape = StarShape::Line, int count = 3);

/// A player's picture in a round frame, naturally 88 across. Returns the picture; the frame is its sibling.
Engine::UiImage& Avatar(Node parent, Spot spot);
/// Turning dots, for waiting.
Engine::UiImage& Spinner(Node parent, Spot spot = {}, Color tint = kWhite);
/// Slowly turning rays and a glow, to go behind a prize.
Engine::GameObject& Sunburst(Node parent, Spot spot, Color tint = kYellow);

}  // namespace Pelmar::Kit
