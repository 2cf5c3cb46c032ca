/*
 * Cues the three monsters through a spin by setting animator triggers and speeds. The group
 * methods are built on the single cues, which go through GetAnimator, and Reset undoes both pauses
 * and cues.
 */
#include "game/shop/wheel/FortuneWheelMonstersView.h"

#include <stdexcept>

#include "engine/render/animation/Animator.h"

namespace Pelmar::FortuneWheel {
namespace {

constexpr Monster kAll[] = {Monster::Left, Monster::Right, Monster::Top};

}  // namespace

Animator& FortuneWheelMonstersView::GetAnimator(Monster monster) const {
  switch (monster) {
    case Monster::Left: return *leftMonster;
    case Monster::Right: return *rightMonster;
    case Monster::Top: return *topMonster;
  }
  // Reached by a value cast to Monster from outside the enum.
  throw std::out_of_range("no such monster");
}

void FortuneWheelMonstersView::SetMonsterTrigger(Monster monster, AnimatorId trigger, bool reset) {
  reset ? GetAnimator(monster).ResetTrigger(trigger) : GetAnimator(monster).SetTrigger(trigger);
}

void FortuneWheelMonstersView::Pause(Monster monster) { GetAnimator(monster).speed = 0; }

void FortuneWheelMonstersView::SpinMonsters() {
  // Pause may have left this one at speed 0, where its spin cue would not show.
  rightMonster->speed = 1;
  for (const Monster monster : kAll) Spin(monster);
}

void FortuneWheelMonstersView::CheerMonsters() {
  Idle(Monster::Left);
  Idle(Monster::Right);
  Celebrate(Monster::Top);
}

void FortuneWheelMonstersView::IdleMonsters() {
  for (const Monster monster : kAll) Idle(monster);
}

void FortuneWheelMonstersView::Reset() {
  for (const Monster monster : kAll) {
    Animator& animator = GetAnimator(monster);
    animator.speed = 1;
    // Setting the same controller again restarts its state machine and drops triggers not yet
    // used.
    animator.SetController(animator.Controller());
  }
}

}  // namespace Pelmar::FortuneWheel
