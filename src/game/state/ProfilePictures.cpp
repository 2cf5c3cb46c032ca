/*
 * Puts a player's picture into the caller's reactive sprite, from a file in the data folder if
 * that decodes, otherwise from the picture host. The host's reply is stored as it came and passes
 * through the same decoding as a cached file, which shrinks and rounds it. A cached file that
 * can't be read or decoded therefore just leads to a new download, whose reply is saved in its
 * place.
 */
#include "game/state/ProfilePictures.h"

#include "base/Files.h"
#include "engine/assets/Image.h"
#include "engine/assets/Web.h"
#include "engine/host/Application.h"
#include "engine/rx/Rx.h"
#include "engine/ui/Sprite.h"
#include "services/backend/BackendConnection.h"

namespace Pelmar::Core {
namespace {

namespace fs = std::filesystem;

/// Up to this size a picture's file is named by the id alone.
constexpr int kPlainSize = 128;

/// An id comes from outside, and goes into a path and an address.
bool IsPlainId(const std::string& id) { return Files::IsPlainName(id) && id.find_first_of("._-") == id.npos; }

/// Every frame for a picture is round.
Image Rounded(Image image) {
  // The circle fits the shorter side and fades over its last pixel. In a 4 by 4 image the centre
  // of pixel (1, 0) lies 1.58 from the middle, which leaves 0.42 of its alpha, so 255 becomes 106;
  // the corner, at 2.12, becomes clear.
  const Vec2 middle = Vec2(image.width, image.height) / 2.0f;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const float inside = std::min(middle.x, middle.y) - glm::distance(Vec2(x, y) + 0.5f, middle);
      std::uint8_t& alpha = image.At(x, y)[3];
      alpha = static_cast<std::uint8_t>(alpha * std::clamp(inside, 0.0f, 1.0f));
    }
  }
  return image;
}

std::string PictureHost() {
  const std::string chosen = Constants::PROFILE_PICTURE_HOST.Get();
  return chosen.empty() ? World::Get<Services::BackendConnection>().PictureHost() : chosen;
}

}  // namespace

void ProfilePictures::Load(const std::string& userId, int size, const ReactiveSprite& picture) {
  if (!IsPlainId(userId)) return;
  // Size 128 of id "42" is kept as "42", size 256 as "42_256". IsPlainId bars underscores, so no
  // id can name another id's sized file.
  const fs::path file = World::Get<Application>().folders.data / kFolder /
                        (size > kPlainSize ? fmt::format("{}_{}", userId, size) : userId);
  if (std::error_code ignored; fs::exists(file, ignored)) {
    try {
      if (const SpritePtr cached = Decode(Files::Read(file), userId, size)) return picture->Set(cached);
    } catch (const Files::Error& error) {
      logger.LogWarning(error.what());
    }
  }
  Download(userId, size, file, picture);
}

void ProfilePictures::Download(const std::string& userId, int size, const fs::path& file,
                               const ReactiveSprite& picture) {
  const auto request = World::Get<Web>().Send(
      {.url = fmt::format("{0}/{1}/picture?type=square&width={2}&height={2}", PictureHost(), userId, size)});
  // The callback copies its arguments, since the caller's references may be gone when the reply
  // comes.
  Rx::EveryUpdate().Where([request] { return request->isDone; }).First().Subscribe(downloads, [=, this] {
    const WebResponse& response = request->response;
    if (!response.Ok()) return logger.Log(response.error);
    const SpritePtr fetched = Decode(response.body, userId, size);
    if (!fetched) return;
    // Shown before it is saved, so a failed write costs only the cached copy.
    picture->Set(fetched);
    try {
      Files::Save(file, response.body);
    } catch (const Files::Error& error) {
      logger.LogWarning(error.what());
    }
  });
}

SpritePtr ProfilePictures::Decode(const std::string& bytes, const std::string& userId, int size) const {
  try {
    // A host may ignore the size that it was asked for.
    const Image image = Image::DecodePng(bytes, userId);
    // Only shrinks: a 64 pixel picture asked for at 100 stays at 64.
    return Sprite::FromImage(Rounded(image.Resized(std::min(size, image.width), std::min(size, image.height))), userId);
  } catch (const std::runtime_error& error) {
    logger.LogError(fmt::format("issue laoding img... {}", error.what()));
    return nullptr;
  }
}

}  // namespace Pelmar::Core
