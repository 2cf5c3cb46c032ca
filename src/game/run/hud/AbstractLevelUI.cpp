/*
 * Keeps a level's display up to date while it is shown: Display subscribes to the finish and the
 * run's duration, and Hide or OnDisable drops both. The label helpers look up the loaded level at
 * each refresh, so they hold no pointer to it.
 */
#include "game/run/hud/AbstractLevelUI.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/levels/LevelDescriptor.h"
#include "game/run/Messages.h"
#include "game/state/IStateHolder.h"
#include "game/state/RunStatistics.h"

namespace Pelmar {

void AbstractLevelUI::Display() {
  FadeIn(*this);
  // A second Display without a Hide would otherwise run each handler twice.
  disposables.Clear();
  Broker::Receive<Run::FinishReachedMessage>().Subscribe(disposables, [this] { FinishReached(); });
  RunStatistics::Instance().Duration().Subscribe(disposables, [this] { RefreshTimer(); });
}

void AbstractLevelUI::Hide() {
  FadeOut(*this);
  disposables.Clear();
}

void AbstractLevelUI::RefreshTimer() { RefreshAsTimer(*timer); }

LevelDescriptor* LoadedLevelDescriptor() {
  const auto hub = StateHolderInstance::Instance();
  const PelmarLevelPtr level = hub ? hub->LoadedLevel() : nullptr;
  return level ? level->Descriptor.Get() : nullptr;
}

void RichTextLabelExtensions::RefreshAsTimer(Label& label) {
  const LevelDescriptor* level = LoadedLevelDescriptor();
  if (!level) return;
  const auto* timed = dynamic_cast<const IOptionalTimeTrialLevelDescriptor*>(level);
  // A level without the time trial interface counts as having no limit, so its timer runs up.
  const OptionalInt limit = timed ? timed->Time() : OptionalInt::Null;
  const int gone = RunStatistics::Instance().Duration().Value();
  // With a limit of 30000 and 12500 gone the label reads "17.50s"; past the limit it stays at
  // zero.
  const int milliseconds = limit.HasValue() ? std::max(limit.Value() - gone, 0) : gone;
  label.text = fmt::format("{:.2f}s", static_cast<float>(milliseconds) / 1000);
}

void RichTextLabelExtensions::RefreshAsMainObjective(Label& label) {
  const LevelDescriptor* level = LoadedLevelDescriptor();
  if (!level) return;
  // Distances get a unit, as in "120m"; other objectives are bare counts.
  const bool metres = level->LevelType() == LevelType::Endless || level->LevelType() == LevelType::Distance;
  label.text = std::to_string(level->MainObjective().Value()) + (metres ? "m" : "");
}

}  // namespace Pelmar
