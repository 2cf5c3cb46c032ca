/*
 * Changes the conditions the game runs under: its network, its wall clock and whether it is paused
 * as if in the background. Each command finishes reading its arguments before it acts, so a
 * malformed line changes nothing. None of them asks the driver for a frame.
 */
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/assets/Web.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"

namespace Pelmar::Drive {
namespace {

using Engine::World;
using Services::NetworkMode;

NetworkMode ReadNetworkMode(Arguments& arguments) {
  if (arguments.Accept("up")) return NetworkMode::Up;
  if (arguments.Accept("down")) return NetworkMode::Down;
  if (arguments.Accept("lossy")) return NetworkMode::Lossy;
  throw UsageError("expected up, down or lossy");
}

// The pause outlasts the command: it stays until Foreground passes false.
Json SetPaused(Driver& driver, const Arguments& arguments, bool paused) {
  arguments.End();
  driver.Host().GetWorld().SetPaused(paused);
  return {};
}

}  // namespace

Json Commands::Network(Driver&, Arguments& arguments) {
  const NetworkMode mode = ReadNetworkMode(arguments);
  arguments.End();
  Services::BackendConsole(World::Get<Services::BackendConnection>()).SetNetwork(mode);
  // Only `down` takes Web offline; `lossy` reaches the backend connection alone. Assigning on
  // every call also clears the flag that an earlier `down` has set.
  World::Get<Engine::Web>().offline = mode == NetworkMode::Down;
  return {};
}

Json Commands::Clock(Driver& driver, Arguments& arguments) {
  const auto seconds = arguments.Number<double>("seconds");
  arguments.End();
  driver.Host().MoveWallClock(seconds);
  return {};
}

Json Commands::Background(Driver& driver, Arguments& arguments) { return SetPaused(driver, arguments, true); }

Json Commands::Foreground(Driver& driver, Arguments& arguments) { return SetPaused(driver, arguments, false); }

}  // namespace Pelmar::Drive
