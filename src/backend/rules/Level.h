#pragma once

#include <array>
#include <string>
#include <vector>

namespace Pelmar::Backend {

enum class LevelKind { Endless, Timetrial, CollectItems, Checkpoints, Distance, Boss };

/// Distances are metres and times milliseconds.
struct Level {
  // From the level's own file.
  std::string name;
  LevelKind kind = LevelKind::Distance;
  std::array<int, 3> stars{};
  int length = 0;   ///< to the finish line; for a boss, of the shortest win
  int targets = 0;  ///< the items or gates on the track
  int timeLimit = 0;
  int bossLives = 0;

  // From its place on the map.
  std::string code;
  std::string opensAfter;  ///< empty for the very first
  int unlocksAt = 1;       ///< a player level
  std::string reward;      ///< empty for none
  int quantity = 0;
  int bonusCoins = 0;
  bool free = false;
  bool comingSoon = false;

  bool IsTimed() const { return kind == LevelKind::Timetrial || kind == LevelKind::Boss; }
  int StarsFor(int objective) const {
    int count = 0;
    for (const int threshold : stars) count += IsTimed() ? objective <= threshold : objective >= threshold;
    return count;
  }
};

struct Mountain {
  std::string code, name;
  double squishMin = 0, squishCorrection = 0;
  int squishBase = 2;
  Level endless;
  std::vector<Level> levels;
};

}  // namespace Pelmar::Backend
