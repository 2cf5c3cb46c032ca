#pragma once

#include <string>

#include "engine/input/Key.h"
#include "engine/rx/Subject.h"
#include "engine/ui/controls/Control.h"

namespace Pelmar::Engine {

class Label;

/// One line to type in. A tap gives it the keyboard; Enter, Escape or a touch elsewhere takes it away.
class TextField : public Control {
 public:
  std::string Text() const;
  void SetText(std::string_view text);
  Stream<std::string> ValueChanged() { return changed; }
  Stream<std::string> EditingEnded() { return ended; }
  bool IsFocused() const { return focused; }
  void Focus();

  void OnClick(const Touch&) override;
  void Arrange(int axis) override;

  /// Shows the text; the field makes it literal.
  Ref<Label> label;
  /// Optional; shown while the field is empty and at rest.
  Ref<GameObject> placeholder;
  std::size_t characterLimit = 64;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Insert(std::string_view text);
  void Press(Key key);

  std::u32string characters;
  std::size_t caret = 0;
  bool focused = false;
  float blinkTime = 0;
  Subject<std::string> changed;
  Subject<std::string> ended;
};

}  // namespace Pelmar::Engine
