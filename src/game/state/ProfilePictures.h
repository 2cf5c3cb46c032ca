#pragma once

#include <filesystem>

#include "game/framework/Logger.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Core {

/// Players' pictures: fetched once, then kept in the data folder.
class ProfilePictures {
 public:
  static constexpr char kFolder[] = "profile-pictures";

  /// Sets `picture` at once or later, to a sprite of at most `size` pixels a side. A failure leaves it as it is.
  void Load(const std::string& userId, int size, const ReactiveSprite& picture);

 private:
  void Download(const std::string& userId, int size, const std::filesystem::path& file, const ReactiveSprite& picture);
  /// Null if the bytes are no picture.
  SpritePtr Decode(const std::string& bytes, const std::string& userId, int size) const;

  Logger logger{"StateHolder", true};
  Bag downloads;
};

}  // namespace Pelmar::Core
