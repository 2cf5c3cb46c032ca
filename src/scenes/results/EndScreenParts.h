#pragma once

#include "game/menu/endscreen/EndScreenController.h"
#include "scenes/kit/Basics.h"

namespace Pelmar::Scenes {

/// Where the three stars hang in the picture above the panel, and how large they are.
inline constexpr Kit::Spot kResultStarsPlace{{0.5f, 0.82f}, {0.5f, 0.82f}, {0, 0}, {400, 130}};
inline constexpr float kResultStarSize = 118;

/// A corner of the loaded level's mountain, out of the run's sight, with both cameras.
EndScreen::EndScreenCharacterPreview& BuildResultStage(GameObject& root);
/// The mountain's sky and peaks, to go behind the stage's picture.
void BuildResultBackdrop(Kit::Node parent);
void FillSkins(EndScreen::EndScreenController& controller);
EndScreen::EndScreenWatchAdView& BuildGiftTab(Kit::Node parent, Kit::Spot spot);

}  // namespace Pelmar::Scenes
