/*
 * Draws its model: the coin text follows the stream for as long as modelDisposables holds the
 * subscription.
 */
#include "game/run/hud/CommonGameUIView.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/run/hud/Hop.h"

namespace Pelmar {

Stream<> CommonGameUIView::PauseClicked() const { return pauseButton->Clicked(); }

void CommonGameUIView::Refresh() {
  model.Coins.Subscribe(modelDisposables, [this](int coins) {
    coinsText->text = std::to_string(coins);
    // A count of zero updates the text without a hop.
    if (coins > 0 && coinIcon) Hop(*coinIcon);
  });
  pauseButton->Object().SetActive(model.Options != Options::HidePauseButton);
}

}  // namespace Pelmar
