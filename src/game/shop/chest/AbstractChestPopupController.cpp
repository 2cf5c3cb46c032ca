/*
 * Runs the opening of a chest: Show lays out the cards, each tap reveals one, and a further tap
 * opens the grid of them all and then offers the close button. The index of the next item drives
 * both the choice at a tap and the count of items left. One sequence field holds the current step,
 * and the input lock keeps taps out for most of a reveal. The two builders at the end turn
 * currencies and items into cards, or into nothing.
 */
#include "game/shop/chest/AbstractChestPopupController.h"

#include <fmt/format.h>

#include "game/framework/utils/RxExtensions.h"
#include "game/shell/UILocker.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::Core::ChestPopup {
namespace {

/// Seconds before the end of a reveal from which the next may be asked for.
constexpr float kEarlyUnlock = 1.5f;

// The count shown at share t of the animation, rounded to a whole number: 10 owned and 4 got give
// 12 at t = 0.5 and 14 at t = 1.
long CountAt(int owned, int got, float t) { return std::lrint(got * double{t} + owned); }

}  // namespace

void ChestReveal::OnEnable() {
  // With three items, taps one to three reveal them and the fourth opens the grid. An empty chest
  // goes to the grid on the first tap.
  view->Clicked().Subscribe(UntilDisabled(),
                            [this] { nextItem.Value() < std::ssize(items) ? RevealNext() : RevealAll(); });
  // Once hidden, further close clicks are dropped, so hidden isn't emitted twice for one showing.
  view->CloseClicked().Where([this] { return shown; }).Subscribe(UntilDisabled(), [this] { Hide(); });
}

void ChestReveal::Show(const Cards& cards) {
  step.Kill();
  // A killed reveal never reaches the callback that gives its lock back, so the lock is cleared
  // here as well.
  inputLock.Clear();
  shown = true;
  allRevealed = false;
  view->Display();
  nextItem.Set(0);
  closeVisible.Set(false);
  items.clear();
  std::vector<ChestPopupItemView::Model> grid;
  for (const auto& card : cards) {
    // The builders return an empty card for nothing won, so callers can pass their results
    // unfiltered.
    if (!card) continue;
    items.push_back(*card);
    grid.push_back(card->ItemViewModel);
  }
  const auto total = static_cast<int>(items.size());
  // The count left is derived from the index: of 5 items, 3 are left after two reveals.
  view->SetModel({nextItem.Select([total](int next) { return total - next; }), closeVisible, std::move(grid)});
  view->CollapseCurrentAndInfo(0);
  view->CollapseItems();
  view->AnimatePresent();
}

void ChestReveal::Hide() {
  step.Kill();
  inputLock.Clear();
  shown = false;
  view->Hide();
  hidden.OnNext();
}

void ChestReveal::RevealNext() {
  // A tap may come in the last 1.5 seconds of a reveal, so that one is brought to its end before
  // the next starts.
  step.Complete();
  view->StopAnimatePresent();
  const ItemViewModels& item = items[nextItem.Value()];
  const Subscription lock = UILocker::Hold(inputLock);
  const Sequence sequence = AppendFX(Sequence(UntilDestroyed()), "PresentOpen");
  sequence.Insert(0, view->AnimateCurrentItem(item.ItemViewModel, item.ItemInfoViewModel));
  // A reveal of 4 seconds takes taps again after 2.5; one shorter than 1.5 does so at once.
  step = sequence.InsertCallback(std::max(static_cast<float>(sequence.Duration()) - kEarlyUnlock, 0.0f),
                                 [lock] { lock.Dispose(); });
  nextItem.Set(nextItem.Value() + 1);
}

void ChestReveal::RevealAll() {
  // Repeated taps on the open grid do nothing until Show resets the flag.
  if (std::exchange(allRevealed, true)) return;
  step.Complete();
  step = Sequence(UntilDestroyed())
             .Append(view->CollapseCurrentAndInfo())
             .Append(view->ExpandItems())
             .AppendCallback([this] { closeVisible.Set(true); });
}

// A currency has no level to fill, so its bar is green at both ends and only the number counts up.
std::optional<ChestReveal::ItemViewModels> ChestReveal::GetCurrencyViewModels(const std::string& shortCode,
                                                                              const std::string& name, int owned,
                                                                              int got) const {
  if (got == 0) return std::nullopt;
  const auto colors = Constants::ShopItemRarityColors(ItemRarity::Common);
  return ItemViewModels{{Constants::FormatCurrency(got), colors.Background, colors.Ring, Hub().Portrait(shortCode)},
                        {.Title = name,
                         .RarityTextColor = colors.Background,
                         .ProgressText = [owned, got](float t) { return std::to_string(CountAt(owned, got, t)); },
                         .ProgressGot = 1,
                         .DisplayProgress = true,
                         .ProgressStart = greenProgress,
                         .ProgressEnd = greenProgress}};
}

std::optional<ChestReveal::ItemViewModels> ChestReveal::GetItemViewModels(const std::string& shortCode, int quantity,
                                                                          int level) const {
  const ShopItemPtr item = ShopDataManager::Instance()->TryGetItem(shortCode);
  const ServerItemLevelStats* stats = Player().FindStats(shortCode);
  // Both the shop's item and the player's stats are needed; without either there is no card.
  if (!item || !stats) return std::nullopt;

  const ServerLevelRarityData& table = stats->rarityData;
  level = std::clamp(level, 0, static_cast<int>(table.levels.size()));
  // Totals become progress within the level. If it starts at 10 and the next at 30, needed is 20;
  // 25 held count as 15, a share of 0.75. With 10 more it is 1.25, so the bar goes from blue to
  // green and an upgrade is offered.
  const int base = table[level].requiredTotal;
  const int needed = table[level + 1].requiredTotal - base;
  // Taken as the count before the chest, since quantity is added on top of it.
  const int owned = std::max(item->Quantity.Value() - base, 0);
  const bool atLastLevel = table.IsMaxLevel(level + 1);
  // A level that needs no cards counts as full, which also avoids dividing by zero.
  const float before = needed == 0 ? 1 : static_cast<float>(owned) / static_cast<float>(needed);
  const float after =
      needed == 0 ? 1 : (static_cast<float>(owned) + static_cast<float>(quantity)) / static_cast<float>(needed);
  // The last level overrides the share: gold bar, no arrow and no upgrade.
  const auto bar = [&](float share) { return atLastLevel ? goldProgress : share >= 1 ? greenProgress : blueProgress; };
  const auto arrow = [&](float share) { return atLastLevel ? nullptr : share >= 1 ? greeArrow : blueArrow; };

  const auto colors = Constants::ShopItemRarityColors(stats->rarity);
  return ItemViewModels{
      {std::to_string(quantity), colors.Background, colors.Ring, Hub().Portrait(shortCode)},
      {.Title = item->Name,
       .Rarity = std::string(NameOf(stats->rarity)),
       .RarityTextColor = colors.Background,
       .ProgressText = [=](float t) { return fmt::format("{0}/{1}", CountAt(owned, quantity, t), needed); },
       .ProgressOwned = before,
       .ProgressGot = after,
       .UpgradeAvailable = !atLastLevel && after >= 1,
       .DisplayArrow = !atLastLevel,
       .DisplayProgress = true,
       .ProgressStart = bar(before),
       .ProgressEnd = bar(after),
       .ArrowStart = arrow(before),
       .ArrowEnd = arrow(after)}};
}

}  // namespace Pelmar::Core::ChestPopup
