#include "engine/assets/Image.h"
#include "engine/host/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/Shade.h"
#include "engine/ui/UiTest.h"

namespace Pelmar::Engine {
namespace {

class DrawTest : public UiTest {
 protected:
  DrawTest() { Node(root, {375, 667}, {750, 1334}).Add<UiImage>(); }
  ~DrawTest() override { Gl::GpuObject::ReleaseAll(); }

  void Draw() {
    Frames();
    picture = World::Get<RenderSystem>().Capture(750, 1334);
    stats = World::Get<RenderSystem>().Stats();
  }
  int Green(int x, int y) const { return picture.At(x, picture.height - 1 - y)[1]; }

  OffscreenContext context;
  Image picture;
  DrawStats stats;
};

TEST_F(DrawTest, FillsMasksFadesAndGreyShowInThePixels) {
  const auto red = [](GameObject& parent, Vec2 position) -> UiImage& {
    UiImage& image = Node(parent, position, {100, 100}).Add<UiImage>();
    image.color = {1, 0, 0, 1};
    return image;
  };
  UiImage& dial = red(root, {100, 100});
  dial.fillMethod = FillMethod::Clockwise;
  dial.fillAmount = 0.3f;
  red(Node(root, {300, 100}, {100, 100}).Add<RectMask>().Object(), {100, 50});
  red(root, {500, 100}).Object().Add<CanvasGroup>().alpha = 0.5f;
  red(root, {650, 100}).Object().Add<GreyOut>();
  Draw();
  EXPECT_EQ(Green(145, 145), 0);
  EXPECT_EQ(Green(120, 70), 255);
  EXPECT_EQ(Green(340, 100), 0);
  EXPECT_EQ(Green(360, 100), 255);
  EXPECT_NEAR(Green(500, 100), 127, 2);
  EXPECT_NEAR(Green(650, 100), 77, 2);
}

TEST_F(DrawTest, AHoleOpensInTheShadeWithoutSeams) {
  GameObject& shade = Node(root, {375, 667}, {750, 1334});
  shade.Add<Shade>().color = {0, 0, 0, 0.8f};
  ShadeHole& hole = Node(shade, {300, 300}, {200, 200}).Add<ShadeHole>();
  hole.sprite = Sprite::Get("ui/circle");
  hole.borderScale = 0;
  hole.alphaHitThreshold = 1;
  for (const auto& [fade, inside] : {std::pair(0.0f, 255), {0.5f, 153}, {1.0f, 51}}) {
    hole.fade = fade;
    Draw();
    EXPECT_NEAR(Green(300, 300), inside, 2);
    for (int x = 190; x < 215; ++x) EXPECT_NEAR(Green(x, 205), 51, 2);
  }
  EXPECT_TRUE(hole.IsRaycastLocationValid({300, 380}));
  EXPECT_FALSE(hole.IsRaycastLocationValid({385, 385}));
}

TEST_F(DrawTest, ACamerasCanvasGoesWithItsCamera) {
  World::Get<RenderSystem>().WarmUp();
  Camera& camera = GameObject::Create().Add<Camera>();
  root.Get<Canvas>()->layer = CanvasLayer::Behind;
  root.Get<Canvas>()->camera = camera;
  AddButton(root, {300, 300}, "A");
  for (const bool on : {true, false}) {
    camera.SetEnabled(on);
    Tap({300, 300});
    Draw();
    EXPECT_EQ(Green(600, 600), on ? 255 : 0);
  }
  EXPECT_EQ(clicks, "A");
}

TEST_F(DrawTest, ACameraClearsItsColourUnlessItsBackdropHidesItAll) {
  Camera& camera = GameObject::Create().Add<Camera>();
  camera.clear = Camera::Clear::Color;
  camera.backgroundColor = {0, 0, 1, 1};
  root.Get<Canvas>()->layer = CanvasLayer::Behind;
  root.Get<Canvas>()->camera = camera;
  UiImage& backdrop = *root.Child(0).Get<UiImage>();
  // The first frame leaves white behind: a clear that is skipped wrongly lets it show through.
  for (const auto& [alpha, green, blue] : {std::tuple(1.0f, 255, 255), {0.5f, 127, 255}, {0.0f, 0, 255}}) {
    backdrop.color = {1, 1, 1, alpha};
    Draw();
    EXPECT_NEAR(Green(400, 700), green, 2) << alpha;
    EXPECT_EQ(picture.At(400, picture.height - 1 - 700)[2], blue) << alpha;
  }
}

TEST_F(DrawTest, ABackdropLeavesItsPlainBottomToTheClear) {
  Camera& camera = GameObject::Create().Add<Camera>();
  camera.clear = Camera::Clear::Color;
  camera.backgroundColor = {0, 0, 1, 1};
  root.Get<Canvas>()->layer = CanvasLayer::Behind;
  root.Get<Canvas>()->camera = camera;
  // Red over a plain green bottom half, with one odd pixel low down that must not count as plain.
  Image picture(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      std::uint8_t* pixel = picture.At(x, y);
      pixel[y < 32 ? 0 : 1] = pixel[3] = 255;
    }
  }
  picture.At(5, 40)[2] = 255;
  const SpritePtr sprite = Sprite::FromImage(std::move(picture));
  EXPECT_FLOAT_EQ(sprite->PlainBottom(), 23.0f / 64);
  EXPECT_EQ(sprite->BottomColor(), (Color{0, 1, 0, 1}));

