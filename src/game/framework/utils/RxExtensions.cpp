/*
 * Wraps a loading operation as a stream that polls it, and adds sound effects to tween sequences.
 */
#include "game/framework/utils/RxExtensions.h"

#include "game/shell/audio/AudioManager.h"

namespace Pelmar::Utils {

Stream<> ObservableExtensions::AsAsyncOperationSafeObservable(AsyncOperationPtr operation, Progress progress) {
  // Scenes load in this phase, so the result is out before their components start.
  return Rx::Every(Phase::Replies)
      .StartWith({})
      .Where([operation = std::move(operation), progress = std::move(progress)] {
        // Progress is reported before the checks for an error and for the end, so the listener
        // also hears the final value.
        if (progress) progress(operation->progress);
        if (operation->error) std::rethrow_exception(operation->error);
        return operation->isDone;
      })
      .First()
      .Share();
}

Sequence SequenceExtensions::AppendFX(Sequence sequence, const std::string& clipName) {
  const auto audio = AudioManager::Instance();
  // Without an audio manager or a known duration the sequence comes back unchanged, with no pause
  // added.
  const std::optional<float> seconds = audio ? audio->TryGetFxDuration(clipName) : std::nullopt;
  if (!seconds) return sequence;
  return sequence
      .AppendCallback([audio, clipName] {
        if (audio) audio->PlayFX(clipName);
      })
      .AppendInterval(*seconds);
}

}  // namespace Pelmar::Utils
