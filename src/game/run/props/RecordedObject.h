#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

/// A prop that can be rewound for a replay.
class RecordedObject : public Component {
 public:
  virtual void Reset() {}
};

}  // namespace Pelmar
