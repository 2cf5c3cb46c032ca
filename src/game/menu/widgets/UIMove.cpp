/*
 * Notes an element's laid-out position, moves it to the target, then tweens it back after a delay
 * and can switch cameras off on arrival.
 */
#include "game/menu/widgets/UIMove.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar {

void UIMove::TriggerMove() {
  if (!UISetup) Setup();
  Tweens::AnchoredMove(RectTransform::Of(Object()), anchoredPositionStart, TimeToMove)
      .SetDelay(Delay)
      .OwnedBy(UntilDestroyed())
      .OnComplete([this] {
        // Without MainCamObj the target camera stays on too.
        if (!(hideMainCamOnComplete || isLast) || !MainCamObj) return;
        if (targetCam) targetCam->SetActive(false);
        MainCamObj->SetActive(false);
      });
}

void UIMove::SetValues(float NewTime, float NewDelay) {
  TimeToMove = NewTime;
  Delay = NewDelay;
}

void UIMove::Setup() {
  // Must be read before CleanUp moves the element, as TriggerMove's tween ends at this position.
  anchoredPositionStart = RectTransform::Of(Object()).AnchoredPosition();
  CleanUp();
}

void UIMove::CleanUp() {
  if (moveGlobal) return Object().SetPosition(Target->Position());
  RectTransform::Of(Object()).SetAnchoredPosition({anchoredPositionStart.x, Target->Position().y});
}

}  // namespace Pelmar
