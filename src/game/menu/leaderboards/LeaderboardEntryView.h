#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar {

/// A heading between a list's rows.
class FullWidthTextDivider : public Component {
 public:
  void SetMeUp(std::string title);
  void SetMeUp();

  std::string textTitle;
  Ref<Label> textfield;
  /// Kept a little wider than the text.
  Ref<RectTransform> textRectTransform;
};

namespace Leaderboars {

struct LeaderboardEntryModel {
  std::string Name;
  std::string Score;
  std::string Rank;
  Stream<SpritePtr> Userpic;
  /// White when there is none.
  std::optional<Color> BackgroundColor;
};

class LeaderboardEntryView : public AbstractView<LeaderboardEntryModel> {
 public:
  using Model = LeaderboardEntryModel;

  Ref<Label> name, score, rank;
  Ref<UiImage> userpic, background;
  Ref<GameObject> userpicContainer;
  /// For the first ranks, whose text the medal then replaces.
  Ref<UiImage> medal;
  std::vector<SpritePtr> medals;

 protected:
  void Refresh() override;
};

}  // namespace Leaderboars
}  // namespace Pelmar
