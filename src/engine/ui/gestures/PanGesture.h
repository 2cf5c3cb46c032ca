#pragma once

#include "engine/input/Touch.h"
#include "engine/rx/Subject.h"
#include "engine/ui/UiComponent.h"

namespace Pelmar::Engine {

enum class GestureState { Possible = 1, Began = 2, Executing = 4, Ended = 8, EndPending = 16, Failed = 32 };

/// Follows one finger that lands in its object's rectangle; the object needs no graphic. The states run Possible, Began
/// (one frame), Executing, Ended or Failed (one frame), Possible. None begins while the interface is locked.
class PanGesture : public UiComponent {
 public:
  GestureState State() const { return state; }
  /// At every change of state, and in every frame in which the finger moves.
  Stream<Ref<PanGesture>> StateUpdated() { return updated; }

  /// Screen points.
  Vec2 StartFocus() const { return touch.startPosition; }
  Vec2 Focus() const { return touch.position; }
  /// The movement in this frame.
  Vec2 Delta() const { return touch.delta; }
  /// Units a real second.
  Vec2 Velocity() const { return touch.velocity; }

  /// How far the finger must move before the pan begins.
  float threshold = 10;
  /// By default any foreign graphic over the area keeps the touch. With this only controls do, and a finger that is
  /// already down is taken up once they are gone.
  bool passesThroughGraphics = false;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool Accepts(const Touch& candidate);
  void Follow(const Touch* current);
  void Enter(GestureState next);

  GestureState state = GestureState::Possible;
  bool isFollowing = false;
  Touch touch;
  Subject<Ref<PanGesture>> updated;
};

}  // namespace Pelmar::Engine
