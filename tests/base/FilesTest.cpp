/*
 * Checks that saving replaces a file completely or not at all, that an unsynced save can be read
 * at once and synced afterwards, and which names count as plain.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "base/Files.h"
#include "support/TempFolder.h"

namespace Pelmar {
namespace {

TEST(Files, AFailedSaveLeavesTheOldFileWhole) {
  const Testing::TempFolder folder;
  Files::Save(folder / "save", "old");

  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Writing 100 bytes breaks off at 16. Only the soft limit is lowered, so the process may raise
  // it again.
  const rlimit fullDisk{16, before.rlim_max};
  // By default this signal would end the process; ignored, it lets the write fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  EXPECT_THROW(Files::Save(folder / "save", std::string(100, 'x')), Files::Error);
  // The limit holds for the whole process and would break later tests that write files.
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(Files::Read(folder / "save"), "old");
}

TEST(Files, AnUnsyncedSaveIsWholeAtOnceAndSyncsLater) {
  const Testing::TempFolder folder;
  Files::SaveUnsynced(folder / "queue" / "1.json", "request");
  EXPECT_EQ(Files::Read(folder / "queue" / "1.json"), "request");
  EXPECT_FALSE(std::filesystem::exists(folder / "queue" / "1.json.new"));
  EXPECT_NO_THROW(Files::Sync(folder / "queue" / "1.json"));
  EXPECT_THROW(Files::Sync(folder / "queue" / "2.json"), Files::Error);
}

TEST(Files, PlainNamesStayInTheirFolder) {
  EXPECT_TRUE(Files::IsPlainName("LEVEL_1-a.zip"));
  for (const char* name : {"", "..", "../a", "a/b", "/a", ".hidden", "a\\b"}) EXPECT_FALSE(Files::IsPlainName(name));
}

}  // namespace
}  // namespace Pelmar
