#pragma once

#include "base/JsonRecord.h"
#include "game/framework/GameTypes.h"

/// What the backend says about the account. Field names are the keys of its replies.
namespace Pelmar::Core::inline ServerStructures {

struct ServerError {
  std::string error;
  PELMAR_RECORD(error)
};

/// Times are in seconds.
struct ServerLivesData {
  std::string ToString() const;

  int Lives = 0;
  int MaxLives = 0;
  /// Negative while lives are full.
  int NextLifeIn = 0;
  int LifeTimerInterval = 0;
  int LastLifeGainedTime = 0;
  PELMAR_RECORD(Lives, MaxLives, NextLifeIn, LifeTimerInterval, LastLifeGainedTime)
};

struct ServerGrantLives {
  /// The new number of lives.
  int amount = 0;
  bool maxReached = false;
  PELMAR_RECORD(amount, maxReached)
};

/// Addresses.
struct ServerStagesBundles {
  std::string ToString() const;

  std::string Gear, Characters, Accessories;
  PELMAR_RECORD(Gear, Characters, Accessories)
};

struct ServerUpdateRelatedData {
  std::string ToString() const;

  int GAME_BUILD_VERSION = 0;
  int BACKEND_VERSION = 0;
  int MIN_VALID_GAME_BUILD_VERSION = 0;
  std::string FORCE_UPDATE_POPUP_MESSAGE;
  std::string UPDATE_POPUP_MESSAGE;
  int UPDATE_POPUP_INTERVAL = 0;
  PELMAR_RECORD(GAME_BUILD_VERSION, BACKEND_VERSION, MIN_VALID_GAME_BUILD_VERSION, FORCE_UPDATE_POPUP_MESSAGE,
                UPDATE_POPUP_MESSAGE, UPDATE_POPUP_INTERVAL)
};

}  // namespace Pelmar::Core::inline ServerStructures
