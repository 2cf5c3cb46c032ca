#include "game/menu/widgets/SceneNotes.h"

namespace Pelmar {

// A note is for the editor only: it never acts in the running game.
void InformationNote::Awake() { SetEnabled(false); }

}  // namespace Pelmar
