/*
 * Keeps a yes as the number 1 under the permission's own name, and holds one open question at a
 * time.
 */
#include "services/permissions/PermissionQuestion.h"

#include "engine/assets/Preferences.h"
#include "engine/core/World.h"

namespace Pelmar::Services {
using namespace Engine;

bool PermissionQuestion::IsGranted(const std::string& permission) const {
  return World::Get<Preferences>().GetInt(permission, 0) != 0;
}

void PermissionQuestion::Request(const std::string& permission) {
  if (!IsGranted(permission)) asked.Set(permission);
}

void PermissionQuestion::Answer(bool allowed) {
  // Granting comes first, so whoever sees the question go away already gets the right answer from
  // IsGranted.
  if (allowed && !asked.Value().empty()) Grant(asked.Value());
  asked.Set({});
}

void PermissionQuestion::Grant(const std::string& permission) {
  auto& preferences = World::Get<Preferences>();
  preferences.SetInt(permission, 1);
  preferences.Save();
}

}  // namespace Pelmar::Services