  UiImage& backdrop = *root.Child(0).Get<UiImage>();
  backdrop.sprite = sprite;
  for (const Color tint : {Color::White(), Color{0.5f, 0.5f, 0.5f, 1}}) {
    backdrop.color = tint;
    Draw();
    const std::uint8_t* low = this->picture.At(400, this->picture.height - 1 - 10);
    EXPECT_NEAR(low[1], 255 * tint.g, 2) << tint.g;
    EXPECT_EQ(low[2], 0) << tint.g;
    EXPECT_NEAR(Green(400, 1000), 0, 2) << tint.g;
  }
}

TEST_F(DrawTest, LikeButtonsShareDrawCalls) {
  for (int i = 0; i < 10; ++i) {
    AddButton(root, {375, 100 + 120 * i}, "Buy").Object().Get<UiImage>()->sprite = Sprite::Get("ui/button_green");
  }
  Draw();
  EXPECT_LE(stats.drawCalls, 4);
}

/// 900 x 900 of detail in every channel, so that any resampling shows; opaque unless `seeThrough`.
Image BusyPicture(bool seeThrough) {
  Image busy(900, 900);
  for (int y = 0; y < busy.height; ++y) {
    for (int x = 0; x < busy.width; ++x) {
      std::uint8_t* pixel = busy.At(x, y);
      pixel[0] = static_cast<std::uint8_t>(x * 7 + y * 13);
      pixel[1] = static_cast<std::uint8_t>(x ^ y);
      pixel[2] = static_cast<std::uint8_t>((x / 3 + y / 5) % 2 * 255);
      pixel[3] = seeThrough ? static_cast<std::uint8_t>(128 + (x + y) % 128) : 255;
    }
  }
  return busy;
}

/// A texture that reads `picture` whenever it needs its pixels, and counts each read in `reads`.
TexturePtr CountingReads(const Image& picture, int& reads, std::function<float()> detail = {},
                         TextureOptions options = {}) {
  return std::make_shared<Texture>(
      picture.width, picture.height,
      [&picture, &reads] {
        ++reads;
        return picture;
      },
      std::move(detail), options);
}

TEST_F(DrawTest, ALargePictureIsSentNoLargerThanItIsShownAndLooksTheSame) {
  const Image busy = BusyPicture(false);
  const auto expectAlike = [this](int side, int tolerance) {
    int worst = 0;
    for (int y = 300 - side / 2; y < 300 + side / 2; ++y) {
      for (int x = 300 - side / 2; x < 300 + side / 2; ++x) {
        for (int channel = 0; channel < 3; ++channel) {
          worst = std::max(worst, std::abs(picture.At(x, picture.height - 1 - y)[channel] -
                                           picture.At(x, picture.height - 1 - y - 600)[channel]));
        }
      }
    }
    EXPECT_LE(worst, tolerance) << side;
  };
  // Shown at its own size, 540 pixels of the screen span the 900 of the picture; without a measure of its own, it is
  // taken to be shown as it is first drawn, and without mipmaps however small that is.
  const std::pair<std::function<float()>, int> cases[] = {{[] { return 900 / 540.0f; }, 540}, {nullptr, 400}};
  for (const auto& [detail, side] : cases) {
    int reads = 0;
    const auto sent = CountingReads(busy, reads, detail);
    GameObject& resampled = Node(root, {300, 300}, Vec2(side));
    resampled.Add<UiImage>().sprite = Sprite::FromTexture(sent);
    GameObject& whole = Node(root, {300, 900}, Vec2(side));
    whole.Add<UiImage>().sprite = Sprite::FromTexture(std::make_shared<Texture>(busy));
    Draw();
    expectAlike(side, 1);
    EXPECT_EQ(reads, 1);

    // Enlarged, it shows all its detail again.
    RectTransform::Of(resampled).Place(Anchor::kBottomLeft, {300, 300}, {800, side});
    RectTransform::Of(whole).Place(Anchor::kBottomLeft, {300, 900}, {800, side});
    Draw();
    EXPECT_EQ(reads, 2);
    expectAlike(side, 0);
    Destroy(resampled);
    Destroy(whole);
    Frames();
  }

  // Drawn no smaller than its copy, it leaves out its mipmaps, until it is drawn much smaller.
  int reads = 0;
  const auto mipmapped = CountingReads(busy, reads, [] { return 900 / 540.0f; }, TextureOptions{.mipmaps = true});
  GameObject& shown = Node(root, {300, 300}, Vec2(540));
  shown.Add<UiImage>().sprite = Sprite::FromTexture(mipmapped);
  Draw();
  EXPECT_EQ(reads, 1);
  RectTransform::Of(shown).Place(Anchor::kBottomLeft, {300, 300}, Vec2(135));
  Draw();
  EXPECT_EQ(reads, 2);
  Draw();
  EXPECT_EQ(reads, 2);
}

TEST_F(DrawTest, ALargePictureRestsWhileHiddenAndComesBackTheSameWithoutBeingReadAgain) {
  const Image busy = BusyPicture(true);
  int reads = 0;
  GameObject& shown = Node(root, {300, 300}, Vec2(540));
  // Only the image holds it, as a screen's background is held.
  shown.Add<UiImage>().sprite = Sprite::FromTexture(CountingReads(busy, reads, [] { return 900 / 540.0f; }));
  Draw();
  const Image before = picture;
  for (int round = 0; round < 2; ++round) {
    shown.SetActive(false);
    Draw();
    shown.SetActive(true);
    Draw();
    EXPECT_EQ(picture.pixels, before.pixels);
  }
  EXPECT_EQ(reads, 1);
}

TEST(SpriteCache, KeepsSmallPicturesAndLetsLargeOnesGoWhenNothingHoldsThem) {
  SpritePtr large = Sprite::Get("backgrounds/menu");
  ASSERT_TRUE(large);
  EXPECT_EQ(Sprite::Get("backgrounds/menu"), large);
  const std::weak_ptr<const Sprite> wasLarge = large;
  const Vec2 size = large->Size();
  large.reset();
  EXPECT_TRUE(wasLarge.expired());
  const SpritePtr again = Sprite::Get("backgrounds/menu");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Size(), size);

  const std::weak_ptr<const Sprite> small = Sprite::Get("ui/circle");
  EXPECT_FALSE(small.expired());
}

}  // namespace
}  // namespace Pelmar::Engine
