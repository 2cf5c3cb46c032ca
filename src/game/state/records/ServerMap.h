/*
 * Holds the map as a tree of plain values: a theme has one endless level and a list of others, and
 * each level carries its own stars, boss, reward and squish. Star records become Map types by an
 * explicit cast, path rewards through ToPathReward.
 */
#pragma once

#include "game/levels/Level.h"
#include "game/state/records/ServerRewards.h"

/// What the backend says about the map. Field names are the keys of its replies; times are in milliseconds.
namespace Pelmar::Core::inline ServerStructures {

struct ServerBoss {
  bool operator==(const ServerBoss&) const = default;

  int Lifes = 0;
  int Time = 0;
  PELMAR_RECORD(Lifes, Time)
};

struct ServerSquish {
  // Rests on the operator== below, so a change to what counts as equal also changes what counts as
  // default.
  bool IsDefault() const { return *this == ServerSquish{}; }
  bool operator==(const ServerSquish& other) const;
  // Must give equal values equal hashes, so it has to follow operator== when that changes.
  std::size_t GetHashCode() const;
  std::string ToString() const;

  float min = 0;
  int base = 0;
  float correction = 0;
  PELMAR_RECORD(min, base, correction)
};

struct ServerStarAchivement {
  explicit operator Map::LevelStar() const { return {threshold, done}; }

  int threshold = 0;
  bool done = false;
  PELMAR_RECORD(threshold, done)
};

struct ServerLevel {
  std::string ToString() const;

  std::string ShortCode;
  std::string Name;
  std::string bundleURL;
  // A level built without data is Endless and not Unlocked.
  Map::LevelType LevelType = Map::LevelType::Endless;
  bool CommingSoon = false;
  bool Unlocked = false;
  int UnlocksAt = 0;
  bool TempLocked = false;
  int NumStars = 0;
  ServerBoss Boss;
  // A limit of a minute and a half is 90000 here.
  int TimeConstraint = 0;
  std::vector<ServerStarAchivement> StarsAchievements;
  // The empty record stands for no reward, so convert it with ToPathReward, which tells the two
  // apart.
  ServerPathReward PathReward;
  ServerSquish squish;
  PELMAR_RECORD(ShortCode, Name, bundleURL, LevelType, CommingSoon, Unlocked, UnlocksAt, TempLocked, NumStars, Boss,
                TimeConstraint, StarsAchievements, PathReward, squish)
};

struct ServerTheme {
  std::string ToString() const;

  std::string Name;
  std::string ShortCode;
  std::string bundleURL;
  ServerLevel EndlessLevel;
  std::vector<ServerLevel> Levels;
  ServerSquish squish;
  PELMAR_RECORD(Name, ShortCode, bundleURL, EndlessLevel, Levels, squish)
};

inline namespace ServerStructuresExtensions {
/// None for the empty record.
std::optional<Map::PathReward> ToPathReward(const ServerPathReward& reward);
}  // namespace ServerStructuresExtensions

}  // namespace Pelmar::Core::inline ServerStructures
