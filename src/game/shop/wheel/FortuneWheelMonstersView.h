#pragma once

#include "engine/render/animation/AnimatorController.h"
#include "game/framework/Game.h"

namespace Pelmar::Engine {
class Animator;
}

namespace Pelmar::FortuneWheel {

enum class Monster { Left, Right, Top };

/// The three figures around the wheel. With `reset`, a cue is withdrawn instead of given.
class FortuneWheelMonstersView : public Component {
 public:
  static constexpr AnimatorId moveToIdle{"moveToIdle"};
  static constexpr AnimatorId moveToSpin{"moveToSpin"};
  static constexpr AnimatorId moveToCelebrate{"moveToCelebrate"};
  static constexpr AnimatorId moveHand{"moveHand"};

  /// Throws std::out_of_range for what is no monster.
  Animator& GetAnimator(Monster monster) const;
  void SetMonsterTrigger(Monster monster, AnimatorId trigger, bool reset);
  void Idle(Monster monster, bool reset = false) { SetMonsterTrigger(monster, moveToIdle, reset); }
  void Spin(Monster monster, bool reset = false) { SetMonsterTrigger(monster, moveToSpin, reset); }
  void Celebrate(Monster monster, bool reset = false) { SetMonsterTrigger(monster, moveToCelebrate, reset); }
  void Hand(Monster monster, bool reset = false) { SetMonsterTrigger(monster, moveHand, reset); }
  void Pause(Monster monster);
  void SpinMonsters();
  void CheerMonsters();
  void IdleMonsters();
  /// Back to the start, whatever they were doing or about to do.
  void Reset();

  Ref<Animator> leftMonster, rightMonster, topMonster;
};

}  // namespace Pelmar::FortuneWheel
