/*
 * Draws a leaderboard row and the headings between rows. A row's texts are set at once, while its
 * picture follows a stream that belongs to the model.
 */
#include "game/menu/leaderboards/LeaderboardEntryView.h"

#include "game/framework/Constants.h"

namespace Pelmar {

void FullWidthTextDivider::SetMeUp(std::string title) {
  textTitle = std::move(title);
  SetMeUp();
}

void FullWidthTextDivider::SetMeUp() {
  constexpr float kPadding = 58;
  textfield->text = textTitle;
  const float width = textfield->Measure(0).value_or(LayoutSize()).preferred + kPadding;
  textRectTransform->SetSize({width, textRectTransform->Size().y});
}

void Leaderboars::LeaderboardEntryView::Refresh() {
  name->literal = true;
  name->text = model.Name;
  score->text = model.Score;
  rank->text = model.Rank;
  medal->sprite = nullptr;
  // The rank comes as text, so each place is formatted likewise and compared: with three medals,
  // places 1 to 3 are tried, and rank 4 leaves the sprite null.
  for (int place = 1; const SpritePtr& picture : medals) {
    if (model.Rank == Constants::GetLeaderboardRankTextFormatted(place++)) medal->sprite = picture;
  }
  medal->SetEnabled(medal->sprite != nullptr);
  rank->SetEnabled(medal->sprite == nullptr);
  background->color = model.BackgroundColor.value_or(Color::White());
  // Hidden first, because a reused row could otherwise show its former player's picture.
  userpicContainer->SetActive(false);
  model.Userpic.Subscribe(modelDisposables, [this](const SpritePtr& picture) {
    userpic->sprite = picture;
    userpicContainer->SetActive(picture != nullptr);
  });
}

}  // namespace Pelmar
