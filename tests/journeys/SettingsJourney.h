/*
 * Gives tests a way into the settings screen from the menu, and checks on what is on it: which
 * objects a tap can reach, whether texts fit, and which links were opened.
 */
#pragma once

#include "engine/host/Application.h"
#include "game/state/StateHolder.h"
#include "journeys/Journey.h"

namespace Pelmar::Testing {

/// A journey that goes through the settings screen.
class SettingsJourney : public Journey {
 protected:
  void OpenSettings() { Play("until scene Menu \n wait 1 \n tap object SettingsButton \n wait 0.4"); }
  void StartInSettings(const std::string& options = {}) {
    Start("--account veteran " + options);
    OpenSettings();
  }

  /// Whether a tap can reach the object.
  bool Offers(std::string_view name) {
    const Json screen = Play("screen");
    for (const Json& target : screen["targets"].Items()) {
      if (target["name"].AsString() == name) return true;
    }
    return false;
  }

  void ExpectTextsFit() {
    const Json screen = Play("screen");
    // A text without the flag passes too, since an empty value is not equal to true.
    for (const Json& text : screen["texts"].Items()) EXPECT_NE(text["overflows"].AsBool(), true) << text.Dump();
  }

  static const std::vector<std::string>& OpenedLinks() { return World::Get<Application>().openedLinks; }
};

}  // namespace Pelmar::Testing
