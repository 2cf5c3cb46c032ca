/*
 * Declares a pooled tile with prices in coins and diamonds, and the model it draws.
 */
#pragma once

#include "engine/rx/ObjectPool.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Shop {

struct ShopItemOldModel {
  // Compares by ID alone: two models with ID 4 are equal even if their prices differ. The hash
  // uses the same field, so equal models have equal hashes.
  bool operator==(const ShopItemOldModel& other) const { return ID == other.ID; }
  int GetHashCode() const { return ID; }

  int ID = 0;
  SpritePtr Icon;
  std::string Label;
  int Coins = 0;
  int Diamons = 0;
  bool IsFree = false;
};

/// An earlier tile with a price in both currencies. No screen uses it.
class ShopItemViewOld : public AbstractView<ShopItemOldModel> {
 public:
  using Pool = ObjectPool<ShopItemViewOld>;

  Stream<Ref<ShopItemViewOld>> Clicked();

  Ref<Button> interactableArea;
  Ref<UiImage> icon;
  Ref<Label> label, coinsLabel, diamondsLabel;

 protected:
  void Refresh() override;
};

}  // namespace Pelmar::Shop
