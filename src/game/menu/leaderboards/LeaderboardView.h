#pragma once

#include "engine/rx/ObjectPool.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/menu/leaderboards/LeaderboardEntryView.h"

namespace Pelmar::Leaderboars {

struct LeaderboardModel {
  struct Entry {
    /// The title of a divider above the row; empty for none.
    std::string Divider;
    LeaderboardEntryModel Model;
  };

  std::vector<Entry> Entries;
};

/// A list of ranks, or in its place a line of status or the invitation to connect.
class LeaderboardView : public AbstractView<LeaderboardModel> {
 public:
  using Model = LeaderboardModel;
  using Entry = LeaderboardModel::Entry;

  void SwitchToLoadingState() { ShowStatus("Loading..."); }
  /// `error` is markup.
  void SwitchToErrorState(std::string error) { ShowStatus(std::move(error)); }
  void SwitchToConnectToFacebookState();
  Stream<> FacebookConnectClicked() const { return facebookConnectButton->Clicked(); }

  Template<LeaderboardEntryView> entryTemplate;
  Template<FullWidthTextDivider> dividerTemplate;
  Ref<ScrollView> scroll;
  Ref<GameObject> entriesContainer;
  Ref<Label> statusText;
  /// Only the friends' list has these two.
  Ref<GameObject> connectToFacebookView;
  Ref<Button> facebookConnectButton;

 protected:
  /// Leaves nothing on show.
  void Clear() override;
  void Refresh() override;

 private:
  void ShowStatus(std::string markup);

  std::optional<ObjectPool<LeaderboardEntryView>> entryViewsPool;
  std::optional<ObjectPool<FullWidthTextDivider>> dividersPool;
};

}  // namespace Pelmar::Leaderboars
