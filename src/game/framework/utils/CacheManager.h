#pragma once

#include <any>
#include <map>
#include <string>

#include "game/framework/Holders.h"

namespace Pelmar::Utils {

/// Objects of any type by key.
class CacheManager : public Singleton<CacheManager> {
 public:
  void Set(const std::string& key, std::any object);
  /// Null unless the key holds a T.
  template <class T>
  const T* TryGet(const std::string& key) const {
    const auto found = objects.find(key);
    return found == objects.end() ? nullptr : std::any_cast<T>(&found->second);
  }
  void Reset(const std::string& key);
  void Clear();

 private:
  std::map<std::string, std::any> objects;
};

}  // namespace Pelmar::Utils
