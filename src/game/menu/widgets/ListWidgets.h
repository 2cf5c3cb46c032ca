#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/framework/Game.h"

/// Titles and rows that are filled by one call.
namespace Pelmar {

class LevelNameText : public Component {
 public:
  void SetMeUp(std::string title);
  void SetMeUp() { textfield->text = textTitle; }

  std::string textTitle = "UNKNOWN LEVEL";
  Ref<Label> textfield;
};

class GenericAchievement : public Component {
 public:
  void SetUp(std::string_view title, std::string_view desc, bool done, int currency1Award = 0);

  Ref<GameObject> notCompleteCoinsImg, notCompleteGenericImg, completeImg;
  Ref<Label> achievementText, rewardCoinsText;
};

/// The image on its own object is its background.
class GenericLeaderBoardEntry : public Component {
 public:
  void SetUp(std::string rank, std::string name, std::string score, bool isCurrentPlayer, SpritePtr profilePic);

  Ref<Label> userName, userRank, userScore;
  Ref<UiImage> profilePicImg;
  Ref<GameObject> profilePicHolder;
};

/// Blue stars lie over yellow ones, and are taken away once the row's stars are won.
class StarsAchievement : public Component {
 public:
  void SetUp(std::string text, int totalStars, int currentMaxStars);

  std::array<Ref<GameObject>, 3> starsBlue, starsYellow;
  Ref<Label> scoreTxt;
};

}  // namespace Pelmar
