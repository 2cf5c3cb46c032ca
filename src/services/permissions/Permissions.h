#pragma once

#include <string>

namespace Pelmar::Services {

/// What the player has allowed the game to use.
class Permissions {
 public:
  static constexpr char kCamera[] = "android.permission.CAMERA";

  virtual ~Permissions() = default;
  virtual bool IsGranted(const std::string& permission) const = 0;
  /// Asks the player. There is no reply: watch `IsGranted`.
  virtual void Request(const std::string& permission) = 0;
};

}  // namespace Pelmar::Services
