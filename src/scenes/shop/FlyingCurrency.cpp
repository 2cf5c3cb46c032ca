/*
 * Builds the animations in which icons of a currency fly to a target or away from a source. Each
 * gets a canvas of its own with a small stage in the middle, and a template that makes one icon at
 * a time. The way in also shows an amount, behind which a Halo dims the screen. The curves and
 * times set here are what the animation components work with.
 */
#include "game/shop/currency/CurrencyExpenseAnimation.h"
#include "game/shop/currency/ExpAnimationInstance.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/ShopScenes.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;

// The sprite name is moved into the returned function, which can therefore be used long after this
// call. The pace depends on the icon's place among its siblings and repeats after seven: index 0
// gets 0.7, index 3 gets 0.97, index 6 gets 1.24 and index 7 gets 0.7 again.
Template<RectTransform> IconTemplate(std::string sprite, float size) {
  return [sprite = std::move(sprite), size](GameObject& root) -> RectTransform& {
    root.name = "Icon";
    // Each at its own pace, so that a cloud of them shimmers.
    Bob(Picture(root, sprite, Fill()), 14, 0.7f + 0.09f * static_cast<float>(root.SiblingIndex() % 7));
    return Sized(size, size).ApplyTo(root);
  };
}

/// Darkens the screen behind an amount for as long as that is shown.
class Halo final : public Component {
 public:
  Ref<Label> amount;
  Ref<UiImage> shade;

 private:
  void Update() override {
    // Alpha changes by 5 a second, so a full fade takes a fifth of a second. MoveTowards stops
    // exactly at its goal, so alpha does reach 0 and the line below can switch the image off.
    shade->color.a = Math::MoveTowards(shade->color.a, amount->text.empty() ? 0 : 1, 5 * Time::Delta());
    shade->SetEnabled(shade->color.a > 0);
  }
};

GameObject& Stage(GameObject& parent, std::string name) {
  GameObject& root = parent.AddChild(std::move(name));
  FullCanvas(root, CanvasOrder::kFlyingCurrency);
  return Group(root, "Stage", At(0, 0, 100, 100));
}

}  // namespace

CurrencyAnimation& BuildFlyIn(GameObject& parent, std::string icon, RectTransform& target) {
  GameObject& stage = Stage(parent, "FlyIn");
  auto& animation = stage.Add<CurrencyAnimation>();
  animation.iconTemplate = IconTemplate(std::move(icon), 88);
  animation.target = target;
  Type type = Title(110);
  type.style.outlineWidth = 9;
  animation.amountText = Text(stage, "", Sized(600, 170), type);
  auto& halo = stage.Add<Halo>();
  halo.amount = animation.amountText;
  // The shade goes on the canvas, beside the stage, and is then moved to the first place so that
  // it is drawn behind the icons and the amount. It starts at alpha 0 and leaves the rest to Halo.
  halo.shade = Picture(*stage.Parent(), "ui/glow", Sized(1200, 1200), kDim.WithA(0));
  halo.shade->Object().SetSiblingIndex(0);
  // separateGemsAmountCurve and batchSizeCurve start at this same 25, so look at them too when
  // changing it.
  animation.batchModeThreshold = 25;
  animation.minBatchSpreadRadiusCurve = Curve::Linear(10, 130, 500, 160);
  animation.maxBatchSpreadRadiusCurve = Curve::Linear(1, 170, 500, 270);
  animation.separateGemsRadiusOffset = 35;
  animation.separateGemsAmountCurve = Curve::Linear(25, 14, 2000, 30);
  animation.batchSizeCurve = Curve::Linear(25, 12, 2000, 44);
  animation.animationTime = 0.4f;
  animation.delay = 0.8f;
  animation.amountAnimationTime = 0.7f;
  return animation;
}

CurrencyExpenseAnimation& BuildFlyOut(GameObject& parent, std::string icon, RectTransform& source) {
  auto& animation = Stage(parent, "FlyOut").Add<CurrencyExpenseAnimation>();
  animation.iconTemplate = IconTemplate(std::move(icon), 68);
  animation.source = source;
  animation.amountCurve = Curve::Linear(1, 7, 200, 20);
  animation.minSpeed = 0.35f;
  animation.maxSpeed = 0.5f;
  animation.maxDelay = 0.45f;
  animation.fadeDuration = 0.1f;
  return animation;
}

void BuildExpAnimation(GameObject& root, RectTransform& target) {
  root.Add<Menu::ExpAnimationInstance>().currencyAnimation = BuildFlyIn(root, "icons/exp", target);
}

}  // namespace Pelmar::Scenes
