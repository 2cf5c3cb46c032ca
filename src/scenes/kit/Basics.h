#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/UiImage.h"
#include "scenes/kit/Spot.h"
#include "scenes/kit/Theme.h"

namespace Pelmar::Kit {

/// An object, or any component standing for its object.
struct Node {
  Node(Engine::GameObject& target) : object(target) {}
  Node(const Engine::Component& component) : object(component.Object()) {}

  Engine::GameObject& object;
};

/// Makes `root` a canvas that fills the screen. Higher orders lie on top.
Engine::Canvas& FullCanvas(Node root, int order = 0);
/// An empty rectangle to put things in.
Engine::GameObject& Group(Node parent, std::string name, Spot spot = Fill());
/// The same, to be faded as a whole.
Engine::CanvasGroup& FadingGroup(Node parent, std::string name, Spot spot = Fill());

/// A sprite that keeps its shape inside the spot and lets touches through. With only a width, the spot is square.
/// Without a name it shows nothing until it is given a sprite.
Engine::UiImage& Picture(Node parent, std::string_view sprite, Spot spot = {}, Color tint = kWhite);
/// A sprite, or with no name a plain colour, stretched over the spot by its nine slices. It catches touches.
Engine::UiImage& Surface(Node parent, std::string_view sprite, Spot spot = Fill(), Color tint = kWhite);
/// The same, letting touches through.
Engine::UiImage& Decal(Node parent, std::string_view sprite, Spot spot = Fill(), Color tint = kWhite);
/// "backgrounds/NAME", covering the screen at any height.
Engine::UiImage& Background(Node parent, std::string_view name);

/// Naturally 600 wide and one line high.
Engine::Label& Text(Node parent, std::string markup, Spot spot, const Type& type = Body());
/// Markup for a picture in a line of text: "coins", "gems", "gems_blueborder", "lives" or "exp".
std::string Inline(std::string_view currency);

/// Switches a widget off to begin with, and passes it on.
template <class Widget>
Widget& Hidden(Widget& widget) {
  Node(widget).object.SetActive(false);
  return widget;
}

/// Renames a widget's object, and passes it on.
template <class Widget>
Widget& Named(std::string name, Widget& widget) {
  Node(widget).object.name = std::move(name);
  return widget;
}

}  // namespace Pelmar::Kit
