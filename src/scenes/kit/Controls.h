#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "scenes/kit/Basics.h"

namespace Pelmar::Kit {

// Every button bounces, clicks, and turns grey while it isn't `interactable`. Tests tap it by its `name`.

/// Turns any widget into a button.
Engine::Button& Pressable(Node widget);
/// A chunky button with nothing on it yet, naturally 300 x 104. Put things in FaceOf(button).
Engine::Button& BlankButton(Node parent, std::string name, Spot spot, Tone tone = Tone::Green);
/// The caption may hold Inline() pictures, and may have a sprite such as "glyphs/play" before it.
Engine::Button& TextButton(Node parent, std::string name, std::string caption, Spot spot, Tone tone = Tone::Green,
                           std::string_view icon = {});
/// Round, naturally 88 across; a smaller one still takes touches that wide.
Engine::Button& IconButton(Node parent, std::string name, std::string_view icon, Spot spot, Tone tone = Tone::Blue);
/// A red cross, by default on the corner of a panel.
Engine::Button& CloseButton(Node parent, Spot spot = TopRight(30, 30));
/// Just the sprite.
Engine::Button& PictureButton(Node parent, std::string name, std::string_view sprite, Spot spot);
/// Invisible, silent and still.
Engine::Button& TapArea(Node parent, std::string name, Spot spot = Fill());

/// The part of a chunky button above its lip.
Engine::GameObject& FaceOf(Node button);
/// The first label and the first image in or below a widget: a button's caption and its coloured body.
Engine::Label& LabelOf(Node widget);
Engine::UiImage& ImageOf(Node widget);

/// Naturally 128 x 68; its children "On" and "Off" are the two looks.
Engine::Toggle& Switch(Node parent, std::string name, Spot spot, bool on = false);
/// From 0 to 1, naturally 360 wide.
Engine::Slider& SliderBar(Node parent, std::string name, Spot spot, Tone tone = Tone::Green);
Engine::TextField& InputBox(Node parent, std::string name, std::string placeholder, Spot spot);

struct TabParts {
  Engine::Button& button;
  /// The lit look; whoever owns the tabs switches it on and off.
  Engine::UiImage& selected;
  /// The caption, or the icon's place for an icon tab.
  Engine::GameObject& face;
};
/// Equal tabs side by side, naturally 600 x 88, the first one lit. Each is named after its title, plus "Tab". A title
/// that starts with "icons/" or "glyphs/" is shown as that sprite.
std::vector<TabParts> Tabs(Node parent, const std::vector<std::string>& titles, Spot spot);

}  // namespace Pelmar::Kit
