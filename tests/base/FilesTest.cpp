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
  const rlimit fullDisk{16, before.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  EXPECT_THROW(Files::Save(folder / "save", std::string(100, 'x')), Files::Error);
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_EQ(Files::Read(folder / "save"), "old");
}

TEST(Files, PlainNamesStayInTheirFolder) {
  EXPECT_TRUE(Files::IsPlainName("LEVEL_1-a.zip"));
  for (const char* name : {"", "..", "../a", "a/b", "/a", ".hidden", "a\\b"}) EXPECT_FALSE(Files::IsPlainName(name));
}

}  // namespace
}  // namespace Pelmar
