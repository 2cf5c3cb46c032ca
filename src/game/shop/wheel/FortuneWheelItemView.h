#pragma once

#include "engine/ui/UiImage.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::FortuneWheel {

struct FortuneWheelItemModel {
  SpritePtr Sprite;
  bool IsWinner = false;
  std::string ShortCode, Name, Description;
  bool IsCoin = false;
  int CoinValue = 0;
};

/// One slot of the wheel: a question mark, which turns over when it is given something to show.
class FortuneWheelItemView : public AbstractView<std::optional<FortuneWheelItemModel>> {
 public:
  using Model = FortuneWheelItemModel;
  static constexpr float turnDuration = 1;

  Ref<UiImage> image;
  Ref<GameObject> questionMark;

 protected:
  void Refresh() override;

 private:
  void Show(const SpritePtr& picture);
};

}  // namespace Pelmar::FortuneWheel
