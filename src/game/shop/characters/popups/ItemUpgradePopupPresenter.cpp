/*
 * Plays one upgrade as a single timed sequence that setting the model starts. Refresh first puts
 * the old values on screen, then queues a lead-in, the main part, the final header with the
 * experience animation, and the hiding. In the main part one progress value from 0 to 1 both
 * drains the cards and fills the stat bars. Input stays locked until the final header appears.
 */
#include "game/shop/characters/popups/ItemUpgradePopupPresenter.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "game/framework/Constants.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/framework/utils/RxExtensions.h"
#include "game/shell/UILocker.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shop/currency/ExpAnimationInstance.h"

namespace Pelmar::Characters {
namespace {

constexpr float kLeadIn = 1;
constexpr float kSoundTail = 0.3f;
constexpr float kStageGrows = 0.5f;
constexpr float kLingers = 0.5f;

}  // namespace

void ItemUpgradePopupPresenter::Display() { FadeIn(*this); }

void ItemUpgradePopupPresenter::Hide() {
  // Listeners hear of the hiding before the fade begins.
  hidingSubject.OnNext();
  FadeOut(*this);
}

void ItemUpgradePopupPresenter::OnEnable() {
  touchArea->Clicked().Subscribe(UntilDisabled(), [this] { Hide(); });
}

void ItemUpgradePopupPresenter::Refresh() {
  header->text = model.Header;
  portrait->sprite = model.Portrait;
  arrow->sprite = greenArrow;
  mainProgressbar->sprite = greenBar;
  celebration->SetActive(false);
  ShowCards(static_cast<float>(model.MainProgress));
  speedProgressbar->fillAmount = model.SpeedProgress.first;
  turnProgressbar->fillAmount = model.TurnProgress.first;
  boostProgressbar->fillAmount = model.BoostProgress.first;
  // Puts the new bars at the old fills, level with the bars set above, so that they grow from
  // there.
  ShowBars(0);

  stageView->Object().SetActive(model.StageModel.has_value());
  if (model.StageModel) {
    stageView->SetModel(*model.StageModel);
    stageText->text = fmt::format("Stage {} unlocked!", model.StageModel->Stage + 1);
    // The stage tile starts at nothing; AppendMainPart scales it up to 1.
    stageView->Object().SetLocalScale(0);
  }

  // Tied to the model as well, so the lock doesn't depend on the sequence reaching the callback
  // that disposes it.
  const Subscription lock = UILocker::Hold(modelDisposables);
  const Sequence sequence(UntilDestroyed());
  sequence.AppendInterval(kLeadIn).AppendCallback([this] {
    arrow->sprite = blueArrow;
    mainProgressbar->sprite = blueBar;
    celebration->SetActive(true);
  });
  AppendMainPart(sequence);
  // Header and experience are copied now, because the model may have been replaced when this runs.
  sequence.AppendCallback([this, lock, finalHeader = model.FinalHeader, gainedExp = model.GainedExp] {
    header->text = finalHeader;
    lock.Dispose();
    Menu::ExpAnimationInstance::Instance()->StartAnimation(gainedExp);
  });
  sequence.AppendInterval(kLingers).AppendCallback([this, shown = Owner(modelDisposables)] {
    if (!shown.Ended()) Hide();  // a quick player may be watching the next upgrade by now
  });
  AppendFX(sequence, Constants::ExpGainedClip);
  if (model.LevelUp) AppendFX(sequence, Constants::PlayerLevelUpClip);
}

void ItemUpgradePopupPresenter::AppendMainPart(const Sequence& sequence) {
  const std::string sound = model.StageModel ? Constants::ItemStageUnlockedClip : Constants::ItemLevelUpClip;
  const std::optional<float> length = AudioManager::Instance()->TryGetFxDuration(sound);
  AppendFX(sequence, sound);
  const auto spend = [this](float progress) {
    ShowCards(static_cast<float>(model.MainProgress) * (1 - progress));
    ShowBars(progress);
  };
  // Draining ends slightly before the sound: a clip of 2 seconds gives 1.7. A clip under 0.3 gives
  // 0, and one of unknown length 1.
  sequence.Insert(kLeadIn, Tween::Progress(UntilDestroyed(), length ? std::max(*length - kSoundTail, 0.0f) : 1, spend));
  if (!model.StageModel) return;
  // Insert takes times from the start of the sequence: the tile grows from 1 to 1.5 seconds, and
  // its unlocking follows while the cards may still be draining.
  sequence.Insert(kLeadIn, Tweens::Scale(stageView->Object(), 1, kStageGrows))
      .Insert(kLeadIn + kStageGrows, stageView->AnimateUnlock());
}

void ItemUpgradePopupPresenter::ShowCards(float cards) {
  // The floor of 1 avoids a division by zero when no cards were taken. The text cuts off
  // fractions: 7.6 of 20 cards fills 0.38 and reads "7/20".
  mainProgressbar->fillAmount = cards / static_cast<float>(std::max(model.MainProgress, 1));
  mainProgressText->text = fmt::format("{}/{}", static_cast<int>(cards), model.MainProgress);
}

void ItemUpgradePopupPresenter::ShowBars(float progress) {
  const auto between = [progress](Model::Change fill) { return std::lerp(fill.first, fill.second, progress); };
  newSpeedProgressbar->fillAmount = between(model.SpeedProgress);
  newTurnProgressbar->fillAmount = between(model.TurnProgress);
  newBoostProgressbar->fillAmount = between(model.BoostProgress);
}

}  // namespace Pelmar::Characters
