/*
 * Stands in for the game's state without waiting for a server. The streams are made on the spot
 * from no data, so callers can chain on them as usual. A level exists only after it has been built
 * from a descriptor, and a restart goes through the splash screen's task queue.
 */
#include "game/extras/testrun/TestRunStateHolder.h"

#include <limits>

#include "engine/rx/Rx.h"
#include "game/levels/LevelDescriptor.h"
#include "game/shell/SplashScreenTaskManager.h"

namespace Pelmar::TestRun {

void TestRunStateHolder::Awake() {
  BehaviourSingleton::Awake();
  KeepAcrossScenes(Object());
  playerData.SetLastPlayedCharacter("CHARACTER_DUVIR");
  // The largest int, so adding even one life to it would overflow.
  playerData.Lives.Set(std::numeric_limits<int>::max());
}

Stream<> TestRunStateHolder::ConnectToServer() { return Rx::Return(); }

Stream<> TestRunStateHolder::RefreshPlayerRemoteData() { return Rx::Return(); }

Stream<std::vector<ServerTheme>> TestRunStateHolder::LoadMapData() { return Rx::Return<std::vector<ServerTheme>>(); }

Stream<> TestRunStateHolder::LoadStagesBundles(const Progress&) { return Rx::Return(); }

Stream<std::shared_ptr<Map::LevelSelector>> TestRunStateHolder::LoadLevelSelector(const Progress&) {
  return Rx::Return<std::shared_ptr<Map::LevelSelector>>();
}

void TestRunStateHolder::InitializeLoadedLevelFromDescriptor(LevelDescriptor& levelDescriptor) {
  // A new level replaces the earlier one; only its shortcode comes from the descriptor, and the
  // other two texts stay empty.
  loadedLevel = std::make_shared<PelmarLevel>(levelDescriptor.LevelShortcode, "", "");
  loadedLevel->Descriptor = levelDescriptor;
  loadedLevel->BackgroundSprites = levelDescriptor.BackgroundParallaxImages;
}

ReactiveSprite TestRunStateHolder::GetUserProfilePic(const std::string&, int, ReactiveSprite) {
  throw std::logic_error("GetUserProfilePic is not implemented");
}

void TestRunStateHolder::Restart() {
  EnqueueReplaceSceneTask(*SplashScreenTaskManager::Instance(), "Starting game", NameOf(Mode::TestRun));
}

}  // namespace Pelmar::TestRun
