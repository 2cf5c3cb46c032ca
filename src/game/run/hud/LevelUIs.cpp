/*
 * Fills in the displays for counters, time trials and bosses. Each Display calls its base first,
 * because AbstractLevelUI clears the subscriptions there and would drop any made earlier.
 */
#include "game/run/hud/LevelUIs.h"

#include "engine/rx/Rx.h"
#include "game/framework/Constants.h"
#include "game/levels/kinds/BossLevelDescriptor.h"
#include "game/run/hud/Hop.h"
#include "game/run/hud/LevelUIStars.h"

namespace Pelmar {

void CounterLevelUI::Display() {
  AbstractLevelUI::Display();
  const LevelDescriptor* level = LoadedLevelDescriptor();
  if (!level) return;
  level->MainObjective().Subscribe(disposables, [this](int count) {
    OnObjectiveValueChanged();
    if (count > 0 && icon) Hop(*icon);
  });
}

void CounterLevelUI::OnObjectiveValueChanged() {
  RefreshAsMainObjective(Counter());
  SetStarsFromLevelDescriptor(*stars);
}

void TimetrialLevelUI::Display() {
  AbstractLevelUI::Display();
  // Sets the stars at once rather than leaving them to the interval's first tick.
  RefreshStars();
  Rx::Interval(Constants::Second).Subscribe(disposables, [this] { RefreshStars(); });
}

void TimetrialLevelUI::RefreshStars() { SetStarsForTimetrialLevelDescriptor(*stars); }

void BossLevelUI::Display() {
  TimetrialLevelUI::Display();
  // Null for a level of another kind, which then shows the timer and stars but leaves the life
  // icons as they are.
  bossLevelDescriptor = dynamic_cast<BossLevelDescriptor*>(LoadedLevelDescriptor());
  if (!bossLevelDescriptor) return;
  bossLevelDescriptor->BossLifes.Subscribe(disposables, [this](int lives) { RefreshBossLifes(lives); });
}

void BossLevelUI::RefreshBossLifes(int lives) {
  if (!bossLevelDescriptor) return;
  const int icons = static_cast<int>(bossLifeIcons.size());
  for (int i = 0; i < icons; ++i) {
    // Compares lives / total with (i + 1) / icons without dividing. With 3 icons, 6 lives in all
    // and 5 left, 15 passes 6 and 12 but not 18, so two show.
    bossLifeIcons[i]->SetActive(lives * icons >= (i + 1) * bossLevelDescriptor->TotalBossLifes());
  }
}

}  // namespace Pelmar
