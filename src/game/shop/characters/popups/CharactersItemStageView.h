#pragma once

#include "engine/rx/ObjectPool.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Characters {

/// Flags.
enum class StageState { Regular = 0, Locked = 1, Selected = 2 };

inline namespace CharactersItemStageViewStateExtensions {
constexpr bool HasFlags(StageState state, StageState flags) {
  return (static_cast<int>(state) & static_cast<int>(flags)) != 0;
}
}  // namespace CharactersItemStageViewStateExtensions

/// Copies share their state.
struct CharactersItemStageModel {
  CharactersItemStageModel() = default;
  CharactersItemStageModel(SpritePtr portrait, int stage, StageState initial);

  bool Is(StageState flag) const { return HasFlags(state->Value(), flag); }
  void Unlock() const;
  void SetSelected(bool selected) const;

  SpritePtr Portrait;
  int Stage = 0;
  std::shared_ptr<ReactiveProperty<StageState>> state = std::make_shared<ReactiveProperty<StageState>>();
};

/// The tile of one of an item's looks.
class CharactersItemStageView : public AbstractView<CharactersItemStageModel> {
 public:
  using Model = CharactersItemStageModel;
  using State = StageState;
  using Pool = ObjectPool<CharactersItemStageView>;

  Stream<Ref<CharactersItemStageView>> Clicked();
  /// Two beats; the grey goes after the first.
  Tween AnimateUnlock();

  Ref<UiImage> portrait, background, clickArea;
  Ref<Button> button;
  float selectedBackgroundScale = 1;
  float regularBackgroundScale = 1;
  Ref<GameObject> regularBracket, selectedBracket, padlock;
  /// By stage; the last serves all later ones.
  std::vector<SpritePtr> backgrounds;

 private:
  void Refresh() override;
  void OnStateChanged(State state);
};

}  // namespace Pelmar::Characters
