/*
 * Shows one stage as a tile whose look follows flags in a reactive property. The model's setters
 * change single flags, and the subscription made in Refresh redraws the tile. Since copies of a
 * model share that property, a change through one copy reaches a tile that holds another.
 */
#include "game/shop/characters/popups/CharactersItemStageView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Modifiers.h"

namespace Pelmar::Characters {
namespace {

// Changes one flag and keeps the other: clearing Locked (1) in Locked and Selected (3) leaves 3 &
// ~1 = 2, Selected.
void SetFlag(ReactiveProperty<StageState>& state, StageState flag, bool on) {
  const int flags = static_cast<int>(state.Value()), bit = static_cast<int>(flag);
  state.Set(static_cast<StageState>(on ? flags | bit : flags & ~bit));
}

}  // namespace

CharactersItemStageModel::CharactersItemStageModel(SpritePtr portrait, int stage, StageState initial)
    : Portrait(std::move(portrait)), Stage(stage) {
  state->Set(initial);
}

void CharactersItemStageModel::Unlock() const { SetFlag(*state, StageState::Locked, false); }

void CharactersItemStageModel::SetSelected(bool selected) const { SetFlag(*state, StageState::Selected, selected); }

Stream<Ref<CharactersItemStageView>> CharactersItemStageView::Clicked() {
  return button->Clicked().Select([self = Ref(this)] { return self; });
}

Tween CharactersItemStageView::AnimateUnlock() {
  Sequence sequence(UntilDestroyed());
  const auto beat = [&] {
    sequence.Append(Tweens::Scale(Object(), 1.3f, 0.5f).SetEase(Ease::InQuad))
        .Append(Tweens::Scale(Object(), 1, 0.6f).SetEase(Ease::OutBack));
  };
  beat();
  // Sits between the beats, 0.5 + 0.6 = 1.1 seconds into a sequence of 2.2.
  sequence.AppendCallback([this] { model.Unlock(); });
  beat();
  return sequence;
}

void CharactersItemStageView::Refresh() {
  Object().name = "Stage" + std::to_string(model.Stage + 1);
  portrait->sprite = model.Portrait;
  portrait->Object().SetActive(model.Portrait != nullptr);
  // With three backgrounds, stage 5 uses index 2. The list needs at least one entry, as at()
  // throws on an empty one.
  background->sprite = backgrounds.at(std::min<std::size_t>(model.Stage, backgrounds.size() - 1));
  model.state->Subscribe(modelDisposables, [this](State state) { OnStateChanged(state); });
}

void CharactersItemStageView::OnStateChanged(State state) {
  const bool selected = HasFlags(state, State::Selected), locked = HasFlags(state, State::Locked);
  background->Object().SetLocalScale(selected ? selectedBackgroundScale : regularBackgroundScale);
  regularBracket->SetActive(!selected);
  selectedBracket->SetActive(selected);
  // The click area of a selected tile lets taps through.
  clickArea->raycastTarget = !selected;
  padlock->SetActive(locked);
  for (GreyOut* effect : Object().GetAllInChildren<GreyOut>(Inactive::Include)) effect->SetEnabled(locked);
}

}  // namespace Pelmar::Characters
