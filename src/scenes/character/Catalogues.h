#pragma once

#include <memory>
#include <string_view>

namespace Pelmar {

namespace Core {
struct ContentCatalogues;
}
namespace Engine {
struct Model;
}

namespace Scenes {

/// With the riders and items that ship with the game.
void FillCatalogues(Core::ContentCatalogues& catalogues);
/// For `BuildRider`. Throws std::invalid_argument for an unknown code.
std::shared_ptr<const Engine::Model> RiderModel(std::string_view shortCode);

}  // namespace Scenes
}  // namespace Pelmar
