#pragma once

#include <deque>

#include "engine/tween/Tween.h"
#include "game/framework/Holders.h"

namespace Pelmar::Engine {
class Label;
class UiImage;
}  // namespace Pelmar::Engine

namespace Pelmar::Run::inline TapToPlay {

class TapToPlayObjectives;

/// The layer over the waiting rider. A tap on it starts the run; the flows choose what it says until then.
class TapToPlayController : public Component {
 public:
  /// Of a tutorial text, each way.
  static constexpr float FadeDuration = 1;

  /// With the level's objectives.
  void Display();
  void DisplayWithPopupText(std::string message);
  /// The first run's texts; the run can start once the last is up. Disposing the result stops that one blinking.
  Subscription DisplayWithTutorialSequence(bool skipWelcome);
  void Hide();

  void SetTutorialTextSkipLock(bool lock);
  Tween ReplaceText(std::string text);
  void ProcessNextTutorialText();

  Ref<UiImage> playTouchArea;
  Ref<TapToPlayObjectives> objectives;
  Ref<Label> tutorialText;
  Ref<UiImage> tutorialTextSkipArea;
  /// Under the other two: it only reports taps.
  Ref<UiImage> tutorialTextSkipCountArea;

 private:
  void OnEnable() override { Listen(); }
  void OnDisable() override { disposables.Clear(); }
  void OnDestroy() override { tapToStartMessage.Dispose(); }

  void Listen();
  void ShowWithNotice(std::string first, float delay, std::string then);
  Tween Welcome();
  Tween Hold();
  Tween See(const Owner& owner);

  /// Each starts a text that is still to come.
  std::deque<std::function<Tween()>> tutorialPopupMessages;
  Tween runningText;
  Bag disposables;
  Subscription tapToStartMessage;
};

using TapToPlayControllerInstance = BehaviourInstance<TapToPlayController>;

}  // namespace Pelmar::Run::inline TapToPlay
