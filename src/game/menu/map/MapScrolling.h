#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/framework/Game.h"

/// What follows the map as it scrolls.
namespace Pelmar::Map {

/// Rides on the map, and catches up with the screen when told to.
class WeeklyChallangeBadge : public Component {
 public:
  void Align();

  /// It stops this far to the left of the screen's middle.
  float offset = 200;
  float transitionDuration = 1;

 private:
  Tween move;
};

/// Notices that the map has come to rest.
class MapScrolling : public Component {
 public:
  Ref<ScrollView> scrollRect;
  Ref<WeeklyChallangeBadge> weeklyChallangeBadge;

 protected:
  void OnEnable() override;
};

}  // namespace Pelmar::Map

namespace Pelmar::HomeScreen {

/// A layer that moves `factor` times as far as its reference.
class MapParallax : public Component {
 public:
  Ref<RectTransform> referenceTransform;
  float factor = 0.5f;

 protected:
  void OnEnable() override { previousReferenceTransformPosition = referenceTransform->AnchoredPosition(); }

 private:
  void LateUpdate() override;

  Vec2 previousReferenceTransformPosition{0};
};

}  // namespace Pelmar::HomeScreen
