/*
 * Flattens the trees under the root canvases into one sorted list, then answers questions of touch
 * and cover from it. Add walks parents before children, handing down inherited state, and numbers
 * what it meets. Raycast and Backdrop search from the front, so the first match is the foremost.
 */
#include "engine/ui/DisplayList.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/Tree.h"

namespace Pelmar::Engine {
namespace {

bool PassesFilters(Graphic& graphic, Vec2 screenPoint) {
  bool passes = true;
  for (GameObject* object = &graphic.Object(); object && passes; object = object->Parent()) {
    // Filters on parents count too, and a single refusal is enough.
    Tree::ForEachEnabled<RaycastFilter>(
        *object, [&](RaycastFilter& filter) { passes = passes && filter.IsRaycastLocationValid(screenPoint); });
  }
  return passes;
}

}  // namespace

std::optional<Vec2> DisplayList::Entry::Locate(Vec2 screenPoint) const {
  if (!state.clip.Contains(screenPoint)) return std::nullopt;
  const std::optional<Vec2> local = placement.ToLocal(screenPoint);
  return local && box.Contains(*local) ? local : std::nullopt;
}

DisplayList::DisplayList(std::span<Canvas* const> roots, Vec2 screenSize) : screen{{}, screenSize} {
  for (Canvas* root : roots) Add(root->Object(), {.clip = screen, .layer = root->layer});
  // The step makes every depth unique, so equal layers and orders keep the order of the walk.
  std::ranges::sort(entries, {}, &Entry::depth);
}

void DisplayList::Add(GameObject& object, Inherited state) {
  // Returning here also leaves out everything below the canvas.
  if (const auto* canvas = object.Get<Canvas>(); canvas && !canvas->Enabled()) return;
  const std::size_t first = entries.size();
  // Graphics are only collected here. Their state is filled in afterwards, since a component later
  // on the same object may still change it.
  Tree::ForEachEnabled<UiComponent>(object, [&](UiComponent& part) {
    part.Affect(state);
    if (auto* graphic = Tree::As<Graphic>(part)) entries.push_back({graphic});
  });
  // Objects without graphics are noted too, for IsBehind. The object's step comes before those of
  // its graphics, and theirs before its children's.
  depths.emplace_back(&object, Depth{state.layer, state.sortOrder, step++});
  for (Entry& entry : std::span(entries).subspan(first)) {
    entry.state = state;
    entry.depth = {state.layer, state.sortOrder, step++};
    entry.box = entry.graphic->Rectangle().ResolvedRect();
    entry.placement = Placement::Of(object.Matrix());
  }
  // The state is passed by value, so what one child changes does not reach its siblings.
  Tree::ForEachActiveChild(object, [&](GameObject& child) { Add(child, state); });
}

Graphic* DisplayList::Raycast(Vec2 screenPoint) const {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    Graphic& graphic = *entry->graphic;
    // A graphic that takes no touches is skipped, and the search goes on behind it.
    if (!graphic.raycastTarget || !entry->state.blocksRaycasts) continue;
    const std::optional<Vec2> local = entry->Locate(screenPoint);
    if (local && graphic.IsHitAt(*local, entry->box) && PassesFilters(graphic, screenPoint)) return &graphic;
  }
  return nullptr;
}

std::optional<std::size_t> DisplayList::Backdrop() const {
  // Leaves a margin of 0.01 for rounding: an edge at 0.005 instead of 0 still counts as covering.
  const Rect inner{screen.min + 0.01f, screen.max - 0.01f};
  for (std::size_t index = entries.size(); index-- > 0;) {
    const auto& [graphic, state, placement, box, depth] = entries[index];
    if (state.alpha >= 1 && graphic->IsOpaque() && placement.IsUpright() &&
        placement.BoundsOf(box).Intersection(state.clip).Intersection(inner) == inner) {
      return index;
    }
  }
  return std::nullopt;
}

bool DisplayList::IsBehind(Graphic& graphic, const GameObject& object) const {
  const auto depthOf = [this](const GameObject& wanted) {
    const auto found = std::ranges::find(depths, &wanted, [](const auto& depth) { return depth.first; });
    return found == depths.end() ? Depth{} : found->second;
  };
  return depthOf(graphic.Object()) < depthOf(object);
}

bool DisplayList::IsCovered(std::size_t index, Vec2 screenPoint) const {
  // Only entries in front are asked; for the last index the span is empty and the answer is false.
  return std::ranges::any_of(Entries().subspan(index + 1), [screenPoint](const Entry& entry) {
    const std::optional<Vec2> local = entry.Locate(screenPoint);
    return local && entry.state.alpha >= 1 && entry.graphic->IsOpaqueAt(*local, entry.box);
  });
}

}  // namespace Pelmar::Engine
