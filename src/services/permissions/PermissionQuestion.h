#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "services/permissions/Permissions.h"

namespace Pelmar::Services {

/// Permissions on a desktop, `World::Get<PermissionQuestion>()`. Its sheet shows `Asked()` and calls Answer. A yes is
/// kept in the preferences.
class PermissionQuestion final : public Permissions {
 public:
  bool IsGranted(const std::string& permission) const override;
  void Request(const std::string& permission) override;

  /// Empty while there is no question.
  const Engine::ReactiveProperty<std::string>& Asked() const { return asked; }
  void Answer(bool allowed);
  /// As from a device's own settings.
  void Grant(const std::string& permission);

 private:
  Engine::ReactiveProperty<std::string> asked;
};

}  // namespace Pelmar::Services
