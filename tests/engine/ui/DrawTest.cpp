#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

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
  /// A camera that the interface is drawn behind, clearing to blue unless `clearing` is false.
  Camera& CameraInFront(bool clearing = true) {
    Camera& camera = GameObject::Create().Add<Camera>();
    if (clearing) {
      camera.clear = Camera::Clear::Color;
      camera.backgroundColor = {0, 0, 1, 1};
    }
    root.Get<Canvas>()->layer = CanvasLayer::Behind;
    root.Get<Canvas>()->camera = camera;
    return camera;
  }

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
  Camera& camera = CameraInFront(false);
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
  CameraInFront();
  UiImage& backdrop = *root.Child(0).Get<UiImage>();
  // The first frame leaves white behind: a clear that is skipped wrongly lets it show through.
  for (const auto& [alpha, green, blue] : {std::tuple(1.0f, 255, 255), {0.5f, 127, 255}, {0.0f, 0, 255}}) {
    backdrop.color = {1, 1, 1, alpha};
    Draw();
    EXPECT_NEAR(Green(400, 700), green, 2) << alpha;
    EXPECT_EQ(picture.At(400, picture.height - 1 - 700)[2], blue) << alpha;
  }
}

TEST_F(DrawTest, AScreenWithoutCamerasIsClearedUnlessTheInterfaceHidesItAll) {
  UiImage& backdrop = *root.Child(0).Get<UiImage>();
  // As above: white left behind shows where a clear was skipped wrongly.
  for (const auto& [alpha, green] : {std::pair(1.0f, 255), {0.5f, 127}, {0.0f, 0}}) {
    backdrop.color = {1, 1, 1, alpha};
    Draw();
    EXPECT_NEAR(Green(400, 700), green, 2) << alpha;
  }
}

TEST_F(DrawTest, ABackdropLeavesItsPlainBottomToTheClear) {
  CameraInFront();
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

TEST_F(DrawTest, ABackdropLayerLeavesOutOnlyWhatAWideOpaqueBandLaterHides) {
  CameraInFront();
  root.Child(0).SetActive(false);
  const auto layer = [&](Vec2 center, Vec2 size, int clearRows, int channel) -> UiImage& {
    Image image(64, 64);
    for (int y = clearRows; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) image.At(x, y)[channel] = image.At(x, y)[3] = 255;
    }
    UiImage& picture = Node(root, center, size).Add<UiImage>();
    picture.sprite = Sprite::FromImage(std::move(image));
    return picture;
  };
  layer({375, 400}, {750, 400}, 0, 0);
  UiImage& band = layer({375, 300}, {750, 200}, 32, 1);
  // Red behind, green in front along the bottom; nowhere the clear's blue.
  for (const float width : {750.0f, 300.0f}) {
    band.Rectangle().SetSize({width, 200});
    Draw();
    for (const int x : {100, 400}) {
      for (int y = 202; y < 598; ++y) {
        const std::uint8_t* pixel = picture.At(x, picture.height - 1 - y);
        EXPECT_EQ(pixel[2], 0) << width << " " << x << " " << y;
        EXPECT_EQ(pixel[0] + pixel[1], 255) << width << " " << x << " " << y;
      }
    }
    EXPECT_EQ(Green(400, 250), 255);
    EXPECT_EQ(Green(400, 350), 0);
    EXPECT_EQ(Green(100, 250), width > 700 ? 255 : 0);
  }
}

