#pragma once

#include "engine/rx/ObjectPool.h"
#include "engine/ui/Modifiers.h"
#include "game/framework/Holders.h"
#include "game/shell/mask/ScreenMaskHole.h"

namespace Pelmar::Core {

/// The onboarding's spotlight: it dims the screen and lets touches through only where a hole is open.
class ScreenMask : public Component {
 public:
  static constexpr Vec2 kDefaultExtraSize{30, 30};

  void Display();
  void Hide();
  /// The mask stays, and takes every touch.
  void ClearHoles();
  /// Over the component's rectangle, grown by `extraSize`. Disposing the result closes it at once.
  Subscription CreateHole(const Component& alignTo, Vec2 extraSize = kDefaultExtraSize, SpritePtr holeSprite = nullptr);
  Subscription CreateHoleWithPaw(const Component& alignTo, Vec2 extraSize = kDefaultExtraSize,
                                 SpritePtr holeSprite = nullptr);
  /// Whether the point is in an open hole.
  bool IsRaycastLocationValid(Vec2 screenPoint) const;
  void SyncColor();

  Ref<Shade> background;
  Template<ScreenMaskHole> holeTemplate;
  Template<ScreenMaskHole> holeWithPawTemplate;
  Color color;

 protected:
  void Awake() override;

 private:
  struct OpenHole {
    Ref<ScreenMaskHole> hole;
    Subscription rental;
  };

  Subscription Open(ObjectPool<ScreenMaskHole>& pool, const Component& alignTo, Vec2 extraSize, SpritePtr holeSprite);

  std::vector<OpenHole> activeHoles;
  ObjectPool<ScreenMaskHole> holePool;
  ObjectPool<ScreenMaskHole> holeWithPawPool;
};

using ScreenMaskInstance = BehaviourInstance<ScreenMask>;

/// Makes the mask's shade take the touches outside the holes.
class ScreenMaskRaycastValidator : public Component, public RaycastFilter {
 public:
  bool IsRaycastLocationValid(Vec2 screenPoint) override { return !screenMask->IsRaycastLocationValid(screenPoint); }

  Ref<ScreenMask> screenMask;
};

}  // namespace Pelmar::Core
