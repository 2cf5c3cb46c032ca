/*
 * Answers the game's questions about its state with constants, and turns most of its commands into
 * nothing. The only state kept here is the loaded level and the level selector. Switching to the
 * menu or to a run both lead to the same restart, while the AR switch is ignored.
 */
#pragma once

#include "game/state/IStateHolder.h"

namespace Pelmar::TestRun {

/// The hub of the test scene: it answers at once, without a backend, and loads that scene again in place of any other.
class TestRunStateHolder : public BehaviourSingleton<TestRunStateHolder, IStateHolder> {
 public:
  // Null until InitializeLoadedLevelFromDescriptor has run.
  PelmarLevelPtr LoadedLevel() const override { return loadedLevel; }
  std::shared_ptr<Map::LevelSelector> LevelSelector() const override { return levelSelector; }
  ReactiveSprite UserPic() const override { return nullptr; }
  ServerUpdateRelatedData UpdateRelatedData() const override { return {}; }
  int MaxLives() const override { return 0; }
  // Speed, control and boost are fixed here, so nothing in the player's data alters them.
  float PlayerSpeed() const override { return 4.2f; }
  float PlayerControl() const override { return 1.4f; }
  float PlayerBoost() const override { return 1.2f; }
  bool FirstLevelPassed() const override { return false; }

  Stream<> ConnectToServer() override;
  Stream<> RefreshPlayerRemoteData() override;
  Stream<std::vector<ServerTheme>> LoadMapData() override;
  Stream<> LoadStagesBundles(const Progress& progress = {}) override;
  Stream<std::shared_ptr<Map::LevelSelector>> LoadLevelSelector(const Progress& progress = {}) override;
  void InitializeLoadedLevelFromDescriptor(LevelDescriptor& levelDescriptor) override;
  void UnloadLoadedLevelUnderSplashScreen() override {}
  void StartLevel(const std::string&) override {}
  /// Completes without a reply.
  Stream<ServerRunEndResponse> EndRun(const std::string&, const LevelResult&) override { return {}; }
  void SwitchToMenuMode() override { Restart(); }
  void SwitchToRunMode() override { Restart(); }
  void SwitchToARMode() override {}
  // Dropped, so a grant does not touch the count that Awake sets.
  void SetLivesAmount(ServerGrantLives) override {}
  void MakeItemOwned(const std::string&) override {}
  /// Throws: there are no profiles here.
  ReactiveSprite GetUserProfilePic(const std::string& fbUserID, int preferredSize = 128,
                                   ReactiveSprite reactiveProperty = nullptr) override;

  // LoadLevelSelector does not fill this; it stays null unless it is assigned from outside.
  std::shared_ptr<Map::LevelSelector> levelSelector;

 protected:
  void Awake() override;

 private:
  static void Restart();

  // Shared with callers of LoadedLevel, so a replaced level lives on while one of them holds it.
  PelmarLevelPtr loadedLevel;
};

}  // namespace Pelmar::TestRun
