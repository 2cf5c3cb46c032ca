#pragma once

#include "game/shell/flows/AbstractFlow.h"

namespace Pelmar::Core::inline Flows {

/// The ordinary game, once the onboarding is over. It never completes.
class StandardFlow : public AbstractFlow {
 public:
  std::string PrefsKey() const override { return {}; }
  bool IsCompleted() const override { return false; }
  void Complete() override {}
  void Arm() override;
  void ArmAsInitial() override;

  /// Waits for the update prompt, if that shows.
  static Stream<> Initialize();

 private:
  void ListenForMenuStarts();
  void OnCoreStart(const CoreStartMessage& message);
  static void OnMenuStating();
  static void OnDisplayTapToStart();
  static void OnGameStarted();
  static void OnEndRun(const EndRunMessage& message);

  Subscription menuStarts;
};

}  // namespace Pelmar::Core::inline Flows
