/*
 * Fades a menu through its canvas group's alpha and announces both ends of each fade on streams.
 * Displaying and hiding share one tween, so the later call wins and the earlier one's closing
 * event is never sent.
 */
#include "game/framework/ui/Submenu.h"

#include "engine/ui/Modifiers.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/Constants.h"
#include "game/shell/audio/AudioManager.h"

namespace Pelmar {

void Submenu::SubmenuDisplay() {
  logger.LogFormat("SubmenuDisplay {0} {1}", Object().name, Object().ActiveSelf());
  displaying.OnNext();
  Object().SetActive(true);
  // A hide still running would otherwise switch the object off when it ended.
  fade.Kill();
  auto& group = Object().GetOrAdd<CanvasGroup>();
  group.alpha = 0;
  fade = Tweens::Fade(group, 1, time).OnComplete([this] {
    logger.LogFormat("SubmenuDisplay tween complete {0}", Object().name);
    displayed.OnNext();
  });
  if (const auto audio = AudioManager::Instance()) audio->PlayMenuMusic(Constants::HomeScreenMusic);
}

void Submenu::ReadAhead() const {
  std::vector<SpritePtr> sprites;
  for (const UiImage* image : Object().GetAllInChildren<UiImage>()) sprites.push_back(image->sprite);
  Sprite::ReadAhead(sprites);
}

void Submenu::SubmenuHide() {
  logger.LogFormat("SubmenuHide {0} {1}", Object().name, Object().ActiveSelf());
  hiding.OnNext();
  fade.Kill();
  // Starts from the present alpha, so hiding a half-shown menu doesn't flash it to full first.
  fade = Tweens::Fade(Object().GetOrAdd<CanvasGroup>(), 0, time).OnComplete([this] {
    logger.LogFormat("SubmenuHide tween complete {0}", Object().name);
    Object().SetActive(false);
    hidden.OnNext();
  });
}

}  // namespace Pelmar
