/*
 * Hands collecting over from the player's body to the box by swapping tags.
 */
#include "game/character/CharacterRecordingReferece.h"

#include "game/run/Layers.h"

namespace Pelmar {

void CharacterRecordingReferece::RecordingMode() {
  PlayerBody->tag.clear();
  CollectableBox->tag = Tags::kRecorded;
  CollectableBox->SetActive(true);
}

}  // namespace Pelmar
