/*
 * Fits the loader image to the screen's shape and swaps the progress display for a failure panel
 * until the player retries.
 */
#include "game/shell/SplashScreenCanvas.h"

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Pelmar::Core {

void SplashScreenCanvas::Awake() {
  // Width over height: 1080 by 2400 gives 0.45 and counts as tall, while 1080 by 1920 gives 0.56
  // and doesn't.
  const bool tall = Screen::Size().x / Screen::Size().y < 0.5f;
  loaderImgRT->SetAnchoredPosition({-6, tall ? -105 : -20});
}

Stream<> SplashScreenCanvas::ShowFailure(std::string reason) {
  SetDescription({});
  SetProgressbarVisible(false);
  failureReason->text = std::move(reason);
  failure->SetActive(true);
  // The panel is closed by the returned stream, so the caller must subscribe to it.
  return retryButton->Clicked().First().Do([this] { failure->SetActive(false); });
}

}  // namespace Pelmar::Core
