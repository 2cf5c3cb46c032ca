#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/shop/characters/CharactersShopExtensions.h"

namespace Pelmar::Characters {

class CharactersItemPreview;

/// A plainer popup for an item, without levels or stages. No screen opens it. Either button hides it.
class CharactersInfoPopupOld : public Component {
 public:
  struct Model {
    std::string ShortCode, Name, Description, Price;
    Characters::ButtonState ButtonState = Characters::ButtonState::Default;
    SpritePtr Image;
  };
  enum class ResultType { Purchase, Close };
  struct Result {
    ResultType Type;
    std::string ShortCode;
  };

  /// Emits the first tap.
  Stream<Result> Display(const Model& model);
  void Hide();

  Ref<Label> nameText, descriptionText, priceText;
  Ref<UiImage> image;
  Ref<Button> closeButton, purchaseButton;
  Ref<CharactersItemPreview> charactersItemPreview;

 private:
  void OnEnable() override;
};

}  // namespace Pelmar::Characters
