/*
 * Copies ready-made values into a row's labels and images and switches off the parts that don't
 * apply; nothing is kept for later but a level's title.
 */
#include "game/menu/widgets/ListWidgets.h"

#include "engine/scene/GameObject.h"
#include "game/framework/Constants.h"

namespace Pelmar {

void LevelNameText::SetMeUp(std::string title) {
  textTitle = std::move(title);
  SetMeUp();
}

void GenericAchievement::SetUp(std::string_view title, std::string_view desc, bool done, int currency1Award) {
  const bool pays = currency1Award > 0;
  achievementText->text = Constants::GetAchievementFormatted(title, desc);
  // Of the three images one shows: an unfinished achievement with an award of 50 shows the coins
  // and "+50", one with 0 the generic image.
  completeImg->SetActive(done);
  notCompleteCoinsImg->SetActive(!done && pays);
  notCompleteGenericImg->SetActive(!done && !pays);
  if (!done && pays) rewardCoinsText->text = "+" + std::to_string(currency1Award);
}

void GenericLeaderBoardEntry::SetUp(std::string rank, std::string name, std::string score, bool isCurrentPlayer,
                                    SpritePtr profilePic) {
  userRank->text = std::move(rank);
  userName->literal = true;
  userName->text = std::move(name);
  userScore->text = std::move(score);
  if (isCurrentPlayer) Ref(Object().Get<UiImage>())->color = Constants::GetColorValue(Constants::ColorNames::Green);
  if (profilePic) profilePicImg->sprite = std::move(profilePic);
}

void StarsAchievement::SetUp(std::string text, int totalStars, int currentMaxStars) {
  scoreTxt->text = std::move(text);
  // Totals other than 2 and 3 count as one star.
  const int shown = totalStars == 3 || totalStars == 2 ? totalStars : 1;
  for (int i = 0; i < std::ssize(starsYellow); ++i) {
    if (i >= shown) {
      starsYellow[i]->SetActive(false);
    } else if (currentMaxStars >= shown) {
      // With 2 of 3 stars won the three blue ones stay: they go together.
      starsBlue[i]->SetActive(false);
    }
  }
}

}  // namespace Pelmar
