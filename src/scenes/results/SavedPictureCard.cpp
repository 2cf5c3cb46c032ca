/*
 * Shows a card for a few seconds after a picture is saved, or fails to be. The component
 * subscribes to the pictures folder in Start and fills and fades the card on each result. It sits
 * on the root and not on the hidden card, so that it can start and listen before the card is first
 * shown.
 */
#include "engine/core/World.h"
#include "engine/rx/Rx.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/results/ResultsScenes.h"
#include "services/share/PicturesFolder.h"

namespace Pelmar::Scenes {

namespace {

constexpr float kShownSeconds = 5;

class SavedPictureCard final : public Component {
 public:
  Ref<GameObject> card;
  Ref<Label> title, place;

 private:
  void Start() override {
    World::Get<Services::PicturesFolder>().Saved().Subscribe(
        UntilDestroyed(), [this](const std::optional<std::filesystem::path>& file) { Show(file); });
  }

  // No file means that saving failed.
  void Show(const std::optional<std::filesystem::path>& file) {
    title->text = file ? "Saved to your pictures" : "That couldn't be saved";
    // A line for the folder and one for the name, which no path would fit on together.
    place->text =
        file ? fmt::format("{}\n{}", file->parent_path().string(), file->filename().string()) : "Is the disk full?";
    FadeIn(*card);
    // Drops the timer of an earlier picture. If a second one comes 3 s after the first, the card
    // then stays until 8 s, and not just until the first timer's 5 s.
    shown.Clear();
    Rx::Timer(kShownSeconds, Clock::Real).Subscribe(shown, [this] { FadeOut(*card); });
  }

  Bag shown;
};

}  // namespace

void BuildSavedPictureCard(GameObject& root) {
  using namespace Kit;
  FullCanvas(root, CanvasOrder::kServiceSheet);
  CanvasGroup& group = Hidden(FadingGroup(root, "SavedPicture", TopBand(16, 190, 20)));
  group.alpha = 0;
  // The card lies above other screens, and taps have to pass through it.
  group.blocksRaycasts = false;
  // Fades by the real clock, like the timer, so a stopped game clock doesn't leave the card
  // hanging.
  group.Object().Add<CanvasGroupFader>().clock = Clock::Real;
  DarkPanel(group, Fill());
  Picture(group, "glyphs/download", Left(76, 0, 76));

  auto& card = root.Add<SavedPictureCard>();
  card.card = group.Object();
  card.title = Text(group, "", Fill(132, 112, 30, 26), Heading(36).Left());
  card.place = Text(group, "", Fill(132, 26, 30, 80), Pale(24).Left().Top());
  card.place->literal = true;
}

}  // namespace Pelmar::Scenes
