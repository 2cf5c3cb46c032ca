#pragma once

#include "engine/rx/Broker.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/Game.h"

namespace Pelmar::Shop {

/// Sits on a button that explains a section of the shop.
class ShopInfoIcon : public Component {
 public:
  struct ClickedMessage {
    Ref<ShopInfoIcon> Icon;
  };

  void Clicked() { Broker::Publish(ClickedMessage{Ref(this)}); }

  std::string message;

 protected:
  void OnEnable() override {
    Object().GetOrAdd<Button>().Clicked().Subscribe(UntilDisabled(), [this] { Clicked(); });
  }
};

}  // namespace Pelmar::Shop
