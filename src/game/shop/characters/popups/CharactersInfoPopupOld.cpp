/*
 * A simpler item popup that fills its widgets directly from the model passed to Display and
 * reports a single result. It hides itself on either button, so its caller needn't call Hide.
 */
#include "game/shop/characters/popups/CharactersInfoPopupOld.h"

#include "game/framework/ui/CanvasGroupFader.h"
#include "game/shop/characters/popups/CharactersInfoPopup.h"
#include "game/shop/characters/popups/CharactersItemPreview.h"

namespace Pelmar::Characters {

Stream<CharactersInfoPopupOld::Result> CharactersInfoPopupOld::Display(const Model& model) {
  CanvasGroupFader::StartFadeOnObject(*this, true, true);
  charactersItemPreview->Display(model.ShortCode);
  nameText->text = model.Name;
  descriptionText->text = model.Description;
  priceText->text = model.Price;
  image->sprite = model.Image;
  ApplyButtonState(*purchaseButton, model.ButtonState);
  const auto taps = [&](Button& button, ResultType type) {
    // The result is built up front and held by value, because model is only a reference to the
    // caller's object and a tap comes after Display has returned.
    return button.Clicked().Select([result = Result{type, model.ShortCode}] { return result; });
  };
  return taps(*purchaseButton, ResultType::Purchase).Merge(taps(*closeButton, ResultType::Close)).First();
}

void CharactersInfoPopupOld::Hide() {
  charactersItemPreview->Hide();
  FadeOut(*this);
}

void CharactersInfoPopupOld::OnEnable() {
  purchaseButton->Clicked().Merge(closeButton->Clicked()).Subscribe(UntilDisabled(), [this] { Hide(); });
}

}  // namespace Pelmar::Characters