TEST_F(DrawTest, ABackdropsCopyIsDrawnAgainWhenItsPictureItsPlaceOrTheTargetChanges) {
  const Camera& camera = CameraInFront();
  // One colour over another: where they meet shows where the picture lies.
  const auto halves = [](int top, int bottom) {
    Image image(64, 64);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) image.At(x, y)[y < 32 ? top : bottom] = image.At(x, y)[3] = 255;
    }
    return image;
  };
  const auto strongest = [&](int x, int y) {
    const std::uint8_t* pixel = picture.At(x, picture.height - 1 - y);
    return static_cast<int>(std::max_element(pixel, pixel + 3) - pixel);
  };
  // The game's own frames are drawn without multisampling, pictures with it: the copy reaches each its own way. Into
  // a frame it comes first and brings the plain bottom along, so the colour needs no clear.
  const auto expectHalves = [&](int top, int bottom, int meet) {
    for (const bool multisampled : {true, false}) {
      Draw();
      if (!multisampled) {
        picture = World::Get<RenderSystem>().Capture(camera);
        stats = World::Get<RenderSystem>().Stats();
      }
      EXPECT_EQ(strongest(400, meet + 100), top) << multisampled << " " << meet;
      EXPECT_EQ(strongest(400, meet - 100), bottom) << multisampled << " " << meet;
      EXPECT_EQ(strongest(400, 5), bottom) << multisampled << " " << meet;
      EXPECT_EQ(stats.colorClears, multisampled ? 1 : 0) << meet;
    }
  };
  UiImage& backdrop = *root.Child(0).Get<UiImage>();
  backdrop.sprite = Sprite::FromImage(halves(0, 1));
  expectHalves(0, 1, 667);
  backdrop.sprite = Sprite::FromImage(halves(2, 0));
  expectHalves(2, 0, 667);
  // The sprite knows its plain bottom from its first pixels.
  backdrop.sprite->GetTexture()->Update(0, 0, 64, 64, halves(1, 0).pixels);
  expectHalves(1, 0, 667);
  // Twice as tall, the halves meet at 1000.
  RectTransform::Of(backdrop.Object()).Place(Anchor::kBottomLeft, {375, 1000}, {750, 2000});
  expectHalves(1, 0, 1000);

  picture = World::Get<RenderSystem>().Capture(375, 667);
  EXPECT_EQ(strongest(200, 550), 1);
  EXPECT_EQ(strongest(200, 450), 0);
}

TEST_F(DrawTest, LikeButtonsShareDrawCalls) {
  for (int i = 0; i < 10; ++i) {
    AddButton(root, {375, 100 + 120 * i}, "Buy").Object().Get<UiImage>()->sprite = Sprite::Get("ui/button_green");
  }
  Draw();
  EXPECT_LE(stats.drawCalls, 4);
}

/// Peaks over an opaque foot, a thin sliver up to the top, a lone pixel above the peaks and a clear band along the
/// right, in colours that change at every pixel. `clear` is the alpha of what lies outside them.
Image Ridge(std::uint8_t clear) {
  Image ridge(512, 256);
  for (int y = 0; y < ridge.height; ++y) {
    for (int x = 0; x < ridge.width; ++x) {
      const int peak = 150 - static_cast<int>(std::abs(std::sin(x / 37.0)) * 110);
      const bool shows = x < 440 && (y > peak || x == 300 || x == 301 || (x == 200 && y == 20));
      std::uint8_t* pixel = ridge.At(x, y);
      pixel[0] = static_cast<std::uint8_t>(x * 7 + y * 13);
      pixel[1] = static_cast<std::uint8_t>(x ^ y);
      pixel[2] = static_cast<std::uint8_t>(255 - x);
      pixel[3] = shows ? static_cast<std::uint8_t>(160 + (x + y) % 96) : clear;
    }
  }
  return ridge;
}

/// The largest difference of any channel of any pixel.
int Farthest(const Image& one, const Image& other) {
  int farthest = 0;
  for (std::size_t at = 0; at < one.pixels.size(); ++at) {
    farthest = std::max(farthest, std::abs(one.pixels[at] - other.pixels[at]));
  }
  return farthest;
}

