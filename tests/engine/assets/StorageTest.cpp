#include <gif_lib.h>
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/GifWriter.h"
#include "engine/assets/Image.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Url.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace Pelmar::Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Image Gradient() {
  Image image(64, 48);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) std::ranges::copy(std::array{x * 4, y * 5, 90, 200}, image.At(x, y));
  }
  return image;
}

TEST(Png, ComesBackWholeOrFailsByName) {
  const std::string bytes = Gradient().EncodePng();
  EXPECT_EQ(Image::DecodePng(bytes, "sky.png"), Gradient());
  EXPECT_EQ(Image::DecodePng(Gradient().EncodePng(Image::Alpha::Drop), "sky.png").At(3, 3)[3], 255);

  std::string flipped = bytes;
  flipped[bytes.size() / 2] ^= 0x55;
  for (const std::string& bad : {std::string(), bytes.substr(0, 20), bytes.substr(0, bytes.size() / 2), flipped}) {
    EXPECT_THAT([&] { Image::DecodePng(bad, "sky.png"); }, ThrowsMessage<AssetError>(HasSubstr("sky.png")));
  }
}

TEST(Png, TellsItsSizeFromTheHeaderAlone) {
  const Testing::TempFolder folder;
  const std::string bytes = Gradient().EncodePng();
  Files::Save(folder / "sky.png", bytes.substr(0, 40));
  EXPECT_EQ(Image::ReadSize(folder / "sky.png"), std::pair(64, 48));
  std::string huge = bytes;
  huge[17] = 0x7f;
  for (const std::string& bad : {std::string(), bytes.substr(0, 20), "GIF89a" + bytes.substr(6), huge}) {
    Files::Save(folder / "sky.png", bad);
    EXPECT_THAT([&] { Image::ReadSize(folder / "sky.png"); }, ThrowsMessage<AssetError>(HasSubstr("sky.png")));
  }
}

TEST(Gif, KeepsFramesTimingAndColours) {
  const Testing::TempFolder folder;
  GifWriter writer(64, 48, 0.05f);
  writer.AddFrame(Gradient());
  writer.AddFrame(Image(10, 10));
  Files::Save(folder / "clip.gif", writer.Finish());

  GifFileType* gif = DGifOpenFileName((folder / "clip.gif").c_str(), nullptr);
  ASSERT_TRUE(gif && DGifSlurp(gif));
  EXPECT_EQ(gif->ImageCount, 2);
  GraphicsControlBlock timing{};
  DGifSavedExtensionToGCB(gif, 1, &timing);
  EXPECT_EQ(timing.DelayTime, 5);
  const SavedImage& first = gif->SavedImages[0];
  const GifColorType colour = first.ImageDesc.ColorMap->Colors[first.RasterBits[40 * 64 + 10]];
  EXPECT_NEAR(colour.Red, 40, 12);
  EXPECT_NEAR(colour.Green, 200, 12);
  DGifCloseFile(gif, nullptr);
}

TEST(Addresses, EscapeQueriesAndKeepSecretsOutOfLogs) {
  EXPECT_EQ(Url::Escape("APP: a&b é"), "APP%3A+a%26b+%C3%A9");
  EXPECT_EQ(Url::Unescape("a%20b+%zz%4"), "a b+%zz%4");
  EXPECT_EQ(Url::ForLog("https://me:secret@example.org/a@b?token=secret"), "https://example.org/a@b");
}

class PreferencesTest : public WorldTest {
 protected:
  Testing::TempFolder folder;
  std::filesystem::path file = folder / Preferences::kFileName;
};

TEST_F(PreferencesTest, OutlastTheGame) {
  {
    Preferences store(file);
    store.SetInt("Stage", -4);
    store.SetFloat("Volume", 0.8f);
    store.SetString("Gone", "soon");
    store.Save();
    EXPECT_EQ(Preferences(file).GetString("Gone"), "soon");
    store.DeleteKey("Gone");
  }
  const Preferences store(file);
  EXPECT_EQ(store.GetInt("Stage"), -4);
  EXPECT_EQ(store.GetFloat("Volume"), 0.8f);
  EXPECT_FALSE(store.HasKey("Gone"));
  EXPECT_EQ(store.GetString("Stage", "none"), "none");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideByName) {
  std::vector<std::string> logged;
  const Log::Sink console = Log::SetSink([&](Log::Severity, std::string_view line) { logged.emplace_back(line); });
  for (const char* damaged : {"", "{\"Stage\": 4", "[4]"}) {
    Files::Save(file, damaged);
    EXPECT_EQ(Preferences(file).GetInt("Stage", 7), 7);
    EXPECT_FALSE(std::filesystem::exists(file));
    ++expectedErrors;
  }
  Log::SetSink(console);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3);
  EXPECT_THAT(logged, testing::Each(HasSubstr(file.string())));
  EXPECT_EQ(logged.size(), 3u);
}

TEST_F(PreferencesTest, AFailedSaveIsTriedAgain) {
  Preferences store(folder / "blocked/preferences.json");
  Files::Save(folder / "blocked", "a file where the folder should be");
  store.SetInt("Stage", 2);
  store.Save();
  expectedErrors = 1;

  std::filesystem::remove(folder / "blocked");
  store.Save();
  EXPECT_EQ(Preferences(folder / "blocked/preferences.json").GetInt("Stage"), 2);
}

}  // namespace
}  // namespace Pelmar::Engine
