#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/scene/Component.h"

namespace Pelmar::Engine {

/// A scene's sun, sky and fog. The one that was enabled last counts; without any it is a sunny day.
class Lighting : public Component {
 public:
  Atmosphere atmosphere;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Pelmar::Engine
