#include "game/framework/utils/RxExtensions.h"

namespace Pelmar::Utils {

Stream<> ObservableExtensions::AsAsyncOperationSafeObservable(AsyncOperationPtr operation, Progress progress) {
  // Scenes load in this phase, so the result is out before their components start.
  return Rx::Every(Phase::Replies)
      .StartWith({})
      .Where([=] {
        if (progress) progress(operation->progress);
        if (operation->error) std::rethrow_exception(operation->error);
        return operation->isDone;
      })
      .First()
      .Share();
}

}  // namespace Pelmar::Utils
