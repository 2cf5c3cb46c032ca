#pragma once

#include "engine/rx/ReactiveCommand.h"
#include "engine/rx/Subject.h"
#include "engine/ui/controls/Control.h"

namespace Pelmar::Engine {

/// Answers taps on the graphics in and below its object.
class Button : public Control {
 public:
  Stream<> Clicked() { return clicked; }
  /// It is interactable while the command is allowed, and a click executes it.
  template <class T>
  void Bind(const Owner& owner, const ReactiveCommand<T>& command, std::type_identity_t<T> parameter = {}) {
    command.CanExecute().Subscribe(owner, [this](bool allowed) { interactable = allowed; }).EndWith(UntilDestroyed());
    clicked.Subscribe(owner, [command, parameter = std::move(parameter)] { command.Execute(parameter); });
  }

  void OnClick(const Touch&) override;

 private:
  Subject<> clicked;
};

}  // namespace Pelmar::Engine
