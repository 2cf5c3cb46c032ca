/*
 * Keeps a dark plate matched to a label, through a component on their common parent that goes on
 * running while the plate is hidden, so callers need only change the label.
 */
#include "scenes/kit/PlatedText.h"

namespace Pelmar::Kit {
namespace {

using namespace Engine;

constexpr Vec2 kPadding{64, 36};
constexpr float kOpacity = 0.86f;

class TextPlate : public Component {
 public:
  Ref<UiImage> plate;
  Ref<Label> label;

 private:
  void LateUpdate() override {
    const bool shown = label->Object().ActiveSelf() && !label->text.empty() && label->color.a > 0;
    plate->Object().SetActive(shown);
    if (!shown) return;
    const TextLayout& layout = label->Layout();
    // A text of 200 x 40 gets a plate of 264 x 76.
    plate->Rectangle().SetSize(layout.max - layout.min + kPadding);
    plate->color.a = kOpacity * label->color.a;
  }
};

}  // namespace

Label& PlatedText(Node parent, Spot spot, const Type& type) {
  GameObject& group = Group(parent, "PlatedText", spot);
  auto& follower = group.Add<TextPlate>();
  // Made before the label, so that it lies behind the text.
  follower.plate = Hidden(Decal(group, "ui/hole", Sized(100, 100), kDim));
  follower.label = Text(group, "", Fill(), type);
  return *follower.label;
}

}  // namespace Pelmar::Kit
