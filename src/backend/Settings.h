#pragma once

#include <string>

namespace Pelmar::Backend {

/// What whoever runs a backend chooses. No request can change any of it.
struct Settings {
  /// Whether the test store's receipts and the test login's tokens are taken.
  bool sandbox = false;
  /// The rate prompt is asked for only when there is a store page to open.
  bool hasStoreLink = false;

  /// The update prompt. With `latestBuild` 0 it never shows; empty texts and interval 0 leave the game's own.
  int latestBuild = 0;
  int minimumBuild = 0;
  std::string updateMessage;
  std::string forcedUpdateMessage;
  int updateIntervalSeconds = 0;

  /// For tests: "COINS_WON", or the code of a wheel item not yet owned, wins every spin.
  std::string wheelPrize;
};

}  // namespace Pelmar::Backend
