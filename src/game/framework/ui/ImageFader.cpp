/*
 * Starts an image's fade in or out, keeping the running tween in the fader so that a new fade can
 * stop the old one.
 */
#include "game/framework/ui/ImageFader.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/Logger.h"

namespace Pelmar {

void ImageFader::StartFadeOnObject(GameObject& object, bool fadeIn, Action onCompleted) {
  auto& fader = object.GetOrAdd<ImageFader>();
  UiImage& image = *Ref(object.Get<UiImage>());
  fader.fade.Kill();
  if (fadeIn) {
    Logger::LogFormat(&fader, "StartFadeOnObject.FadeIn {}", fader.targetAlpha);
    object.SetActive(true);
  }
  // The fade starts from its far end, whatever alpha an interrupted one had left.
  image.color.a = fadeIn ? 0 : fader.targetAlpha;
  fader.fade = Tweens::Fade(image, fadeIn ? fader.targetAlpha : 0, fader.duration);
  if (!fadeIn) fader.fade.OnComplete([&object] { object.SetActive(false); });
  fader.fade.OnComplete(std::move(onCompleted));
}

}  // namespace Pelmar
