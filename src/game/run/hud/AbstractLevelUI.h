#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class Label;
}
namespace Core::inline Levels {
class LevelDescriptor;
}
class LevelUIStars;

/// The display of one kind of level. All have a timer and a star bar.
class AbstractLevelUI : public Component {
 public:
  virtual void FinishReached() {}
  virtual void Display();
  virtual void Hide();
  void RefreshTimer();

  Ref<Label> timer;
  Ref<LevelUIStars> stars;

 protected:
  void OnDisable() override { disposables.Clear(); }

  Bag disposables;
};

/// Null while no level is loaded.
LevelDescriptor* LoadedLevelDescriptor();

/// These do nothing while no level is loaded.
inline namespace RichTextLabelExtensions {
/// The time left if the level has a limit, and otherwise the time gone.
void RefreshAsTimer(Label& label);
void RefreshAsMainObjective(Label& label);
}  // namespace RichTextLabelExtensions

}  // namespace Pelmar
