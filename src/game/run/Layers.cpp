/*
 * Gives four layers a mask of the only layers each may meet; only kPickup has two in its mask.
 */
#include "game/run/Layers.h"

#include "engine/physics/Physics.h"

namespace Pelmar::Layers {

void Apply() {
  using Engine::BitOfLayer;
  Engine::LayerMatrix& matrix = Engine::Physics::Layers();
  matrix.SetMeetsOnly(kRecorded, BitOfLayer(kPickup));
  matrix.SetMeetsOnly(kGate, BitOfLayer(kRider));
  matrix.SetMeetsOnly(kPickup, BitOfLayer(kRider) | BitOfLayer(kRecorded));
  matrix.SetMeetsOnly(kCameraVolume, BitOfLayer(kDefault));
}

}  // namespace Pelmar::Layers
