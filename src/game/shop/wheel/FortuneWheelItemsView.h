/*
 * Passes a model for the whole wheel on to its slots, index by index.
 */
#pragma once

#include <array>

#include "game/shop/wheel/FortuneWheelItemView.h"

namespace Pelmar::FortuneWheel {

inline constexpr std::size_t kSlotCount = 8;

struct FortuneWheelItemsModel {
  std::array<std::optional<FortuneWheelItemView::Model>, kSlotCount> Items;
};

/// All the slots of the wheel.
class FortuneWheelItemsView : public AbstractView<FortuneWheelItemsModel> {
 public:
  using Model = FortuneWheelItemsModel;

  std::array<Ref<FortuneWheelItemView>, kSlotCount> items;

 protected:
  void Refresh() override {
    // An empty entry is passed on too, which turns that slot back into a question mark.
    for (std::size_t i = 0; i < kSlotCount; ++i) items[i]->SetModel(model.Items[i]);
  }
};

}  // namespace Pelmar::FortuneWheel
