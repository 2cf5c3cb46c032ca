// The pieces that BuildCharacters puts together.
#pragma once

#include "game/framework/GameTypes.h"
#include "scenes/kit/Kit.h"

namespace Pelmar::Characters {
class CharactersController;
class CharactersItemPreview;
class CharactersItemView;
}  // namespace Pelmar::Characters

namespace Pelmar::Scenes {

struct StatLook {
  const char* name;
  const char* icon;
};
inline constexpr StatLook kStatLooks[] = {
    {"Speed", "icons/stat_speed"}, {"Control", "icons/stat_turn"}, {"Boost", "icons/stat_boost"}};

/// The podium under the player's rider, with the controller's camera, framings and smoke.
void BuildRiderStage(GameObject& root, Characters::CharactersController& controller);
Characters::CharactersItemPreview& BuildTurntable(GameObject& root);
/// Shows what the camera sees, pixel for pixel. With `narrowestAspect` (width / height), a perspective camera keeps
/// its field of view down to that shape; in a taller picture it sees more above and below, so what it frames stays
/// as wide and doesn't grow into what lies beside it.
UiImage& CameraPicture(Kit::Node parent, Camera& camera, Kit::Spot spot, float narrowestAspect = 0);

inline constexpr Vec2 kItemTileSize{164, 190};
/// A tile without a picture shows `emptyIcon` faintly.
Characters::CharactersItemView& BuildItemTile(GameObject& root, const std::string& emptyIcon);

/// The controller's three popups, hidden.
void BuildItemPopups(GameObject& root, Characters::CharactersController& controller);

}  // namespace Pelmar::Scenes
