#pragma once

#include "engine/ui/Label.h"
#include "game/menu/prompts/DimmedPrompt.h"

namespace Pelmar {
namespace Core {
class StateHolder;
}

/// Asks whether to start, or to stop, receiving push messages. The hub does the work and writes its answer here.
class PushNotificationsManager : public DimmedPrompt {
 public:
  void ShowOptInIfNeeded();
  /// Stays hidden if the device already is as it would be asked to be.
  void showPopup(bool optin);
  void closePopup();
  void optIn();
  void optOut();
  void setMsgText(const std::string& text) { textmsg->text = text; }
  void enableButtons();

  Ref<GameObject> Popup;
  Ref<StateHolder> STATE_HOLDER;
  Ref<Label> textmsg;
  Ref<GameObject> closeBtn, notNowBtn, optOutBtn, optInBtn;
  /// Closes it too, in the place that the other buttons have left.
  Ref<GameObject> okBtn;
  /// The question is due.
  bool showPushOptIn = false;

 private:
  void Wait();
};

}  // namespace Pelmar