TEST_F(DrawTest, ALargePicturesClearColumnsAreLeftOutWithoutChangingAPixel) {
  root.Child(0).Get<UiImage>()->color = {0.2f, 0.4f, 0.6f, 1};
  UiImage& image = Node(root, {375, 667}, {100, 100}).Add<UiImage>();
  // Nearly clear all over, the same picture is drawn whole; it darkens what is under it by a step at most.
  const SpritePtr trimmed = Sprite::FromImage(Ridge(0));
  const SpritePtr whole = Sprite::FromImage(Ridge(1));
  ASSERT_FALSE(trimmed->Columns().empty());
  for (const auto& [center, size] : {std::pair(Vec2(375, 667), Vec2(600, 300)),
                                     {Vec2(300.4f, 500.7f), Vec2(300, 150)},
                                     {Vec2(200.5f, 900.3f), Vec2(180, 140)},
                                     {Vec2(400, 600), Vec2(1200, 600)}}) {
    RectTransform::Of(image.Object()).Place(Anchor::kBottomLeft, center, size);
    image.sprite = whole;
    Draw();
    const Image expected = picture;
    const int wholeTriangles = stats.triangles;
    image.sprite = trimmed;
    Draw();
    EXPECT_GT(stats.triangles, wholeTriangles) << size.x;
    EXPECT_LE(Farthest(picture, expected), 2) << size.x;
  }

  // Nothing shows of a clear picture.
  image.Object().SetActive(false);
  Draw();
  const Image bare = picture;
  image.Object().SetActive(true);
  image.sprite = Sprite::FromImage(Image(512, 256));
  Draw();
  EXPECT_EQ(Farthest(picture, bare), 0);
}

