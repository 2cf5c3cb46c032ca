/*
 * Runs the screen before a run, from its first message to the tap that starts it. Display and
 * DisplayWithPopupText both go through ShowWithNotice, which fades the layer in, connects the taps
 * and puts up a notice. The tutorial works through a queue of functions instead: each starts a
 * tween, and its completion starts the next. Hide takes down the taps and the notice together, so
 * showing the layer again has to call Listen anew.
 */
#include "game/run/taptoplay/TapToPlayController.h"

#include <limits>

#include "engine/ui/Label.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/run/taptoplay/TapToPlayHands.h"
#include "game/run/taptoplay/TapToPlayObjectives.h"

namespace Pelmar::Run::inline TapToPlay {
namespace {

constexpr char kTapToPlay[] = "TAP TO PLAY";
/// The objectives have the screen until then.
constexpr float kPromptDelay = 5;
constexpr float kAdviceDelay = 1;

TapToPlayHands& Hands() { return *TapToPlayHandsInstance::Instance(); }

}  // namespace

void TapToPlayController::Listen() {
  // Listen runs on enabling and again for each notice; without this, one tap would be handled
  // several times.
  disposables.Clear();
  Object().GetOrAdd<CanvasGroup>().blocksRaycasts = true;
  playTouchArea->Clicked().Subscribe(disposables, [this] {
    Hide();
    GameEngine::Instance()->StartRun();
  });
  tutorialTextSkipArea->Clicked().Subscribe(disposables, [this] {
    Broker::Publish<TapToStartClickMessage>();
    // Completing the text also fires its OnComplete, which moves on to the next one in the queue.
    runningText.Complete();
  });
  tutorialTextSkipCountArea->Clicked().Subscribe(disposables, [] { Broker::Publish<TapToStartClickMessage>(); });
}

void TapToPlayController::Display() {
  ShowWithNotice(kTapToPlay, kPromptDelay, {});
  objectives->Display();
}

void TapToPlayController::DisplayWithPopupText(std::string message) {
  ShowWithNotice(std::move(message), kAdviceDelay, kTapToPlay);
  objectives->Hide();
}

void TapToPlayController::ShowWithNotice(std::string first, float delay, std::string then) {
  FadeIn(*this);
  Listen();
  // Takes the old notice down before the new one goes up.
  tapToStartMessage.Dispose();
  tapToStartMessage =
      PopupText::PopupTextManager::Instance()->DisplayAndStay(std::move(first), 0, delay, std::move(then));
  tutorialText->Object().SetActive(false);
}

void TapToPlayController::Hide() {
  FadeOut(*this);
  // The next touch steers, even while the layer is still fading.
  Object().GetOrAdd<CanvasGroup>().blocksRaycasts = false;
  disposables.Clear();
  tapToStartMessage.Dispose();
}

void TapToPlayController::SetTutorialTextSkipLock(bool lock) { tutorialTextSkipArea->raycastTarget = !lock; }

Tween TapToPlayController::ReplaceText(std::string text) {
  // The words change while the label is fully transparent. The whole exchange takes two seconds,
  // one for each fade.
  return Sequence(UntilDestroyed())
      .Append(Tweens::Fade(*tutorialText, 0, FadeDuration))
      .AppendCallback([this, text = std::move(text)] { tutorialText->text = text; })
      .Append(Tweens::Fade(*tutorialText, 1, FadeDuration));
}

Subscription TapToPlayController::DisplayWithTutorialSequence(bool skipWelcome) {
  // Keeps a tap from starting the run until See turns the area back on.
  playTouchArea->raycastTarget = false;
  SetTutorialTextSkipLock(true);
  objectives->Hide();
  tutorialText->Object().SetActive(true);
  tutorialText->color.a = 0;
  // Completing a fade of zero length hides the hands at once, so Hold can fade them in.
  Hands().FadeOut(0).Complete();
  Hands().SetStaticAnimation();

  const Subscription lastText = Subscription::Within(UntilDestroyed());
  // Kill and not Complete: completing a text left from an earlier call would start the next one of
  // the old queue.
  runningText.Kill();
  tutorialPopupMessages.clear();
  if (!skipWelcome) tutorialPopupMessages.emplace_back([this] { return Welcome(); });
  tutorialPopupMessages.emplace_back([this] { return Hold(); });
  tutorialPopupMessages.emplace_back([this, lastText] { return See(lastText); });
  ProcessNextTutorialText();
  return lastText;
}

void TapToPlayController::ProcessNextTutorialText() {
  if (tutorialPopupMessages.empty()) return;
  const auto start = std::move(tutorialPopupMessages.front());
  // Removed before it starts, so that its completion finds the following text in front, even if it
  // comes at once.
  tutorialPopupMessages.pop_front();
  runningText = start().OnComplete([this] { ProcessNextTutorialText(); });
}

// The text can be skipped after three seconds, once it has faded in, and stays for three more.
Tween TapToPlayController::Welcome() {
  return Sequence(UntilDestroyed())
      .AppendInterval(1)
      .Append(ReplaceText("Welcome to Pelmar Ridge!"))
      .AppendCallback([this] { SetTutorialTextSkipLock(false); })
      .AppendInterval(3);
}

// Locks skipping again until hands and text are up, three seconds in, then leaves five seconds to
// read.
Tween TapToPlayController::Hold() {
  SetTutorialTextSkipLock(true);
  return Sequence(UntilDestroyed())
      .Append(Hands().FadeIn(FadeDuration))
      .Append(ReplaceText("Hold your phone with both hands"))
      .AppendCallback([this] {
        Hands().SetDefaultAnimation();
        SetTutorialTextSkipLock(false);
      })
      .AppendInterval(5);
}

Tween TapToPlayController::See(const Owner& owner) {
  // The lock stays on for this last text: a tap is meant to start the run now, and there is no
  // next text to skip to.
  SetTutorialTextSkipLock(true);
  playTouchArea->raycastTarget = true;
  // One round takes five seconds: three at rest, one out and one in. The loop count makes it
  // practically endless, so it runs until its owner is disposed.
  const Tween blink = Sequence(owner)
                          .AppendInterval(3)
                          .Append(Tweens::Fade(*tutorialText, 0, FadeDuration))
                          .Append(Tweens::Fade(*tutorialText, 1, FadeDuration))
                          .SetLoops(std::numeric_limits<int>::max());
  return Sequence(owner)
      .Append(ReplaceText("See if you can make it all the way down the mountain!"))
      .AppendInterval(5)
      .Append(ReplaceText(kTapToPlay))
      .Append(blink);
}

}  // namespace Pelmar::Run::inline TapToPlay
