#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class UiImage;
}
class GameEngine;

namespace Scenes {

/// The scene "Run", in the light of the loaded level's mountain.
void BuildRunScene(GameObject& scene);
/// What it takes to ride, without any display: engine, camera, light, backdrop, joystick and sounds.
GameEngine& BuildSlope(GameObject& scene);
/// The trigger by which a camera notices obstacles in its way.
void AddCameraVolume(GameObject& camera);
/// A hidden picture of mountains on the horizon, in a holder of that name and size.
UiImage& AddBackdropLayer(GameObject& canvas, const std::string& name, Vec2 size);

}  // namespace Scenes
}  // namespace Pelmar
