/*
 * Pays experience out in step with a fly-in. Each counted value is added to the experience read at
 * the start and not to the last total, so skipped values do no harm, and the end of the count
 * books the full gain.
 */
#include "game/shop/currency/ExpAnimationInstance.h"

#include "game/state/StateHolder.h"

namespace Pelmar::Menu {
namespace {

bool IsLevelUpDue(int exp) {
  const std::vector<PlayerLevel>& table = StateHolder::Instance()->PlayerLevels();
  const int level = Player().Level.Value();
  // The entry at index `level` is the threshold for leaving that level. Beyond the table no level
  // follows.
  return level >= 0 && level < std::ssize(table) && table[level].xp <= exp;
}

}  // namespace

void ExpAnimationInstance::StartAnimation(int gainedXP) {
  // Before the experience is read, so that a fly-in that is still running has paid out.
  const Stream<int> count = currencyAnimation->StartAnimation(gainedXP);
  const int initialExp = Player().Exp.Value();
  count
      .Finally([initialExp, gained = std::max(gainedXP, 0), hub = StateHolder::Instance()] {
        if (!hub) return;
        do {
          // One pass raises one level at most, so a gain with three thresholds still to cross
          // takes three.
          ExperienceIncreased(initialExp, gained);
        } while (IsLevelUpDue(initialExp + gained));
      })
      .Subscribe(UntilDestroyed(), [initialExp](int counted) { ExperienceIncreased(initialExp, counted); });
}

void ExpAnimationInstance::ExperienceIncreased(int initialValue, int increment) {
  const int total = initialValue + increment;
  if (IsLevelUpDue(total)) Player().Level.Set(Player().Level.Value() + 1);
  Player().Exp.Set(total);
}

}  // namespace Pelmar::Menu
