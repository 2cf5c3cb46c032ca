/*
 * Runs the interface's part of a frame: touches are routed in the input phase, and the root
 * canvases are fitted to the screen and laid out in the layout phase. Roots() chooses the canvases
 * for both LayOut() and Collect(), so the two follow the same rule.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/draw/UiRenderer.h"
#include "engine/ui/layout/Layout.h"

namespace Pelmar::Engine {

UiSystem& UiSystem::Get() { return World::Get<UiSystem>(); }

// Asking for the input first makes it run first.
UiSystem::UiSystem() : input(World::Get<Input>()), renderer(std::make_unique<UiRenderer>(*this)) {
  World::Get<RenderSystem>().SetCanvasPainter(renderer.get());
}

// The render system holds a bare pointer, which is cleared here before the renderer is destroyed
// with the members.
UiSystem::~UiSystem() { World::Get<RenderSystem>().SetCanvasPainter(nullptr); }

CanvasPainter& UiSystem::Renderer() { return *renderer; }

void UiSystem::Run(Phase phase) {
  if (phase == Phase::Input) router.Route(input, *this);
  if (phase == Phase::Layout) {
    LayOut();
    // Kept out of LayOut(), which may also be called at other moments, so that this runs once for
    // each layout phase.
    UiImage::RestUnshown();
  }
}

void UiSystem::LayOut() {
  for (Canvas* root : Roots()) {
    root->FitScreen();
    Layout::Rebuild(root->Object());
  }
}

std::vector<Canvas*> UiSystem::Roots() const {
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& canvas : canvases) {
    if (!canvas || !canvas->IsRoot()) continue;
    // An overlay needs no camera; on the other layers a canvas without one is left out, as is one
    // whose camera is off.
    const bool isShown =
        canvas->layer == CanvasLayer::Overlay || (canvas->camera && canvas->camera->IsActiveAndEnabled());
    if (isShown) roots.push_back(canvas.Get());
  }
  return roots;
}

DisplayList UiSystem::Collect() const { return {Roots(), Screen::Size()}; }

void UiSystem::Add(Canvas& canvas) { canvases.emplace_back(canvas); }

void UiSystem::Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

}  // namespace Pelmar::Engine
