#pragma once

#include "engine/scene/Component.h"

namespace Pelmar::Engine {

/// Touches reach the interface while one of these is enabled. Disabling it cancels nothing: a finger that stays down
/// goes on afterwards, and one that was lifted meanwhile is released without a click.
class EventSystem : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Pelmar::Engine
