#pragma once

#include "backend/Bundles.h"
#include "backend/Fields.h"
#include "backend/Player.h"
#include "backend/RequestError.h"
#include "backend/Settings.h"
#include "backend/storage/Store.h"

namespace Pelmar::Backend {

/// What a handler works with. The player's account is saved when the handler returns; if it throws, nothing is.
struct Call {
  const Protocol::Envelope& request;
  Fields in;  ///< an event's attributes, or any other request's data
  Player& player;
  Device& device;
  Store& store;
  const Rules& rules;
  const Settings& settings;
  const Bundles& bundles;

  /// The level or item that the field `key` names.
  const Level& LevelAt(std::string_view key) const {
    if (const Level* level = rules.FindLevel(in.Text(key))) return *level;
    throw BadRequest("Unknown level");
  }
  const Item& ItemAt(std::string_view key) const {
    if (const Item* item = rules.FindItem(in.Text(key))) return *item;
    throw BadRequest("Unknown item");
  }
};

}  // namespace Pelmar::Backend
