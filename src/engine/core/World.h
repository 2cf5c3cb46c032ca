#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/Rng.h"
#include "engine/core/System.h"

namespace Pelmar::Engine {

/// What the host decides, so that the same seed and input give the same game.
struct WorldOptions {
  std::uint64_t seed = 1;
  /// Seconds since 1970. Without it the wall clock starts at a fixed date and follows real time.
  std::function<double()> wallClock;
};

/// One running game: its clocks, its random numbers and its systems. There is at most one at a time, on the main
/// thread, and nothing of the game outlives it.
class World {
 public:
  explicit World(WorldOptions worldOptions = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current();
  static bool Exists();

  /// Runs every phase once (the physics steps as often as are due), `realSeconds` after the last frame.
  void Frame(double realSeconds, bool draw = true);

  /// The world's T, made on first use. T is a System, or any plain class that should last as long as the world.
  template <class T>
  static T& Get() {
    T* found = Find<T>();
    if constexpr (std::is_default_constructible_v<T>) {
      return found ? *found : Install<T>();
    } else {
      return *static_cast<T*>(Required(found, typeid(T)));
    }
  }
  /// Null until one is made.
  template <class T>
  static T* Find() {
    return static_cast<T*>(Lookup(SlotOf<T>()));
  }
  /// Makes the world's T with arguments, or as a class derived from it.
  template <class T, class Made = T, class... Args>
  static Made& Install(Args&&... args) {
    auto made = std::make_shared<Made>(std::forward<Args>(args)...);
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, Made>) system = made.get();
    Current().Keep(SlotOf<T>(), std::shared_ptr<T>(made), system);
    return *made;
  }

  /// Calls `callback` in every run of `phase`, from the next one, after the systems.
  static Subscription Every(Phase phase, const Owner& owner, Action callback);
  /// For work that has to finish whoever asked for it.
  static Owner UntilQuit();
  /// Asks the host to close the game.
  static void RequestQuit() { Current().quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

 private:
  friend class Time;
  friend class Random;

  struct Kept {
    std::size_t slot;
    std::shared_ptr<void> object;
    System* system;
  };
  struct Hook {
    Owner owner;
    Action callback;
  };

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }
  static std::size_t NewSlot();
  static void* Lookup(std::size_t slot);
  static void* Required(void* found, const std::type_info& type);
  void Keep(std::size_t slot, std::shared_ptr<void> object, System* system);
  void Run(Phase phase);
  void RunPhysicsSteps();

  WorldOptions options;
  Rng random;
  std::vector<Kept> kept;
  std::vector<void*> slots;
  std::array<std::vector<std::unique_ptr<Hook>>, static_cast<std::size_t>(Phase::Destruction) + 1> hooks;
  Bag untilQuit;
  bool quitRequested = false;

  int frame = 0;
  double gameTime = 0;
  double fixedTime = 0;
  double realTime = 0;
  float delta = 0;
  float realDelta = 0;
  float fixedDelta = 0.02f;
  float scale = 1;
  bool inFixedStep = false;
};

}  // namespace Pelmar::Engine
