#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "drive/Driver.h"
#include "support/TempFolder.h"

namespace Pelmar::Testing {

/// Plays the whole game with the driver's commands (docs/driver.md). Any logged error that the test didn't expect
/// fails it.
class Journey : public ::testing::Test {
 protected:
  Journey();
  ~Journey() override;

  /// Starts the game with pelmar-drive's options, in this test's data folder.
  void Start(std::string_view options = {});
  /// Quits the game. The wall clock stands still until the next start.
  void Quit();
  /// Quits, and starts again with the same options, except for `--pref`.
  void Restart();

  /// Runs commands, one a line, and returns the last answer. One that fails ends the test.
  Json Play(std::string_view script);
  /// Runs one command that has to fail, and returns its error.
  std::string Refused(std::string_view command);
  /// Whether a visible text contains `text`.
  bool Shows(std::string_view text);
  /// Expects the game's copy of the player to equal the backend's, and returns it.
  Json ExpectShownIsStored();
  /// Allows errors that contain `text` from now on, and requires at least one.
  void ExpectError(std::string text);
  /// Allows errors that contain `text` from now on, without requiring one.
  void AllowError(std::string text);
  /// Fails the test if any line of the log contains `word` as a word from now on.
  void ExpectNotLogged(std::string word);

  Drive::Driver& GetDriver();
  const std::filesystem::path& DataFolder() const { return folder.Path(); }

 private:
  struct Expected {
    std::string text;
    bool seen = false;
    bool required = true;
  };

  void Launch();
  void OnError(std::string_view text);

  TempFolder folder;
  Drive::DriverOptions driverOptions;
  double wallClock = Engine::HeadlessHost::kWallClockStart;
  std::unique_ptr<Drive::Driver> driver;
  std::vector<Expected> expectedErrors;
  std::vector<std::string> unwanted;
  /// Shown when the test has failed.
  std::deque<std::string> lastLines;
};

}  // namespace Pelmar::Testing
