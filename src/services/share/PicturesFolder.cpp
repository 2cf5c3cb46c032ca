/*
 * Copies the file during the call, tells Saved at once, and gives the caller the result a frame
 * later. Stalls and Refuses return before that, so Saved hears nothing of them.
 */
#include "services/share/PicturesFolder.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "engine/rx/Rx.h"

namespace Pelmar::Services {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> CopyToPictures(const fs::path& file) {
  const fs::path& folder = World::Get<Application>().folders.pictures;
  try {
    for (int number = 1;; ++number) {
      fs::path copy = folder / fmt::format("{}-{}{}", file.stem().string(), number, file.extension().string());
      // With run-1.png and run-2.png already there, run.png is saved as run-3.png.
      if (fs::exists(copy)) continue;
      Files::Save(copy, Files::Read(file));
      return copy;
    }
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("The picture was not saved: {}", error.what()));
    return std::nullopt;
  }
}

}  // namespace

Stream<MediaSharing::Result> PicturesFolder::SaveToGallery(const fs::path& file) {
  if (fault == Fault::Stalls) return Rx::Never<Result>();
  if (fault == Fault::Refuses) return Rx::Return(Result::Cancelled).DelayFrame(1);
  const std::optional<fs::path> copy = fault == Fault::Fails ? std::nullopt : CopyToPictures(file);
  saved.OnNext(copy);
  return Rx::Return(copy ? Result::Done : Result::Failed).DelayFrame(1);
}

}  // namespace Pelmar::Services
