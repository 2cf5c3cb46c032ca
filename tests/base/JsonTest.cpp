/*
 * Checks that reading records tolerates wrong fields, that malformed text is refused, and that
 * dumped text can be parsed again.
 */
#include <gtest/gtest.h>

#include "base/JsonRecord.h"

namespace Pelmar {
namespace {

struct Prize {
  std::string code = "none";
  int quantity = 1;
  PELMAR_RECORD(code, quantity)
};

struct Chest {
  std::vector<Prize> prizes;
  std::optional<Prize> bonus;
  PELMAR_RECORD(prizes, bonus)
};

TEST(Json, MistypedAndOversizedFieldsKeepTheirDefaults) {
  // The number 7 is no text and 1e12 doesn't fit an int, so both defaults stay. The null leaves
  // the list, and a bonus that is no object stays unset and isn't written.
  const auto chest = FromJson<Chest>(
      Json::Parse(R"({"prizes":[{"code":7,"quantity":3},null,{"code":"a","quantity":1e12}],"bonus":"x"})"));
  EXPECT_EQ(ToJson(chest).Dump(), R"({"prizes":[{"code":"none","quantity":3},{"code":"a","quantity":1}]})");
}

TEST(Json, RefusesMalformedText) {
  // The 9999 open brackets must be refused without exhausting the stack.
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"), std::string(9999, '[')}) {
    EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 9);
  }
}

TEST(Json, AnyTextCanBeReadBack) {
  // The lone byte 0xff is not valid UTF-8 and comes back as the replacement character.
  EXPECT_EQ(Json::Parse(Json("a\"\\\n\x01é\xff").Dump()).AsString(), "a\"\\\n\x01é\uFFFD");
}

}  // namespace
}  // namespace Pelmar
