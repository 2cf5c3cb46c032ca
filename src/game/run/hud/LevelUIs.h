#pragma once

#include "game/run/hud/AbstractLevelUI.h"

/// The displays of the six kinds of level.
namespace Pelmar {

namespace Core::inline Levels {
class BossLevelDescriptor;
}

/// For a kind that counts something up.
class CounterLevelUI : public AbstractLevelUI {
 public:
  void Display() override;
  void OnObjectiveValueChanged();

  /// Optional: it hops at each step.
  Ref<GameObject> icon;

 private:
  virtual Label& Counter() const = 0;
};

class DistanceLevelUI : public CounterLevelUI {
 public:
  Ref<Label> distance;

 private:
  Label& Counter() const override { return *distance; }
};

class EndlessLevelUI : public DistanceLevelUI {};

class CollectItemsLevelUI : public CounterLevelUI {
 public:
  Ref<Label> items;

 private:
  Label& Counter() const override { return *items; }
};

class CheckpointsLevelUI : public CounterLevelUI {
 public:
  Ref<Label> checkpoints;

 private:
  Label& Counter() const override { return *checkpoints; }
};

/// Its bar starts full and drains.
class TimetrialLevelUI : public AbstractLevelUI {
 public:
  void Display() override;
  void RefreshStars();
};

class BossLevelUI : public TimetrialLevelUI {
 public:
  void Display() override;
  /// The icons show the share of its lives that the boss has left, rounded down.
  void RefreshBossLifes(int lives);

  std::vector<Ref<GameObject>> bossLifeIcons;

 private:
  Ref<BossLevelDescriptor> bossLevelDescriptor;
};

}  // namespace Pelmar
