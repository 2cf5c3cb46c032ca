/*
 * Holds one sitting's counters and two report shapes: Report keeps attempts and clicks in maps by
 * key, while Session1Report has a fixed field for each chosen key.
 */
#pragma once

#include <map>
#include <set>

#include "game/framework/Holders.h"

namespace Pelmar::Core {

/// A summary of one sitting. The game reports through SessionStatisticsV2 and leaves this one empty.
struct SessionStatistics : Singleton<SessionStatistics> {
  struct Report {
    std::string ToString() const;

    float Duration = 0;
    bool TutorialCompleted = false;
    int CompletedLevelsNumber = 0;
    std::map<std::string, int> LevelAttempts;
    std::map<std::string, int> BottomNavClicks;
    double Timestamp = 0;
  };

  // A set, so finishing the same level twice leaves one entry.
  std::set<std::string> completedLevels;
  std::map<std::string, int> levelAttempts;
  std::map<std::string, int> bottomNavClicks;
  bool tutorialCompleted = false;
  double startTime = 0;
  int SessionNum = 0;
};

// ToSession1Report fills this by position, so change the field order in both places together.
struct Session1Report {
  float Duration;
  int PlayerLevel;
  int PlayerExp;
  bool TutorialCompleted;
  int CompletedLevelsNumber;
  int Level1Attempts;
  int Level2Attempts;
  int CharactersClicks;
  int MountainsClicks;
  int ShopClicks;
  double Timestamp;
};

inline namespace SessionStatisticsReportExtensions {
Session1Report ToSession1Report(const SessionStatistics::Report& report);
}  // namespace SessionStatisticsReportExtensions

}  // namespace Pelmar::Core
