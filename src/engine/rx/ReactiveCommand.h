#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace Pelmar::Engine {

/// Something a view can ask for; its stream carries each execution. Copies are the same command.
template <class T = Unit>
class ReactiveCommand : public Stream<T> {
 public:
  ReactiveCommand() : ReactiveCommand(Subject<T>()) {}
  /// Allowed while the latest value of `allowed` is true.
  ReactiveCommand(const Owner& owner, const Stream<bool>& allowed) : ReactiveCommand() {
    allowed.Subscribe(owner, [flag = canExecute](bool value) { flag->Set(value); });
  }

  const ReactiveProperty<bool>& CanExecute() const { return *canExecute; }
  /// False when it is not allowed.
  bool Execute(const T& parameter = {}) const {
    if (!canExecute->Value()) return false;
    executed.OnNext(parameter);
    return true;
  }

 private:
  explicit ReactiveCommand(const Subject<T>& subject) : Stream<T>(subject), executed(subject) {}

  Subject<T> executed;
  std::shared_ptr<ReactiveProperty<bool>> canExecute = std::make_shared<ReactiveProperty<bool>>(true);
};

}  // namespace Pelmar::Engine
