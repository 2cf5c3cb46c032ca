/*
 * Draws small scenes without a window and checks the colours of single pixels, whole pictures and
 * the draw statistics. A test places objects, names a point in the world, and the fixture renders
 * a new picture, projects the point through the camera and reads the pixel there. Unlit boxes in
 * pure colours keep the expected values exact. Textures are also checked for how often they fetch
 * their pixels and what they keep in memory. The last test does without the fixture and compares
 * two whole runs of a world, one drawn and one not.
 */
#include "engine/assets/AssetError.h"
#include "engine/host/OffscreenContext.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MergeMeshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBendController.h"
#include "engine/render/gl/GpuObject.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/WorldText.h"
#include "support/WorldTest.h"

namespace Pelmar::Engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr int kWidth = 90;
constexpr int kHeight = 160;

// Viewport y runs upwards while image rows run downwards, hence 1 - y: in a picture 64 high, y =
// 0.77 falls in row 14. Both coordinates must stay below the far edge, as nothing here clamps
// them.
Color ColorAt(const Image& image, Vec2 viewport) {
  const std::uint8_t* pixel = image.At(viewport.x * image.width, (1 - viewport.y) * image.height);
  return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// The position is relative to the parent. Shading is unlit by default so that light can't alter
// the colour a test compares with.
GameObject& AddBox(Vec3 position, Color color, Shading shading = Shading::Unlit, GameObject& parent = ActiveScene()) {
  GameObject& box = parent.AddChild();
  box.SetLocalPosition(position);
  box.Add<MeshRenderer>(Shapes::Box(Vec3(2)), Material{.shading = shading, .color = color});
  return box;
}

/// Red all over, but for the top right pixel, whose alpha is `corner`.
Image RedPicture(std::uint8_t corner) {
  Image red(4, 4);
  for (std::size_t at = 0; at < red.pixels.size(); at += Image::kChannels) red.pixels[at] = red.pixels[at + 3] = 255;
  red.At(3, 0)[3] = corner;
  return red;
}

Camera& AddCamera() {
  Camera& camera = GameObject::Create().Add<Camera>();
  camera.clear = Camera::Clear::Color;
  return camera;
}

// OffscreenContext comes first among the bases, so it is built before the world and destroyed
// after it, and whatever the world holds on the GPU has a context throughout.
class PictureTest : private OffscreenContext, public WorldTest {
 protected:
  PictureTest() { Screen::SetPixels(kWidth, kHeight); }

  Image Picture() { return render.Capture(kWidth, kHeight); }
  // Every call renders again, so it sees changes made since the last one, and the render
  // statistics read after it are those of this picture. The colour is that of whatever covers the
  // point, not necessarily of an object at it.
  Color Seen(Vec3 point) { return ColorAt(Picture(), camera.WorldToViewportPoint(point)); }
  /// A sign 10 units ahead that fills the view, against blue.
  void ShowOnASign(const TexturePtr& texture) {
    camera.backgroundColor = kBlue;
    GameObject& sign = GameObject::Create();
    sign.SetPosition({0, 0, 10});
    sign.Add<SpriteRenderer>(texture, Vec2(10));
  }

  RenderSystem& render = World::Get<RenderSystem>();
  Camera& camera = AddCamera();
};

TEST_F(PictureTest, ProjectionsAgreeWithWhatIsDrawn) {
  const Vec3 place(3, 2, 12);
  AddBox(place, kRed);
  camera.Object().SetEulerAngles({5, 8, 0});
  for (bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    EXPECT_EQ(Seen(place), kRed);
    EXPECT_EQ(Seen({0, -1, 12}), Color::Black());
    const Vec3 onScreen = camera.WorldToScreenPoint(place);
    EXPECT_GT(onScreen.x, Screen::kWidth / 2);
    const Ray ray = camera.ScreenPointToRay(onScreen);
    // Going from the world to the screen and back must give a ray that passes through the place,
    // at the place's own distance from the ray's origin.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 1e-3f);
  }
}

TEST_F(PictureTest, CamerasDrawInOrderWhatTheirMasksAllow) {
  AddBox({0, 0, 5}, kRed);
  AddBox({0, 0, 20}, kGreen).layer = 29;
  Camera& second = AddCamera();
  camera.cullingMask = 1;
  second.cullingMask = 1u << 29;
  // Clearing depth alone keeps the red picture but forgets how near it was, so the green box shows
  // on top although it is farther away. With nothing cleared, the nearer red box wins again.
  second.clear = Camera::Clear::Depth;
  EXPECT_EQ(Seen({0, 0, 5}), kGreen);
  EXPECT_EQ(ColorAt(camera.Capture(), {0.5f, 0.5f}), kRed);
  second.clear = Camera::Clear::Nothing;
  EXPECT_EQ(Seen({0, 0, 5}), kRed);
  second.clear = Camera::Clear::Color;
  // Now the second camera draws first, and the main camera's own clear wipes out its green.
  second.order = -1;
  EXPECT_EQ(Seen({0, 0, 5}), kRed);
}

TEST_F(PictureTest, TheBendMovesThingsIntoViewAndOutOfIt) {
  AddBox({0, 20, 20}, kRed);
  // Without shadows, the statistics count just what the camera itself draws.
  camera.shadowDistance = 0;
  Picture();
  EXPECT_EQ(render.Stats().drawCalls, 0);

  auto& bend = GameObject::Create().Add<WorldBendController>();
  // Dividing by strength cancels the controller's own factor. The shift grows with the square of
  // the distance: at 20 ahead, 400 * -0.05 lowers the box by 20 and 400 * 0.01 moves it 4
  // sideways, to (4, 0, 20).
  bend.bend = Vec3(-0.05f, 0.01f, 0) / bend.strength;
  EXPECT_EQ(Seen({4, 0, 20}), kRed);
  EXPECT_EQ(render.Stats().triangles, 12);
  // Measured from a pivot at the boxes' own depth the distance is 0, so nothing shifts: the green
  // box stays put and the red one is out of view again.
  bend.pivotPoint = AddBox({0, 0, 20}, kGreen);
  EXPECT_EQ(Seen({0, 0, 20}), kGreen);
  EXPECT_EQ(Seen({4, 0, 20}), Color::Black());
}

TEST_F(PictureTest, ShadowsAreBlueAndBendWithTheGround) {
  GameObject::Create().Add<Lighting>().atmosphere.towardsSun = kUp;
  GameObject::Create().Add<MeshRenderer>(Shapes::Plane({60, 60})).castShadows = false;
  AddBox({0, 16, 10}, kRed);  // out of view
  camera.Object().SetPosition({0, 8, 0});
  camera.Object().LookAt({0, 0, 10});
  auto& bend = GameObject::Create().Add<WorldBendController>();
  bend.bend = Vec3(0, 0.03f, 0) / bend.strength;

  // The bend moves things at z = 10 sideways by 100 * 0.03 = 3. The box stands over x = 0, so its
  // shadow must appear at x = 3 along with the ground it falls on.
  const Color shade = Seen({3, 0, 10});
  EXPECT_GT(shade.b, shade.r + 0.2f);
  EXPECT_EQ(Seen({0, 0, 10}), Color::White());
  render.showShadows = false;
  EXPECT_EQ(Seen({3, 0, 10}), Color::White());
}

// Opaque ground without shadows is drawn by a program of its own that folds the pattern's shade into fewer numbers.
TEST_F(PictureTest, OpaqueGroundShowsTheSameDriftsAsGroundThatIsBlended) {
  GameObject::Create().Add<Lighting>();
  auto& ground = GameObject::Create().Add<MeshRenderer>(Shapes::Plane({120, 120}));
  ground.GetMaterial().shading = Shading::Ground;
  camera.Object().SetPosition({0, 3, -50});
  camera.Object().LookAt({0, 0, -10});
  camera.shadowDistance = 0;
  const Image opaque = Picture();
  // Blending alone changes here, which selects the other program while the ground should look the
  // same.
  ground.GetMaterial().blending = Blending::Alpha;
  const Image blended = Picture();

  int darkest = 255;
  int brightest = 0;
  int furthestApart = 0;
  for (std::size_t at = 0; at < opaque.pixels.size(); ++at) {
    if (at % Image::kChannels == 3) continue;
    darkest = std::min<int>(darkest, opaque.pixels[at]);
    brightest = std::max<int>(brightest, opaque.pixels[at]);
    furthestApart = std::max(furthestApart, std::abs(opaque.pixels[at] - blended.pixels[at]));
  }
  // Two flat pictures would agree as well, so the pattern must first be shown to be there.
  EXPECT_GT(brightest - darkest, 20) << "the drifts show";
  EXPECT_LE(furthestApart, 1);
}

TEST_F(PictureTest, AShadowBallDrawsTheSameShadowsWithinItAndNoneBeyond) {
  GameObject::Create().Add<Lighting>().atmosphere.towardsSun = kUp;
  GameObject::Create().Add<MeshRenderer>(Shapes::Plane({60, 60})).castShadows = false;
  AddBox({0, 2.5f, 10}, kRed);  // above what is looked at, and not in front of it
  AddBox({3, 2.5f, 10}, kRed);
  camera.Object().SetPosition({0, 8, 0});
  camera.Object().LookAt({0, 0, 10});
  camera.shadowDistance = 30;
  const Color near = Seen({0, 0, 10});
  EXPECT_GT(near.b, near.r + 0.2f);
  EXPECT_EQ(Seen({3, 0, 10}), near);

  // The camera looks straight at (0, 0, 10), so a ball this far ahead is centred there. With
  // radius 2 it leaves out the point 3 to the side, whose shadow must vanish, while the one in the
  // middle keeps its exact colour.
  camera.shadowBall = Camera::ShadowBall{.ahead = glm::distance(Vec3(0, 8, 0), Vec3(0, 0, 10)), .radius = 2};
  EXPECT_EQ(Seen({0, 0, 10}), near);
  EXPECT_EQ(Seen({3, 0, 10}), Color::White());
}

TEST_F(PictureTest, ShadowsOfWhatStandsStillAreKeptAndFollowWhatMovesOrChanges) {
  GameObject::Create().Add<Lighting>().atmosphere.towardsSun = kUp;
  GameObject::Create().Add<MeshRenderer>(Shapes::Plane({60, 60})).castShadows = false;
  GameObject& still = AddBox({0, 2.5f, 10}, kRed);
  GameObject& moving = AddBox({3, 2.5f, 10}, kRed);
  camera.Object().SetPosition({0, 8, 0});
  camera.Object().LookAt({0, 0, 10});
  camera.shadowDistance = 30;
  camera.shadowBall = Camera::ShadowBall{.ahead = glm::distance(Vec3(0, 8, 0), Vec3(0, 0, 10)), .radius = 5};
  // Drawn anew, then from the map of what stood still, made and then kept.
  const Image first = Picture();
  // The comparison is byte for byte: a kept shadow map may not differ at all from one drawn anew.
  for (int again = 0; again < 2; ++again) EXPECT_TRUE(Picture().pixels == first.pixels);
  const Color shade = ColorAt(first, camera.WorldToViewportPoint({0, 0, 10}));
  EXPECT_GT(shade.b, shade.r + 0.2f);

  // The moved box must take its shadow along from 3 to -3, while the shadow of the still one
  // remains.
  moving.SetLocalPosition({-3, 2.5f, 10});
  EXPECT_EQ(Seen({3, 0, 10}), Color::White());
  EXPECT_EQ(Seen({-3, 0, 10}), shade);
  EXPECT_EQ(Seen({0, 0, 10}), shade);

  Mesh& shape = *still.Get<MeshRenderer>()->GetMesh();
  // The object's transform stays as it was and only its mesh moves by 3, so a kept map has to
  // notice changed shapes too. Changed() announces the edit.
  for (Vertex& vertex : shape.vertices) vertex.position.x += 3;
  shape.Changed();
  EXPECT_EQ(Seen({0, 0, 10}), Color::White());
  EXPECT_EQ(Seen({3, 0, 10}), shade);
  EXPECT_EQ(Seen({-3, 0, 10}), shade);
}

TEST_F(PictureTest, FarThingsTakeTheFogsColour) {
  // The near box lies before the fog's start at 8 and keeps its red. The far one lies beyond the
  // end at 15 and turns wholly blue.
  GameObject::Create().Add<Lighting>().atmosphere = {.fogColor = kBlue, .fogStart = 8, .fogEnd = 15};
  AddBox({0, -2, 6}, kRed);
  AddBox({0, 2, 20}, kRed);
  EXPECT_EQ(Seen({0, -2, 6}), kRed);
  EXPECT_EQ(Seen({0, 2, 20}), kBlue);
}

TEST_F(PictureTest, ARenderTextureIsUprightAndKeepsItsTransparency) {
  AddBox({0, 3, 10}, kRed).layer = 1;
  Camera& preview = AddCamera();
  preview.cullingMask = 2;
  preview.order = 5;
  preview.targetTexture = std::make_shared<RenderTexture>(64, 64);
  const Image read = preview.Capture();
  // The box is above the view's centre, so red in the upper half and nothing in the lower shows
  // that the texture isn't upside down.
  EXPECT_EQ(ColorAt(read, {0.5f, 0.77f}), kRed);
  EXPECT_EQ(ColorAt(read, {0.5f, 0.23f}), Color::Clear());

  // The main camera can't see the box itself, which is on layer 1, so any red below comes through
  // the texture. On a sign 10 high, 2.7 above the middle matches 0.77 in the texture.
  camera.cullingMask = 1;
  camera.backgroundColor = kBlue;
  GameObject& sign = GameObject::Create();
  sign.SetPosition({0, 0, 10});
  sign.Add<SpriteRenderer>(preview.targetTexture, Vec2(10));
  EXPECT_EQ(Seen({0, 2.7f, 10}), kRed);
  EXPECT_EQ(Seen({0, -2.7f, 10}), kBlue);
}

TEST_F(PictureTest, APictureKeptOnlyOnTheGpuIsReadAgainAndMayBeSmallerThere) {
  const Image red = RedPicture(51);
  int reads = 0;
  const auto texture = std::make_shared<Texture>(red);
  texture->KeepOnlyAlpha(
      [&] {
        ++reads;
        return Image(red);
      },
      [] { return 2; });
  EXPECT_TRUE(texture->Pixels().empty());
  EXPECT_FLOAT_EQ(texture->AlphaAt(0, 0), 1);
  // The corner's alpha of 51 is 51 / 255 = 0.2, and x = 4 is already outside the picture.
  EXPECT_FLOAT_EQ(texture->AlphaAt(3, 0), 0.2f);
  EXPECT_FLOAT_EQ(texture->AlphaAt(4, 0), 0);
  EXPECT_EQ(texture->Copy(), red);

  ShowOnASign(texture);
  const auto redThere = [this] { return glm::distance(Seen({0, -2, 10}).Rgb(), kRed.Rgb()) < 0.05f; };
  EXPECT_TRUE(redThere());
  Gl::GpuObject::ReleaseAll();
  EXPECT_TRUE(redThere());
  // One read for Copy, one for the first drawing and one after the GPU objects were released.
  // Asking for alpha costs none.
  EXPECT_EQ(reads, 3);
  EXPECT_TRUE(texture->Pixels().empty());
}

TEST_F(PictureTest, APictureReadWhenNeededIsReadOnceWhenFirstShownAndNeverWhileHidden) {
  const Image red = RedPicture(0);
  int reads = 0, hiddenReads = 0;
  const auto texture = std::make_shared<Texture>(4, 4, [&] {
    ++reads;
    return Image(red);
  });
  const SpritePtr sprite = Sprite::FromTexture(texture);
  // The size given to the constructor is enough for the sprite, so nothing has to be read yet.
  EXPECT_EQ(sprite->Size(), Vec2(4));
  Canvas& canvas = GameObject::Create().Add<Canvas>();
  canvas.Object().Add<UiImage>().sprite = sprite;
  GameObject& hidden = canvas.Object().AddChild();
  hidden.Add<UiImage>().sprite = Sprite::FromTexture(std::make_shared<Texture>(4, 4, [&] {
    ++hiddenReads;
    return Image(red);
  }));
  hidden.SetActive(false);
  Frames();
  EXPECT_EQ(reads, 0);

  EXPECT_EQ(ColorAt(Picture(), {0.5f, 0.5f}), kRed);
  Frames();
  EXPECT_EQ(reads, 1);
  // Only the read reveals the one clear pixel in the corner. The alpha outlives the pixels, so
  // these questions cause no second read.
  EXPECT_FALSE(sprite->IsOpaque());
  EXPECT_FLOAT_EQ(texture->AlphaAt(3, 0), 0);
  EXPECT_FLOAT_EQ(texture->AlphaAt(0, 0), 1);
  EXPECT_TRUE(texture->Pixels().empty());
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(hiddenReads, 0);
}

TEST_F(PictureTest, APictureFromPngBytesIsDecodedOnceAndThenKeepsOnlyTheBytesAndItsAlpha) {
  const Image red = RedPicture(51);
  const auto texture = Texture::FromPng(red.EncodePng(), "red");
  // Unlike a texture with a reader, this one has its pixels at once and gives them up when it is
  // first drawn.
  EXPECT_FALSE(texture->IsUnread());
  EXPECT_EQ(texture->Pixels().size(), red.pixels.size());

  ShowOnASign(texture);
  const auto redThere = [this] { return glm::distance(Seen({0, -2, 10}).Rgb(), kRed.Rgb()) < 0.05f; };
  EXPECT_TRUE(redThere());
  EXPECT_TRUE(texture->Pixels().empty());
  EXPECT_FLOAT_EQ(texture->AlphaAt(0, 0), 1);
  EXPECT_FLOAT_EQ(texture->AlphaAt(3, 0), 0.2f);
  // The pixels are gone by now, so the copy has to come from the PNG bytes, which lose nothing.
  EXPECT_EQ(texture->Copy(), red);
  Gl::GpuObject::ReleaseAll();
  EXPECT_TRUE(redThere());
  EXPECT_THROW(Texture::FromPng("not a picture", "damaged"), AssetError);
}

TEST_F(PictureTest, CanvasesGoBehindTheWorldOrInFrontOfIt) {
  AddBox({0, 0, 10}, kRed);
  Canvas& canvas = GameObject::Create().Add<Canvas>();
  canvas.Object().Add<UiImage>().color = kGreen;
  canvas.camera = camera;
  canvas.layer = CanvasLayer::Behind;
  Frames();
  render.WarmUp();
  EXPECT_EQ(Seen({0, 0, 10}), kRed);
  // This point is above the box, where the canvas shows past it.
  EXPECT_EQ(Seen({0, 4, 10}), kGreen);
  for (CanvasLayer layer : {CanvasLayer::InFront, CanvasLayer::Overlay}) {
    canvas.layer = layer;
    EXPECT_EQ(Seen({0, 0, 10}), kGreen);
  }
}

TEST_F(PictureTest, MergingKeepsThePictureAndSavesDrawCalls) {
  GameObject& segment = GameObject::Create();
  segment.SetPosition({0, -1, 20});
  for (float y : {-6, -3, 0, 3}) AddBox({y / 2, y, 0}, y < 0 ? kRed : kGreen, Shading::Unlit, segment);
  // A negative scale turns the triangles' winding round, which merging has to make up for. The
  // inactive box must not appear in the merged mesh either.
  segment.Child(0).SetLocalScale({-1, 1, 1});
  segment.Child(1).SetActive(false);
  GameObject& mover = AddBox({0, 7, 0}, kBlue, Shading::Unlit, segment);
  camera.shadowDistance = 0;
  const Image before = Picture();

  // The predicate holds for the mover and keeps it out of the merge. That leaves two draw calls,
  // one for the merged boxes despite their two colours and one for the mover.
  MergeMeshes(segment, [&](const GameObject& object) { return &object == &mover; });
  EXPECT_TRUE(Picture() == before);
  EXPECT_EQ(render.Stats().drawCalls, 2);
}

TEST_F(PictureTest, TextInTheWorldFollowsItsFields) {
  auto& sign = GameObject::Create().Add<WorldText>("<color=#FF0000>I</color>", 12);
  sign.Object().SetPosition({0, 0, 10});
  EXPECT_EQ(Seen({0, 0, 10}), kRed);
  // Plain fields are set without any call to announce it, and the next picture must show them.
  sign.text = "I";
  sign.color = kGreen;
  EXPECT_EQ(Seen({0, 0, 10}), kGreen);
}

TEST(Drawing, DoesNotChangeTheGame) {
  const OffscreenContext context;
  // Each run has a world of its own, gone before the next begins. PostRender must fire in all 20
  // frames even when nothing is drawn, since game code may depend on it.
  const auto play = [](bool draw) {
    World world;
    Screen::SetPixels(kWidth, kHeight);
    int renders = 0;
    Camera& camera = AddCamera();
    camera.PostRender().Subscribe(World::UntilQuit(), [&] { ++renders; });
    GameObject& emitter = GameObject::Create();
    emitter.SetPosition({0, 0, 5});
    emitter.Add<ParticleSystem>(ParticleSettings{.rate = 90, .spread = 180, .speed = {1, 3}});
    if (draw) World::Get<RenderSystem>().WarmUp();
    for (int i = 0; i < 20; ++i) world.Frame(1.0 / 60, draw);
    EXPECT_EQ(renders, 20);
    return camera.Capture();
  };
  const Image drawn = play(true);
  // Particles must be visible in the middle, or two empty pictures would pass as equal.
  EXPECT_NE(ColorAt(drawn, {0.5f, 0.5f}), Color::Black());
  EXPECT_TRUE(drawn == play(false));
}

}  // namespace
}  // namespace Pelmar::Engine
