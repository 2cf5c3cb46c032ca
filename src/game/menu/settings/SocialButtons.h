#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// An invitation to log in, for any menu.
class ConnectFBButtonToMenu : public Component {
 public:
  Ref<Button> FBButton;
  Ref<Label> titleText;

 protected:
  void Awake() override;
  void OnEnable() override;
};

namespace MenuScripts {

/// Tells the backend of each click on the button of its object.
class SocialButtonEventLogger : public Component {
 public:
  void OnButtonClick() const;

  std::string id;

 protected:
  void Awake() override;
};

}  // namespace MenuScripts
}  // namespace Pelmar
