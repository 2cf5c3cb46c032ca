#pragma once

#include "engine/assets/Preferences.h"
#include "engine/core/World.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/framework/GameTypes.h"

namespace Pelmar::Core {

/// A property that is read from the preferences when it is made, and saved there before anyone hears of a change.
template <class T>
class PrefsPersistedReactiveProperty : public ReactiveProperty<T> {
 public:
  PrefsPersistedReactiveProperty(const std::string& key, T defaultValue)
      : ReactiveProperty<T>(Read(key, defaultValue)) {
    this->Changes().Subscribe(saving, [key](T value) { Write(key, value); });
  }

 private:
  static T Read(const std::string& key, T fallback) {
    const auto& store = World::Get<Preferences>();
    if constexpr (std::is_same_v<T, float>) {
      return store.GetFloat(key, fallback);
    } else {
      return static_cast<T>(store.GetInt(key, static_cast<int>(fallback)));
    }
  }

  static void Write(const std::string& key, T value) {
    auto& store = World::Get<Preferences>();
    if constexpr (std::is_same_v<T, float>) {
      store.SetFloat(key, value);
    } else {
      store.SetInt(key, static_cast<int>(value));
    }
    store.Save();
  }

  Bag saving;
};

using PrefsPersistedBoolReactiveProperty = PrefsPersistedReactiveProperty<bool>;
using PrefsPersistedIntReactiveProperty = PrefsPersistedReactiveProperty<int>;
using PrefsPersistedFloatReactiveProperty = PrefsPersistedReactiveProperty<float>;
using PrefsPersistedEyeCandyReactiveProperty = PrefsPersistedReactiveProperty<EyeCandy>;

/// An index that steps round a table.
class PrefsPersistedVideoQualityReactiveProperty : public PrefsPersistedIntReactiveProperty {
 public:
  PrefsPersistedVideoQualityReactiveProperty(const std::string& key, int defaultValue, int count)
      : PrefsPersistedIntReactiveProperty(key, defaultValue), upperBound(count) {}

  /// The stored index may lie outside the table.
  int Clamped() const { return std::clamp(Value(), 0, upperBound - 1); }
  void Inc() { Set((Clamped() + 1) % upperBound); }
  void Dec() { Set((Clamped() + upperBound - 1) % upperBound); }

 private:
  int upperBound;
};

}  // namespace Pelmar::Core
