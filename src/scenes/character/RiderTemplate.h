#pragma once

#include "game/state/catalogues/Descriptors.h"

namespace Pelmar {

namespace Engine {
struct Model;
class ThirdPersonControl;
}  // namespace Engine
class CharacterSetupScript;

namespace Scenes {

/// What the parts of gear are called in the models of riders and of gear.
inline constexpr std::pair<GearComponentType, const char*> kGearParts[] = {
    {GearComponentType::Ski, "Ski"}, {GearComponentType::Poles, "Poles"}, {GearComponentType::Board, "Board"}};

/// Adds a rider's control to its controller object.
using RiderControl = std::function<ThirdPersonControl&(GameObject& controller)>;

/// A whole rider: hidden until `Setup()`, idle, and kinematic, so it stands wherever it is put. Without `control` it is
/// the player's, which the character manager steers and which can crash.
CharacterSetupScript& BuildRider(GameObject& root, const std::string& shortCode, const Model& model,
                                 const RiderControl& control = {});

/// A light figure that cheers beside the track.
void BuildSpectator(GameObject& root, const Model& model);

}  // namespace Scenes
}  // namespace Pelmar
