#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

/// Draws a plain model. Setting one, even the same again, ends what was subscribed for the last and redraws.
template <class TModel>
class AbstractView : public Component {
 public:
  const TModel& GetModel() const { return model; }
  void SetModel(TModel newModel) {
    model = std::move(newModel);
    Clear();
    Refresh();
  }

 protected:
  virtual void Clear() { modelDisposables.Clear(); }
  virtual void Refresh() = 0;
  /// A view can be given a model before it ever wakes, so its bags can't wait for OnDestroy.
  void OnAttached() override {
    UntilDestroyed().OnEnd([this] {
      modelDisposables.Dispose();
      disposables.Dispose();
    });
  }

  TModel model{};
  Bag modelDisposables;
  Bag disposables;
};

template <class TModel>
class AbstractPresenter : public AbstractView<TModel> {};

}  // namespace Pelmar
