#pragma once

#include "game/framework/Holders.h"
#include "game/menu/leaderboards/LeaderboardView.h"

namespace Pelmar::Leaderboars {

/// A level's two leaderboards. One request gives both, and the last reply is kept.
class LeaderboardsController : public BehaviourSingleton<LeaderboardsController> {
 public:
  enum class Mode { Social, Global };

  void Display(std::string shortCode, Mode mode);
  void Hide();

  Ref<LeaderboardView> socialLeaderboardView, globalLeaderboardView;

 protected:
  void OnEnable() override;

 private:
  struct LeaderboardsCache;

  LeaderboardView& ViewOf(Mode mode) const;
  void Load(Mode mode);
  void ShowCached(Mode mode);
  void OnFacebookConnectClicked();
  void OnFacebookConnected();

  std::shared_ptr<const LeaderboardsCache> leaderboardsCache;
  std::string levelShortCode;
  Subscription connectWatch;
};

}  // namespace Pelmar::Leaderboars
