/*
 * Keeps values by key; setting a key again replaces its value, and resetting an absent one does
 * nothing.
 */
#include "game/framework/utils/CacheManager.h"

namespace Pelmar::Utils {

void CacheManager::Set(const std::string& key, std::any object) { objects[key] = std::move(object); }

void CacheManager::Reset(const std::string& key) { objects.erase(key); }

void CacheManager::Clear() { objects.clear(); }

}  // namespace Pelmar::Utils
