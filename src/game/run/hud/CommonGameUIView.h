#pragma once

#include "engine/rx/Stream.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar {

namespace Engine {
class Button;
class Label;
}  // namespace Engine

enum class CommonGameUIOptions : std::uint8_t { None = 0, HidePauseButton = 1 };

struct CommonGameUIModel {
  Stream<int> Coins;
  CommonGameUIOptions Options = CommonGameUIOptions::None;
};

/// What every run shows: its coins, and the pause button.
class CommonGameUIView : public AbstractView<CommonGameUIModel> {
 public:
  using Model = CommonGameUIModel;
  using Options = CommonGameUIOptions;

  Stream<> PauseClicked() const;

  Ref<Label> coinsText;
  Ref<Button> pauseButton;
  /// Optional: it hops at each coin.
  Ref<GameObject> coinIcon;

 private:
  void Refresh() override;
};

}  // namespace Pelmar
