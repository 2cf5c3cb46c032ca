/*
 * Finds a command's function by its exact name in one fixed table, which also supplies the names
 * for the message about an unknown one. A command declared in the header can be called by name
 * only once it has a row here.
 */
#include "drive/Commands.h"

#include <utility>

namespace Pelmar::Drive {
namespace {

// clang-format off
constexpr std::pair<std::string_view, Command*> kCommands[] = {
    {"wait", Commands::Wait},
    {"until", Commands::Until},
    {"tap", Commands::Tap},
    {"press", Commands::Press},
    {"move", Commands::Move},
    {"release", Commands::Release},
    {"screen", Commands::Screen},
    {"shot", Commands::Shot},
    {"levels", Commands::Levels},
    {"play", Commands::Play},
    {"steer", Commands::Steer},
    {"ride", Commands::Ride},
    {"menu", Commands::Menu},
    {"onboard", Commands::Onboard},
    {"monkey", Commands::Monkey},
    {"player", Commands::Player},
    {"network", Commands::Network},
    {"clock", Commands::Clock},
    {"background", Commands::Background},
    {"foreground", Commands::Foreground},
    {"hash", Commands::Hash},
    {"stats", Commands::Stats},
};
// clang-format on

}  // namespace

Command& FindCommand(std::string_view name) {
  for (const auto& [known, command] : kCommands) {
    if (known == name) return *command;
  }
  // Must not return, since there is no command to refer to.
  Arguments::Refuse(name, "one of " + CommandNames());
}

std::string CommandNames() {
  std::string names;
  // The comma goes before each name but the first: wait, until, tap.
  for (const auto& [name, command] : kCommands) names.append(names.empty() ? "" : ", ").append(name);
  return names;
}

}  // namespace Pelmar::Drive
