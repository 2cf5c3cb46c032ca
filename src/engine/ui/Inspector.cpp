/*
 * Reports what the interface shows and finds points to tap. Construction lays the interface out
 * and keeps its display list, which the queries share, so a new inspector is needed once the tree
 * changes. Rectangles stay in screen units until they are handed out as fractions of the screen.
 * Candidates by text or name go through AimAtFirst, which asks Obstacle whether a touch at their
 * centre would arrive.
 */
#include "engine/ui/Inspector.h"

#include "engine/input/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace Pelmar::Engine {
namespace {

constexpr float kFaintest = 0.05f;

/// The part of `object`'s rectangle that the masks round a graphic in it leave.
Rect VisiblePart(GameObject& object, const DisplayList::Entry& entry) {
  // An object without a rectangle, or with an empty one, is stood for by the graphic's bounds.
  auto* rect = object.Get<RectTransform>();
  const Rect own = rect ? rect->ScreenRect() : Rect{};
  return (own.IsEmpty() ? entry.placement.BoundsOf(entry.box) : own).Intersection(entry.state.clip);
}

DisplayList LaidOut() {
  // Layout has to come first, as the list copies the resolved rectangles.
  UiSystem::Get().LayOut();
  return UiSystem::Get().Collect();
}

}  // namespace

Inspector::Inspector() : list(LaidOut()) {}

Rect Inspector::ToFractions(const Rect& rect) const {
  const Vec2 screen = Screen::Size();
  // Turns y round, so the old max gives the new min: on a 100 by 200 screen, y from 150 to 200
  // becomes 0 to 0.25.
  return {Vec2(rect.min.x, screen.y - rect.max.y) / screen, Vec2(rect.max.x, screen.y - rect.min.y) / screen};
}

std::vector<Inspector::Shown> Inspector::ShownTexts() const {
  std::vector<Shown> shown;
  for (std::size_t index = 0; index < list.Entries().size(); ++index) {
    const auto& [graphic, state, placement, box, depth] = list.Entries()[index];
    auto* label = dynamic_cast<Label*>(graphic);
    // The two alphas multiply: 0.2 * 0.2 = 0.04 is too faint, though neither is alone.
    if (!label || state.alpha * label->color.a < kFaintest) continue;
    const TextLayout& layout = label->Layout();
    // The layout's bounds are relative to the top left corner of the box.
    const Vec2 topLeft = box.At(Anchor::kTopLeft);
    const Rect rect = placement.BoundsOf({topLeft + layout.min, topLeft + layout.max}).Intersection(state.clip);
    // Cover is tested at the centre alone, so a text hidden only at its edges is still listed.
    if (layout.items.empty() || rect.IsEmpty() || list.IsCovered(index, rect.Center())) continue;
    shown.push_back({&label->Object(), {label->PlainText(), rect, layout.overflows}});
  }
  return shown;
}

std::vector<Inspector::Text> Inspector::Texts() const {
  std::vector<Text> texts;
  for (const auto& [object, text] : ShownTexts()) texts.push_back({text.text, ToFractions(text.rect), text.overflows});
  return texts;
}

std::vector<Inspector::Target> Inspector::Targets() const {
  std::vector<Target> targets;
  std::set<const PointerHandler*> listed;
  for (const DisplayList::Entry& entry : list.Entries()) {
    PointerHandler* handler =
        entry.graphic->raycastTarget ? PointerRouter::PressHandlerFor(entry.graphic->Object()) : nullptr;
    // Several graphics can lead to one handler, which is listed once.
    if (!handler || entry.state.alpha < kFaintest || listed.contains(handler)) continue;
    const Rect rect = VisiblePart(handler->Object(), entry);
    if (rect.IsEmpty() || !Obstacle(handler->Object(), rect.Center()).empty()) continue;
    // Noted only after passing, so a handler that fails with one graphic may still pass with
    // another.
    listed.insert(handler);
    targets.push_back({handler->Object().name, ToFractions(rect)});
  }
  return targets;
}

// Tells why a touch at the point would not reach the object, or gives an empty string if it would.
// The touch has to go to the object's own handler or to something that may stand for it, and the
// handler that takes it must be responsive.
std::string Inspector::Obstacle(GameObject& object, Vec2 point) const {
  if (UiSystem::Get().IsLocked()) return "the interface is locked";
  Graphic* hit = list.Raycast(point);
  PointerHandler* own = PointerRouter::PressHandlerFor(object);
  // With nothing hit, only an object that has a handler counts as obstructed.
  if (!hit) return own ? "touches pass through it" : "";
  PointerHandler* handler = PointerRouter::PressHandlerFor(hit->Object());
  GameObject& taker = handler ? handler->Object() : hit->Object();
  // What answers no touches itself stands for whatever lies in or behind it.
  const bool standsFor = (!own || (&own->Object() != &object && taker.IsUnder(own->Object()))) &&
                         (hit->Object().IsUnder(object) || list.IsBehind(*hit, object));
  if (!(own && own == handler) && !standsFor) return fmt::format("{} would take the touch", taker.name);
  if (handler && !handler->IsResponsive()) return fmt::format("{} is not interactable", taker.name);
  return {};
}

Inspector::Aim Inspector::AimAtFirst(std::span<const Shown> candidates, std::string_view wanted) const {
  std::string firstObstacle;
  for (const auto& [object, text] : candidates) {
    std::string obstacle = Obstacle(*object, text.rect.Center());
    if (obstacle.empty()) return {ToFractions(text.rect).Center()};
    // Keeps the first reason, so the error speaks of the candidate that was preferred.
    if (firstObstacle.empty()) firstObstacle = std::move(obstacle);
  }
  return {.error =
              fmt::format("can't tap \"{}\": {}", wanted, candidates.empty() ? "it is not visible" : firstObstacle)};
}

Inspector::Aim Inspector::AimAtText(std::string_view text) const {
  std::vector<Shown> candidates = ShownTexts();
  // The list runs from back to front; reversed, the foremost text is tried first.
  std::ranges::reverse(candidates);
  // One exact match rules out partial ones: "Play" does not aim at "Play again" while a plain
  // "Play" is shown.
  const bool hasExact = std::ranges::any_of(candidates, [text](const Shown& shown) { return shown.text.text == text; });
  std::erase_if(candidates, [&](const Shown& shown) {
    return hasExact ? shown.text.text != text : shown.text.text.find(text) == std::string::npos;
  });
  return AimAtFirst(candidates, text);
}

Inspector::Aim Inspector::AimAtObject(std::string_view name) const {
  std::vector<Shown> candidates;
  for (const DisplayList::Entry& entry : list.Entries()) {
    if (entry.state.alpha < kFaintest) continue;
    // Going up the parents finds named objects that have no graphic themselves, through those
    // below them.
    for (GameObject* object = &entry.graphic->Object(); object; object = object->Parent()) {
      // An object is noted once it has a visible part, so one graphic masked away does not rule it
      // out.
      if (object->name != name || std::ranges::count(candidates, object, &Shown::object) > 0) continue;
      if (const Rect rect = VisiblePart(*object, entry); !rect.IsEmpty())
        candidates.push_back({object, {.rect = rect}});
    }
  }
  return AimAtFirst(candidates, name);
}

}  // namespace Pelmar::Engine
