#pragma once

#include "game/framework/Game.h"

namespace Pelmar {
namespace Engine {
class ParticleSystem;
}

namespace Scenes {

/// One of the track's named effects. Throws AssetError for an unknown name.
ParticleSystem& AddParticles(GameObject& object, const std::string& name);
/// The same for a burst, whose object goes when it is over.
void AddEffect(GameObject& object, const std::string& name);
/// Silent without an audio service.
void PlaySound(const std::string& name);

}  // namespace Scenes
}  // namespace Pelmar
