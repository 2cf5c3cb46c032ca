#pragma once

#include <string>
#include <string_view>

#include "base/Arguments.h"
#include "base/Json.h"

namespace Pelmar::Drive {

class Driver;

/// Reads all its arguments before it acts, answers with its fields (or null), and fails by throwing.
using Command = Json(Driver& driver, Arguments& arguments);

/// Throws UsageError for an unknown name.
Command& FindCommand(std::string_view name);
std::string CommandNames();

namespace Commands {

Command Wait, Until, Screen, Shot, Hash, Stats;  // commands/Watching.cpp
Command Tap, Press, Move, Release, Monkey;       // commands/Touching.cpp
Command Network, Clock, Background, Foreground;  // commands/Surroundings.cpp
Command Player;                                  // commands/Player.cpp
Command Levels, Play, Steer, Ride;               // commands/Riding.cpp
Command Menu;                                    // commands/Returning.cpp
Command Onboard;                                 // commands/Onboarding.cpp

}  // namespace Commands
}  // namespace Pelmar::Drive
