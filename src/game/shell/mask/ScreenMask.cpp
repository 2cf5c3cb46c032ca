/*
 * Opens holes in the mask from two pools and hands out a subscription for each, whose end returns
 * the hole to its pool. The holes in activeHoles decide the raycasts; with none open the answer is
 * false.
 */
#include "game/shell/mask/ScreenMask.h"

#include "game/framework/ui/CanvasGroupFader.h"

namespace Pelmar::Core {

void ScreenMask::Awake() {
  holePool = {holeTemplate, Object()};
  holeWithPawPool = {holeWithPawTemplate, Object()};
}

void ScreenMask::Display() { FadeIn(*this); }

void ScreenMask::Hide() {
  FadeOut(*this);
  ClearHoles();
}

void ScreenMask::ClearHoles() {
  // The list is emptied first, so fading holes no longer affect raycasts and a rental that ends
  // can't change the list during the loop. The fade belongs to the rental, so it can't go on with
  // a hole that has been returned early.
  for (const OpenHole& open : std::exchange(activeHoles, {})) {
    open.hole->FadeOut().OwnedBy(open.rental).OnComplete([rental = open.rental] { rental.Dispose(); });
  }
}

Subscription ScreenMask::CreateHole(const Component& alignTo, Vec2 extraSize, SpritePtr holeSprite) {
  return Open(holePool, alignTo, extraSize, std::move(holeSprite));
}

Subscription ScreenMask::CreateHoleWithPaw(const Component& alignTo, Vec2 extraSize, SpritePtr holeSprite) {
  return Open(holeWithPawPool, alignTo, extraSize, std::move(holeSprite));
}

Subscription ScreenMask::Open(ObjectPool<ScreenMaskHole>& pool, const Component& alignTo, Vec2 extraSize,
                              SpritePtr holeSprite) {
  ScreenMaskHole& hole = pool.Rent();
  const Subscription rental = Subscription::Within(UntilDestroyed());
  activeHoles.push_back({hole, rental});
  // Taken off the list before it goes back to the pool, where it may be rented again. After
  // ClearHoles there is nothing left to erase.
  rental.OnEnd([this, &pool, &hole] {
    std::erase_if(activeHoles, [&hole](const OpenHole& open) { return open.hole == &hole; });
    pool.Return(hole);
  });
  hole.Setup(RectTransform::Of(alignTo.Object()), extraSize, std::move(holeSprite));
  hole.Object().SetSiblingIndex(0);
  hole.SetColor(color);
  hole.FadeIn();
  return rental;
}

bool ScreenMask::IsRaycastLocationValid(Vec2 screenPoint) const {
  return std::any_of(activeHoles.begin(), activeHoles.end(),
                     [screenPoint](const OpenHole& open) { return open.hole->IsRaycastLocationValid(screenPoint); });
}

// Carries the color to existing holes, inactive ones included; Open sets it on those rented later.
void ScreenMask::SyncColor() {
  background->color = color;
  for (ScreenMaskHole* hole : Object().GetAllInChildren<ScreenMaskHole>(Inactive::Include)) hole->SetColor(color);
}

}  // namespace Pelmar::Core
