#pragma once

#include "game/framework/Game.h"

/// Notes that a scene's authors leave for each other. They do nothing in the game.
namespace Pelmar {

class InformationNote : public Component {
 public:
  void SwitchToggle() { isReady = !isReady; }

  bool isReady = true;
  std::string TextInfo = "Type your message here and press enter to send";
  std::string spaceMessage;

 protected:
  void Awake() override;
};

struct ChangeLog : Component {
  std::vector<std::string> Changes;
};

/// Marks an enumeration whose values are flags to be combined.
struct EnumFlags {};

}  // namespace Pelmar
