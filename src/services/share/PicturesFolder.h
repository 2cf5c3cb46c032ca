#pragma once

#include <optional>

#include "engine/rx/Subject.h"
#include "services/share/MediaSharing.h"

namespace Pelmar::Services {

/// Sharing on a desktop, `World::Get<PicturesFolder>()`: a copy goes among the player's pictures, under the file's own
/// name and the first free number.
class PicturesFolder final : public MediaSharing {
 public:
  /// What tests can make it do.
  enum class Fault { None, Fails, Stalls, Refuses };

  Engine::Stream<Result> Share(const std::filesystem::path& file, std::string_view = {}) override {
    return SaveToGallery(file);
  }
  Engine::Stream<Result> SaveToGallery(const std::filesystem::path& file) override;

  /// Where each copy went, or nothing if it couldn't be written, for the card that tells the player.
  Engine::Stream<std::optional<std::filesystem::path>> Saved() const { return saved; }

  Fault fault = Fault::None;

 private:
  Engine::Subject<std::optional<std::filesystem::path>> saved;
};

}  // namespace Pelmar::Services
