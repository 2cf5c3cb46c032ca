/*
 * Plain records for a leaderboard reply: the friends' entries lie at the top level, while the
 * global list and the player's own best sit one level down, in scriptData. All three use the same
 * entry type.
 */
#pragma once

#include "base/JsonRecord.h"
#include "game/framework/Game.h"

/// A leaderboard's reply. Field names are its keys.
namespace Pelmar::Core::inline ServerStructures {

struct ServerLeaderboardsExternalIDs {
  bool operator==(const ServerLeaderboardsExternalIDs&) const = default;
  std::size_t GetHashCode() const;
  std::string ToString() const;

  std::string FB;
  PELMAR_RECORD(FB)
};

struct ServerLeaderboardEntry {
  /// Whatever their `externalIds`.
  bool operator==(const ServerLeaderboardEntry& other) const;
  // Entries that differ only in `externalIds` compare equal, so they must hash alike too, or
  // hashed containers would hold both.
  std::size_t GetHashCode() const;
  std::string ToString() const;

  std::string userId;
  int SCORE = 0;
  int OBJECTIVE = 0;
  int DURATION = 0;
  std::string userName;
  int rank = 0;
  ServerLeaderboardsExternalIDs externalIds;
  // These names double as the reply's keys, so renaming a field changes what is read.
  PELMAR_RECORD(userId, SCORE, OBJECTIVE, DURATION, userName, rank, externalIds)
};

struct ServerLeaderboardsResponseScriptData {
  std::vector<ServerLeaderboardEntry> GLOBAL_LEADERBOARD_DATA;
  ServerLeaderboardEntry MY_BEST;
  PELMAR_RECORD(GLOBAL_LEADERBOARD_DATA, MY_BEST)
};

struct ServerLeaderboardsResponse {
  /// The friends' entries.
  std::vector<ServerLeaderboardEntry> data;
  ServerLeaderboardsResponseScriptData scriptData;
  PELMAR_RECORD(data, scriptData)
};

}  // namespace Pelmar::Core::inline ServerStructures
