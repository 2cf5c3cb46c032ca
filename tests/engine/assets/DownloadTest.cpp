/*
 * Checks web requests and the bundles fetched through them: when results arrive, how the cache
 * behaves and how bad data is refused. Fetch saves bytes as the served file and downloads them by
 * a file URL with the matching hash; Finish then runs frames until the operation must be done.
 * Served file and cache share one temporary folder, which lets CachedFiles find whatever a
 * download leaves behind. The HTTP test runs a local server on a thread of its own.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "bake/core/Zip.h"
#include "base/Files.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/Image.h"
#include "engine/assets/Web.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace Pelmar::Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A minimal asset type for LoadAsync: its static Load reads the whole file as text.
struct Note {
  static std::shared_ptr<Note> Load(AssetSource& source, std::string_view file) {
    return std::make_shared<Note>(Note{source.Read(file)});
  }
  std::string text;
};

class DownloadTest : public WorldTest {
 protected:
  template <class Operation>
  std::shared_ptr<Operation> Finish(std::shared_ptr<Operation> operation) {
    // Even an operation bound to fail may not be done when it is handed out, so callers can rely
    // on the result coming in a later frame.
    EXPECT_FALSE(operation->isDone);
    Frames(3);
    EXPECT_TRUE(operation->isDone);
    return operation;
  }
  std::shared_ptr<BundleOperation> Fetch(const std::string& bytes, const std::string& name = "HILL") {
    Files::Save(served, bytes);
    // The hash is that of the bytes just saved, so a failure comes from the content or the name
    // and not from a mismatch.
    return Finish(bundles.Download(url, name, Hash128::Of(bytes)));
  }
  std::vector<fs::path> CachedFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
      // Counts any file but the served one, so leftovers of a failed download show up too.
      if (entry.is_regular_file() && entry.path() != served) files.push_back(entry);
    }
    return files;
  }

  // Declared first because the members below build their paths from it.
  Testing::TempFolder folder;
  const fs::path served = folder / "a server/HILL";
  // The escaped space and the query test that a URL is decoded before it is used as a path.
  const std::string url = "file://" + (folder / "a%20server/HILL").string() + "?v=1";
  const std::string zip = Bake::Zip({{"note.txt", "fresh snow"}});
  Web& web = World::Get<Web>();
  Bundles& bundles = World::Install<Bundles>(folder / "cache/bundles");
};

TEST_F(DownloadTest, HttpAnswersAndFailuresArriveOnALaterFrame) {
  httplib::Server server;
  server.set_keep_alive_max_count(1);  // or stopping it waits for the idle connection
  server.Post("/echo", [](const auto& request, auto& response) { response.body = request.body; });
  // Sends the client on to a file that exists. The request must still fail, since a web server may
  // not direct it to local files.
  server.Get("/local", [this](const auto&, auto& response) { response.set_redirect(url); });
  const std::string host = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
  // Binding comes first so that the port is known before the thread starts. The thread joins when
  // the test's scope ends, which works only because the server has been stopped by then.
  std::jthread serving([&] { server.listen_after_bind(); });
  Files::Save(served, "private");
  web.lockstep = true;

  // Nobody keeps this operation; letting go of it mustn't upset the requests that follow.
  web.Send({.url = host + "/dropped"});
  EXPECT_EQ(Finish(web.Send({.url = host + "/echo", .body = "hello"}))->response.body, "hello");
  const auto missing = Finish(web.Send({.url = host + "/missing"}));
  EXPECT_EQ(missing->response.status, 404);
  EXPECT_THAT(ErrorText(missing->error), HasSubstr("/missing"));
  for (const std::string& refused : {host + "/local", std::string("file:///dev/zero"), std::string()}) {
    EXPECT_TRUE(Finish(web.Send({.url = refused}))->error) << refused;
  }
  server.stop();
}

TEST_F(DownloadTest, ABundleGivesItsAssetsUntilItIsUnloaded) {
  const BundlePtr bundle = Fetch(zip)->bundle;
  ASSERT_TRUE(bundle);
  // While the bundle is loaded, a second download gives the same object.
  EXPECT_EQ(Fetch(zip)->bundle, bundle);
  const auto note = Finish(bundle->LoadAsync<Note>("note.txt"))->asset;
  const auto missing = Finish(bundle->LoadAsync<Note>("other.txt"));
  // A file that the bundle lacks is no error: the operation ends with neither asset nor error.
  EXPECT_TRUE(!missing->asset && !missing->error);

  // Left unfinished on purpose, so that unloading meets a pending load. That load fails with the
  // bundle's name, while the note loaded earlier keeps its text.
  const auto late = bundle->LoadAsync<Note>("note.txt");
  bundle->Unload();
  EXPECT_THAT(ErrorText(Finish(late)->error), HasSubstr("HILL"));
  EXPECT_TRUE(bundles.Loaded().empty());
  EXPECT_EQ(note->text, "fresh snow");
}

TEST_F(DownloadTest, PicturesDecodedMeanwhileArriveInTheFrameOfOtherAssets) {
  Image picture(3, 2);
  // Marks the last pixel, so a lost row or column would show.
  picture.At(2, 1)[0] = picture.At(2, 1)[3] = 200;
  const std::string png = picture.EncodePng();
  const BundlePtr bundle =
      Fetch(Bake::Zip({{"note.txt", "fresh snow"}, {"sky.png", png}, {"bad.png", png.substr(0, 40)}}))->bundle;
  ASSERT_TRUE(bundle);
  const auto note = bundle->LoadAsync<Note>("note.txt");
  const auto sky = bundle->LoadPictureAsync("sky.png");
  const auto bad = bundle->LoadPictureAsync("bad.png");
  const auto missing = bundle->LoadPictureAsync("other.png");
  for (int frame = 0; frame < 3; ++frame) {
    for (const AsyncOperation* operation : {sky.get(), bad.get(), missing.get()}) {
      // Pictures and the note must finish in the same frame, whether the picture is good, broken
      // or absent.
      EXPECT_EQ(operation->isDone, note->isDone) << frame;
    }
    Frames();
  }
  ASSERT_TRUE(sky->isDone && sky->asset);
  EXPECT_EQ(*sky->asset, picture);
  EXPECT_THAT(ErrorText(bad->error), HasSubstr("bad.png"));
  EXPECT_TRUE(!missing->asset && !missing->error);
}

TEST_F(DownloadTest, TheCacheServesOfflineMendsItselfAndKeepsOneVersion) {
  // Unloading matters: a bundle still loaded would be handed back without touching the cache or
  // the web.
  Fetch(zip)->bundle->Unload();
  web.offline = true;
  Fetch(zip)->bundle->Unload();

  // Dropping the first byte spoils the cached copy. Offline that leaves an error; online the
  // bundle is fetched again and the copy restored.
  Files::Save(CachedFiles().at(0), zip.substr(1));
  EXPECT_TRUE(Fetch(zip)->error);
  web.offline = false;
  Fetch(zip)->bundle->Unload();
  EXPECT_EQ(Files::Read(CachedFiles().at(0)), zip);

  EXPECT_EQ(Fetch(Bake::Zip({{"note.txt", "slush"}}))->bundle->Read("note.txt"), "slush");
  // The new bytes have another hash, and their file takes the place of the old version.
  EXPECT_EQ(CachedFiles().size(), 1u);
}

TEST_F(DownloadTest, BadBundlesFailByNameAndStayOutOfTheCache) {
  // An empty file, a truncated archive, and two archives whose entries would land outside their
  // folder.
  for (const std::string& bad :
       {std::string(), zip.substr(0, zip.size() / 2), Bake::Zip({{"../escape", "x"}}), Bake::Zip({{"/escape", "x"}})}) {
    EXPECT_THAT(ErrorText(Fetch(bad)->error), HasSubstr("HILL"));
  }
  for (const char* name : {"..", "../HILL", "/HILL", ""}) EXPECT_TRUE(Fetch(zip, name)->error) << name;
  // The URL still serves the good zip from the last Fetch, so the wrong hash alone has to cause
  // the refusal.
  EXPECT_THAT(ErrorText(Finish(bundles.Download(url, "HILL", Hash128::Of("other")))->error), HasSubstr("HILL"));
  EXPECT_THAT(CachedFiles(), testing::IsEmpty());
  EXPECT_TRUE(bundles.Loaded().empty());
}

TEST_F(DownloadTest, NoDamagedByteGivesWrongContent) {
  for (std::size_t i = 0; i < zip.size(); ++i) {
    std::string damaged = zip;
    // Flips the lower seven bits of one byte at a time. Some bytes don't affect the content, so
    // either the right text or an error naming the bundle will do.
    damaged[i] ^= 0x7f;
    try {
      EXPECT_EQ(Bundle("HILL", damaged).Read("note.txt"), "fresh snow") << i;
    } catch (const AssetError& error) {
      EXPECT_THAT(error.what(), HasSubstr("HILL"));
    }
  }
}

}  // namespace
}  // namespace Pelmar::Engine
