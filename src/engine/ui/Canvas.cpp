/*
 * Signs a canvas on and off with the interface system, and keeps a root one centred at screen
 * size.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/ui/UiSystem.h"

namespace Pelmar::Engine {

bool Canvas::IsRoot() { return !Object().Parent() || !Object().Parent()->GetInParent<Canvas>(); }

void Canvas::FitScreen() {
  const Vec2 screen = Screen::Size();
  RectTransform& rect = Rectangle();
  // Writes only on a difference, so repeated calls leave a fitting rectangle alone.
  if (rect.Size() != screen || rect.AnchoredPosition() != screen / 2.0f)
    rect.Place(Anchor::kCenter, screen / 2.0f, screen);
}

void Canvas::OnEnable() {
  UiSystem::Get().Add(*this);
  if (IsRoot()) FitScreen();
}

void Canvas::OnDisable() { UiSystem::Get().Remove(*this); }

}  // namespace Pelmar::Engine
