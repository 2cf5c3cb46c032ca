/*
 * Bakes two small text sources in a throwaway folder and checks what is baked again, written,
 * removed or refused when sources, step version or cache change. The fixture's step plans one job
 * per source, and a good job puts its text into both a plain output and the NOTES bundle. Within a
 * test the runs share source, output and cache folders, so each depends on what the one before
 * left there. The last test runs real programs through RunProgram.
 */
#include <gmock/gmock.h>

#include "bake/core/Baker.h"
#include "bake/core/Hash.h"
#include "bake/core/Process.h"
#include "bake/core/Zip.h"
#include "base/Files.h"
#include "support/TempFolder.h"

namespace Pelmar::Bake {
namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<Job> PlanNotes(const fs::path& content) {
  std::vector<Job> jobs;
  for (const fs::path& file : FindSources(content, ".txt")) {
    // The copies of file and content matter: both are references here, and the job runs after this
    // function has returned.
    jobs.push_back({{file}, "", [=] {
                      const std::string text = Files::Read(file), name = NameBelow(file, content);
                      if (text == "bad") throw Error("not good");
                      return Outputs{{"builtin/" + name, text}, {"bundles/NOTES/" + name, text}};
                    }});
  }
  return jobs;
}

struct BakerTest : testing::Test {
  BakerTest() {
    WriteFile(folder / "source/a.txt", "one");
    WriteFile(folder / "source/b.txt", "two");
  }
  BakeResult Bake() { return BakeAll({&step, 1}, {folder / "source", folder / "out", folder / "cache"}); }
  std::string Bundle() { return *ReadSourceJson(folder / "out/bundles/index.json")["NOTES"].AsString(); }

  Testing::TempFolder folder;
  Step step{"notes", 1, PlanNotes};
};

TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesWhatIsStale) {
  EXPECT_EQ(Bake().baked, 2);
  const BakeResult again = Bake();
  EXPECT_EQ(again.baked + again.written + again.removed, 0);

  // Read before the next bake, as changed content gives the bundle a new name.
  const std::string oldBundle = Bundle();
  WriteFile(folder / "source/a.txt", "new");
  fs::remove(folder / "source/b.txt");
  EXPECT_EQ(Bake().baked, 1);
  EXPECT_EQ(Files::Read(folder / "out/builtin/a"), "new");
  EXPECT_FALSE(fs::exists(folder / "out/builtin/b"));
  EXPECT_FALSE(fs::exists(folder / "out/bundles" / oldBundle));

  // Sources stay the same here, so the version alone makes the one remaining source bake again.
  ++step.version;
  EXPECT_EQ(Bake().baked, 1);
}

TEST_F(BakerTest, BundlesAreNamedAfterTheirBytesAndSurviveADamagedCache) {
  Bake();
  const std::string name = Bundle(), archive = Files::Read(folder / "out/bundles" / name);
  EXPECT_EQ(name, "NOTES_" + Hash(archive));
  EXPECT_EQ(Unzip(archive), (Outputs{{"a", "one"}, {"b", "two"}}));

  // With the cache spoilt both sources are baked anew, and equal bytes must lead to the same
  // bundle name.
  for (const fs::path& entry : FindSources(folder / "cache", "")) WriteFile(entry, "rubbish");
  EXPECT_EQ(Bake().baked, 2);
  EXPECT_EQ(Bundle(), name);
}

TEST_F(BakerTest, RefusesABadSourceByNameAndKeepsTheOldOutput) {
  Bake();
  WriteFile(folder / "source/b.txt", "bad");
  EXPECT_THAT([&] { Bake(); }, ThrowsMessage<Error>(HasSubstr("b.txt: not good")));
  EXPECT_EQ(Files::Read(folder / "out/builtin/b"), "two");
}

TEST(RunProgram, PassesArgumentsUntouchedAndReportsFailure) {
  // The semicolon and $HOME come back as written, so no shell may split or expand the arguments.
  // The newline is echo's own.
  EXPECT_EQ(RunProgram({"echo", "a; $HOME"}), "a; $HOME\n");
  EXPECT_EQ(RunProgram({"cat"}, "fed"), "fed");
  EXPECT_THAT([] { RunProgram({"cat", "/no/such/file"}); }, ThrowsMessage<Error>(HasSubstr("/no/such/file")));
  EXPECT_THROW(RunProgram({"no-such-program"}), Error);
}

}  // namespace
}  // namespace Pelmar::Bake
