#pragma once

#include "game/framework/Holders.h"

namespace Pelmar::Core {

/// Scene changes as streams that complete when the change is made. A loaded scene becomes the active one.
class SceneLoader : public BehaviourSingleton<SceneLoader> {
 public:
  /// These two start at the call.
  Stream<> LoadScene(const std::string& sceneName, const Progress& progress = {});
  Stream<> UnloadScene(std::string sceneName, const Progress& progress = {});
  /// These two start at the first subscription. The first scene always stays.
  Stream<> ReplaceActiveScene(const std::string& sceneName, const Progress& progress = {});
  Stream<> ReplaceAllScenes(const std::string& sceneName, const Progress& progress = {});
};

}  // namespace Pelmar::Core
