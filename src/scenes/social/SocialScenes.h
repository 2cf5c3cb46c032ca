#pragma once

#include "game/framework/Game.h"

namespace Pelmar::Core {
class StateHolder;
}

/// Each of these makes its root a canvas of its own.
namespace Pelmar::Scenes {

/// Gives the hub its login and push services, with the login's sheet and the push prompt below the hub's object.
void BuildSocialServices(StateHolder& hub);
void BuildPushPrompt(GameObject& root, StateHolder& hub);
void BuildUpdatePrompt(GameObject& root);
void BuildNewsPrompt(GameObject& root);
void BuildRatePrompt(GameObject& root);
void BuildSettings(GameObject& root);

}  // namespace Pelmar::Scenes
