#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/Constants.h"
#include "game/framework/Holders.h"
#include "game/state/records/ServerAccount.h"

namespace Pelmar::Core {

/// Says that there is a newer build. Below the backend's minimum it can't be closed.
class UpdateAppPopup : public Component {
 public:
  /// Keeps the optional prompt away for its interval.
  static void RememberShown();

  void Initialize(const ServerUpdateRelatedData& updateRelatedData);
  /// Shows the prompt if it is due, and returns whether it is up.
  bool TogglePleaseUpdatePopup();
  Stream<> Closed() const { return closeButton->Clicked(); }
  void Display();
  void Hide();

  Ref<Button> closeButton;
  Ref<Button> updateButton;
  Ref<Label> popupText;
  ReactiveProperty<int> BackendVersion;
  bool ShowUpdateAppPopup = true;

 protected:
  void Awake() override;

 private:
  bool WasShownLately() const;
  void UpdatePopupClose();

  /// Seconds.
  int updatePopupShowInterval = Constants::PLEASE_UPDATE_INTERVAL;
  std::string updatePopupOverrideText;
  int latestAppBuildVersion = 0;
  int minimumValidAppBuildVersion = 0;
  std::string forceUpdatePopupText;
};

using UpdatePopupInstance = BehaviourInstance<UpdateAppPopup>;

}  // namespace Pelmar::Core