/// Detail in every channel, so that any resampling shows; opaque unless `seeThrough`.
Image BusyPicture(bool seeThrough, glm::ivec2 size = {900, 900}) {
  Image busy(size.x, size.y);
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

/// A texture whose GPU copy can be read back.
class SentTexture : public Texture {
 public:
  using Texture::Texture;

  Image Sent(glm::ivec2 size) const {
    Bind();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpuTexture.Name(), 0);
    Image sent(size.x, size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, sent.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return sent;
  }
};

/// The GPU's copy made as it was from the whole picture: premultiplied, halved while a mipmap would be no smaller,
/// then resampled the way bilinear filtering samples it at each pixel's centre.
Image SentFromTheWhole(Image whole, glm::ivec2 size, bool mipmaps) {
  for (std::size_t at = 0; at < whole.pixels.size(); at += Image::kChannels) {
    for (std::size_t i = at; i < at + 3; ++i) {
      whole.pixels[i] = static_cast<std::uint8_t>((whole.pixels[i] * whole.pixels[at + 3] + 127) / 255);
    }
  }
  while (mipmaps && whole.width / 2 >= size.x && whole.height / 2 >= size.y) {
    Image half(whole.width / 2, whole.height / 2);
    for (int y = 0; y < half.height; ++y) {
      for (int x = 0; x < half.width; ++x) {
        for (int c = 0; c < Image::kChannels; ++c) {
          half.At(x, y)[c] =
              static_cast<std::uint8_t>((whole.At(2 * x, 2 * y)[c] + whole.At(2 * x + 1, 2 * y)[c] +
                                         whole.At(2 * x, 2 * y + 1)[c] + whole.At(2 * x + 1, 2 * y + 1)[c] + 2) /
                                        4);
        }
      }
    }
    whole = std::move(half);
  }
  if (whole.width == size.x && whole.height == size.y) return whole;
  struct Tap {
    int from, next, weight;
  };
  const auto tap = [](int i, int source, int target) {
    const float step = static_cast<float>(source) / static_cast<float>(target);
    const float at = std::max((static_cast<float>(i) + 0.5f) * step - 0.5f, 0.0f);
    const int from = std::min(static_cast<int>(at), source - 1);
    return Tap{from, std::min(from + 1, source - 1), static_cast<int>(std::lround((at - from) * 256))};
  };
  Image sent(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    const Tap row = tap(y, whole.height, size.y);
    for (int x = 0; x < size.x; ++x) {
      const Tap column = tap(x, whole.width, size.x);
      for (int c = 0; c < Image::kChannels; ++c) {
        const auto mix = [&](int line) {
          return whole.At(column.from, line)[c] * (256 - column.weight) +
                 whole.At(column.next, line)[c] * column.weight;
        };
        sent.At(x, y)[c] = static_cast<std::uint8_t>(
            (mix(row.from) * (256 - row.weight) + mix(row.next) * row.weight + (1 << 15)) >> 16);
      }
    }
  }
  return sent;
}

TEST_F(DrawTest, ALargePictureReadARowAtATimeReachesTheGpuAsIfResampledWhole) {
  struct Case {
    glm::ivec2 picture;
    float texelsPerPixel;
    bool mipmaps;
    glm::ivec2 sent;
  };
  const Case cases[] = {
      {{900, 900}, 900 / 540.0f, false, {540, 540}},
      // Odd sides, and a tall narrow one.
      {{901, 703}, 1.5f, false, {601, 469}},
      {{130, 2100}, 1.3f, false, {100, 1615}},
      // Halved once, dropping an odd row and column, and then resampled.
      {{1801, 1203}, 3, true, {600, 401}},
      // Halved twice and no more.
      {{900, 900}, 4, true, {225, 225}},
  };
  for (const Case& each : cases) {
    const Image whole = BusyPicture(true, each.picture);
    const Image expected = SentFromTheWhole(whole, each.sent, each.mipmaps);
    // Also when it was first looked at whole, before it was drawn smaller.
    for (const bool lookedAtWhole : {false, true}) {
      float detail = lookedAtWhole ? 1.0f : each.texelsPerPixel;
      const auto texture = std::make_shared<SentTexture>(
          whole.width, whole.height,
          [&whole](const Image::RowTaker& take) {
            for (int y = 0; y < whole.height; ++y) {
              take(std::span(whole.At(0, y), static_cast<std::size_t>(whole.width) * Image::kChannels));
            }
          },
          [&detail] { return detail; }, TextureOptions{.mipmaps = each.mipmaps});
      if (lookedAtWhole) texture->Look([](int, std::span<const std::uint8_t>) {});
      detail = each.texelsPerPixel;
      const Image sent = texture->Sent(each.sent);
      EXPECT_TRUE(sent == expected) << each.picture.x << "x" << each.picture.y << (lookedAtWhole ? " looked at" : "");
    }
  }
}

TEST_F(DrawTest, APictureReadAheadIsReadOnceElsewhereAndShowsAsIfReadWhenDrawn) {
  const Image busy = BusyPicture(true);
  int readAhead = 0, readWhenDrawn = 0;
  std::thread::id readOn;
  const auto detail = [] { return 900 / 540.0f; };
  const SpritePtr ahead = Sprite::FromTexture(std::make_shared<Texture>(
      busy.width, busy.height,
      [&] {
        ++readAhead;
        readOn = std::this_thread::get_id();
        return Image(busy);
      },
      detail));
  const SpritePtr drawn = Sprite::FromTexture(CountingReads(busy, readWhenDrawn, detail));
  Sprite::ReadAhead({ahead, ahead, nullptr});
  Node(root, {300, 300}, Vec2(540)).Add<UiImage>().sprite = ahead;
  Node(root, {300, 900}, Vec2(540)).Add<UiImage>().sprite = drawn;
  Draw();
  EXPECT_EQ(readAhead, 1);
  EXPECT_NE(readOn, std::this_thread::get_id());
  EXPECT_EQ(readWhenDrawn, 1);
  for (int y = 30; y < 570; y += 7) {
    for (int x = 30; x < 570; x += 5) {
      ASSERT_EQ(std::memcmp(picture.At(x, picture.height - 1 - y), picture.At(x, picture.height - 1 - y - 600), 4), 0)
          << x << "," << y;
    }
  }
  EXPECT_EQ(ahead->IsOpaque(), drawn->IsOpaque());
  EXPECT_EQ(ahead->Visible(), drawn->Visible());
  EXPECT_EQ(ahead->AlphaAt({0.3f, 0.6f}), drawn->AlphaAt({0.3f, 0.6f}));
  // Once shown, it is read no more.
  Sprite::ReadAhead({ahead});
  Draw();
  EXPECT_EQ(readAhead, 1);
}

TEST_F(DrawTest, AListsPicturesAreReadAheadOnceThoughTheirLooksAreAskedFramesBeforeTheyAreDrawn) {
  const Image busy = BusyPicture(true);
  const auto detail = [] { return 900 / 540.0f; };
  // Each picture's reads, and the threads they were on.
  std::array<std::vector<std::thread::id>, 2> reads;
  const auto counted = [&](int which) {
    return Sprite::FromTexture(std::make_shared<Texture>(
        busy.width, busy.height,
        [&reads, &busy, which] {
          reads.at(which).push_back(std::this_thread::get_id());
          return Image(busy);
        },
        detail));
  };
  const SpritePtr unread = counted(0);
  const SpritePtr lookedAt = counted(1);
  // A list learns what it holds before drawing it: its looks are read, its GPU copy isn't made.
  EXPECT_FALSE(lookedAt->IsOpaque());
  Draw();
  Sprite::ReadAhead({unread, lookedAt});
  EXPECT_FALSE(unread->IsOpaque());
  Draw();
  Draw();
  Node(root, {300, 300}, Vec2(540)).Add<UiImage>().sprite = unread;
  Node(root, {300, 900}, Vec2(540)).Add<UiImage>().sprite = lookedAt;
  Draw();
  ASSERT_EQ(reads[0].size(), 1);
  EXPECT_NE(reads[0][0], std::this_thread::get_id());
  ASSERT_EQ(reads[1].size(), 2);
  EXPECT_NE(reads[1][1], std::this_thread::get_id());
  for (int y = 30; y < 570; y += 7) {
    for (int x = 30; x < 570; x += 5) {
      ASSERT_EQ(std::memcmp(picture.At(x, picture.height - 1 - y), picture.At(x, picture.height - 1 - y - 600), 4), 0)
          << x << "," << y;
    }
  }
}

TEST_F(DrawTest, APictureRestsOnceNoImageShowsItAndComesBackTheSameWithoutBeingReadAgain) {
  const Image busy = BusyPicture(true);
  Image small(200, 200);
  for (int y = 0; y < small.height; ++y) std::copy_n(busy.At(0, y), small.width * Image::kChannels, small.At(0, y));
  struct Case {
    const char* what;
    const Image& picture;
    TextureOptions options;
    float side;
    bool rests;
  };
  // A background; one of a list's many portraits, drawn from its mipmaps; a small icon, which costs little to keep.
  const TextureOptions portrait{.mipmaps = true, .restsThoughSmall = true};
  for (const Case& c : {Case{"background", busy, {}, 540, true},
                        {"portrait", small, portrait, 50, true},
                        {"icon", small, {.mipmaps = true}, 50, false}}) {
    int reads = 0;
    const TexturePtr texture = CountingReads(c.picture, reads, [&c] { return c.picture.width / c.side; }, c.options);
    const SpritePtr sprite = Sprite::FromTexture(texture);
    GameObject& inView = Node(root, {300, 300}, Vec2(c.side));
    // Out of view, as a list's far rows are, it still shows the picture.
    GameObject& outOfView = Node(root, {-2000, 300}, Vec2(c.side));
    for (GameObject* shown : {&inView, &outOfView}) {
      // As a template sets it: before the image wakes.
      shown->SetActive(false);
      shown->Add<UiImage>().sprite = sprite;
      shown->SetActive(true);
    }
    Draw();
    const Image before = picture;
    for (int round = 0; round < 2; ++round) {
      inView.SetActive(false);
      Draw();
      EXPECT_FALSE(texture->IsResting()) << c.what;
      // Hidden and shown again within a frame, as a list filled anew is, it stays.
      outOfView.SetActive(false);
      outOfView.SetActive(true);
      Draw();
      EXPECT_FALSE(texture->IsResting()) << c.what;
      outOfView.SetActive(false);
      Draw();
      EXPECT_EQ(texture->IsResting(), c.rests) << c.what;
      inView.SetActive(true);
      outOfView.SetActive(true);
      Draw();
      EXPECT_EQ(picture.pixels, before.pixels) << c.what;
    }
    EXPECT_EQ(reads, 1) << c.what;
    Destroy(inView);
    Destroy(outOfView);
    Frames();
  }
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
