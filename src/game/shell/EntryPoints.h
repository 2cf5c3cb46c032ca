#pragma once

#include "game/framework/GameTypes.h"
#include "game/framework/utils/RxExtensions.h"

/// Each scene's entry component queues the scene's loading work and announces its start.
namespace Pelmar {

namespace SplashScreen {

class EntryPoint : public Component {
 protected:
  void Start() override;
};

}  // namespace SplashScreen

namespace Core {

class IStateHolder;

class EntryPoint : public Component {
 public:
  Stream<> PublishCoreStartMessage();

  Mode mode = Mode::Menu;
  Template<IStateHolder> stateHolderTemplate;
  Template<IStateHolder> testRunStateHolderTemplate;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine StartGame();

  Ref<IStateHolder> stateHolder;
};

}  // namespace Core

namespace Menu {

class EntryPoint : public Component {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ProgressNotifier progress;
};

}  // namespace Menu

namespace Run {

class EntryPoint : public Component {
 protected:
  void Start() override;
};

}  // namespace Run
}  // namespace Pelmar
