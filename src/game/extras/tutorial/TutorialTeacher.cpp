/*
 * Decides what the bubble says, and when. A loop advances once a frame: it takes objectives from a
 * queue, keeps each for its least time and then until its condition is met. Swipes and hasty
 * tapping raise hints, which suspend the current objective and bring it back afterwards.
 * NewPopupObjective is the one place where text, timers and the interruption flag change together.
 * SetUp must run before the loop, as it fills the queue and the hints.
 */
#include "game/extras/tutorial/TutorialTeacher.h"

#include <numeric>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/extras/tutorial/TutorialBubble.h"

namespace Pelmar {
namespace {

constexpr char kTouched[] = "userhastouchedscreen";
constexpr char kCompleted[] = "tutorialcompleted";
constexpr float kHintSeconds = 4;
constexpr std::size_t kCountedTaps = 3;
constexpr double kHastyInterval = 0.65;
constexpr double kCoolOffSeconds = 1.5;
constexpr float kSwipeLength = 150;

TutorialObjective Hint(TutorialEvents identifier, std::string text) {
  return {.identifier = identifier,
          .description = std::move(text),
          .usesInterruptBackground = true,
          .duartion = kHintSeconds};
}

}  // namespace

void TutorialTeacher::SetUp() {
  using enum TutorialEvents;
  tutorialStepQueue = {
      {.identifier = STEP_1,
       .description = "Tap anywhere to turn.\nAvoid the snowmen.",
       .waitCondition = true,
       .condition = kTouched},
      {.identifier = STEP_2, .description = "Direction alternates each tap. Plan ahead."},
      {.identifier = COMPLETE,
       .description = "You're ready for the mountain...\nhopefully",
       .timedEvent = false,
       .waitCondition = true,
       .condition = kCompleted},
  };
  InterruptionEvents = {{TAP_LESS, Hint(TAP_LESS, "Try tapping less.\nConcentrate.")},
                        {SWIPING, Hint(SWIPING, "Don't swipe, tap.")}};
  bubble->closePopup(true);
  IamReadyBtnGO->SetActive(false);
}

void TutorialTeacher::Update() {
  const std::vector<Touch>& touches = World::Get<Input>().Touches();
  if (touches.empty()) return;
  const Touch& touch = touches.front();
  const bool moving = touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended;
  // This can hold for many frames in a row; while a hint is up, NewPopupObjective ignores the
  // repeats.
  if (moving && glm::distance(touch.position, touch.startPosition) > kSwipeLength) Raise(TutorialEvents::SWIPING);
}

void TutorialTeacher::RegisterTouch() {
  userhastouchedscreen = true;
  const double now = Time::Now();
  // The first tap has none before it and counts as a slow 1. With taps 0.5 seconds apart, the
  // fourth pushes that 1 out, the mean becomes 0.5, and the hint is due.
  touchTimes.push_back(prevTouchTime != 0 ? now - prevTouchTime : 1);
  prevTouchTime = now;
  touchInterval = 1;
  if (touchTimes.size() <= kCountedTaps) return;
  touchTimes.pop_front();
  touchInterval = std::accumulate(touchTimes.begin(), touchTimes.end(), 0.0) / kCountedTaps;
}

void TutorialTeacher::Complete() {
  tutorialcompleted = true;
  // With no objective left, Advance takes the next from the queue, or closes the bubble if there
  // is none.
  currentObjective.reset();
  IamReadyBtnGO->SetActive(false);
}

Routine TutorialTeacher::SmartTutorialLoop() {
  for (;;) {
    // Without this, the last hasty mean would stand after the tapping stops and raise the hint
    // again and again.
    if (Time::Now() - prevTouchTime > kCoolOffSeconds) touchInterval = 1;
    if (touchInterval < kHastyInterval) Raise(TutorialEvents::TAP_LESS);
    Advance();
    co_await EndOfFrame();
  }
}

void TutorialTeacher::Advance() {
  if (interrupted) {
    interruptTimer -= Time::Delta();
    if (interruptTimer <= 0) InterruptDone();
    return;
  }
  currentTimer -= Time::Delta();
  if (currentTimer > 0) return;
  if (!currentObjective) return NewPopupObjective({});
  if (IsMet(*currentObjective)) currentObjective.reset();
}

bool TutorialTeacher::IsMet(const TutorialObjective& objective) const {
  return !objective.waitCondition || (objective.condition == kCompleted && tutorialcompleted) ||
         (objective.condition == kTouched && userhastouchedscreen);
}

void TutorialTeacher::Raise(TutorialEvents hint) { NewPopupObjective(InterruptionEvents.at(hint), true); }

void TutorialTeacher::InterruptDone() {
  // Must be cleared first. Without a current objective the call below takes one from the queue and
  // drops the resume flag; if still marked as interrupted, it would return and lose that
  // objective.
  interrupted = false;
  NewPopupObjective(currentObjective, false, true);
}

void TutorialTeacher::NewPopupObjective(Objective step, bool interrupt, bool resume) {
  if (!step) {
    if (tutorialStepQueue.empty()) return bubble->closePopup();
    step = tutorialStepQueue.front();
    tutorialStepQueue.pop_front();
    interrupt = resume = false;
  }
  if (interrupted && !resume) return;
  bubble->openPopup();
  bubble->swapTextAnimation(*step);
  said.OnNext(step->identifier);
  interrupted = interrupt;
  interruptTimer = interrupt ? step->duartion : 0;
  // A hint sets this to 0, and resuming sets the full time, so an interrupted objective starts its
  // seconds over.
  currentTimer = step->timedEvent && !interrupt ? step->duartion : 0;
  if (interrupt) return;
  currentObjective = step;
  if (step->waitCondition) HandleWaitCondition(step->condition);
}

void TutorialTeacher::HandleWaitCondition(const std::string& condition) {
  // Only a touch made after the objective appears counts. This runs on resuming too, so an earlier
  // touch is forgotten.
  if (condition == kTouched) userhastouchedscreen = false;
  if (condition != kCompleted) return;
  tutorialcompleted = false;
  IamReadyBtnGO->SetActive(true);
}

}  // namespace Pelmar
