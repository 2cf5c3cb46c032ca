#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/Game.h"

namespace Pelmar::EndScreen {

/// The reward tab's present. While it is enabled it rattles, until it is opened.
class GiftAnimator : public Component {
 public:
  /// Throws the lid off, for good.
  void TriggerPresentOpen();
  bool IsOpen() const { return open; }

  Ref<GameObject> lid;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Rest();

  Tween rattle;
  bool open = false;
};

}  // namespace Pelmar::EndScreen
