#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/rx/Stream.h"
#include "engine/scene/Component.h"

namespace Pelmar {

namespace Core {}
namespace Utils {}
namespace Engine {
class Sprite;
class Texture;
using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<Texture>;
}  // namespace Engine

// The whole game speaks the engine's and the framework's names unqualified.
using namespace Engine;
using namespace Core;
using namespace Utils;

/// Hears how far some work has come, 0..1. May be empty.
using Progress = std::function<void(float)>;

}  // namespace Pelmar
