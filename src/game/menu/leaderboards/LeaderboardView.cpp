/*
 * Fills one container with rows and dividers from two pools, or shows a status line or the connect
 * panel in their place. Both of those switches begin with Clear, so no rows stay behind them.
 */
#include "game/menu/leaderboards/LeaderboardView.h"

namespace Pelmar::Leaderboars {

void LeaderboardView::Clear() {
  AbstractView::Clear();
  // Refresh uses the pools unchecked, so a Clear has to come before it.
  if (!entryViewsPool) {
    entryViewsPool.emplace(entryTemplate, *entriesContainer);
    dividersPool.emplace(dividerTemplate, *entriesContainer);
  }
  entryViewsPool->ReturnAll();
  dividersPool->ReturnAll();
  statusText->Object().SetActive(false);
  if (connectToFacebookView) connectToFacebookView->SetActive(false);
}

void LeaderboardView::Refresh() {
  for (const Entry& entry : model.Entries) {
    if (!entry.Divider.empty()) {
      FullWidthTextDivider& divider = dividersPool->Rent();
      divider.SetMeUp(entry.Divider);
      // A rented object may sit anywhere among its siblings; moving each to the end keeps the
      // order of the entries.
      divider.Object().SetAsLastSibling();
    }
    LeaderboardEntryView& row = entryViewsPool->Rent();
    row.SetModel(entry.Model);
    row.Object().SetAsLastSibling();
  }
  scroll->SetVerticalPosition(1);
}

void LeaderboardView::SwitchToConnectToFacebookState() {
  Clear();
  connectToFacebookView->SetActive(true);
}

void LeaderboardView::ShowStatus(std::string markup) {
  Clear();
  statusText->text = std::move(markup);
  statusText->Object().SetActive(true);
}

}  // namespace Pelmar::Leaderboars
