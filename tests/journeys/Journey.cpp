/*
 * Runs a whole game inside a test, one driver at a time, and turns its log into test results.
 * Start parses the options and Launch builds the driver from them. Quit keeps the wall clock and
 * Restart reuses the options, so a game can go on where the last one ended. The log sink is in
 * place for the whole life of the fixture and judges each line as it comes, while expected errors
 * are settled in the destructor.
 */
#include "journeys/Journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Pelmar::Testing {
namespace {

namespace Log = Engine::Log;

constexpr std::size_t kLinesKept = 40;

// Letters and digits on either side rule a match out, and the search then goes on one character
// further: "nan" is found in "x=nan," but not in "banana".
bool HasWord(std::string_view text, std::string_view word) {
  const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
    const auto end = at + word.size();
    if ((at == 0 || !isWordChar(text[at - 1])) && (end == text.size() || !isWordChar(text[end]))) return true;
  }
  return false;
}

}  // namespace

Journey::Journey() {
  Log::SetSink([this](Log::Severity severity, std::string_view text) {
    lastLines.emplace_back(text);
    if (lastLines.size() > kLinesKept) lastLines.pop_front();
    if (severity == Log::Severity::Error) OnError(text);
    for (const std::string& word : unwanted) {
      if (HasWord(text, word)) ADD_FAILURE() << "logged " << word << ": " << text;
    }
  });
}

Journey::~Journey() {
  // The game quits while the sink is still set, so errors logged on the way out count too. The
  // sink refers to this object and has to be removed before it goes.
  Quit();
  Log::SetSink({});
  for (const Expected& expected : expectedErrors)
    EXPECT_TRUE(expected.seen || !expected.required) << "never logged: " << expected.text;
  if (HasFailure()) fmt::print(stderr, "The log ends:\n{}\n", fmt::join(lastLines, "\n"));
}

void Journey::Start(std::string_view options) {
  Quit();
  driverOptions = Drive::DriverOptions::Parse(Arguments::Split(options));
  // Set after parsing, which replaces all the options, so the game stays in the test's folder
  // whatever was passed.
  driverOptions.host.dataFolder = folder.Path();
  Launch();
}

void Journey::Quit() {
  // Read while the game still runs, then passed to the next driver by Launch.
  if (driver) wallClock = Engine::Time::Wall();
  driver.reset();
}

void Journey::Restart() {
  Quit();
  driverOptions.preferences.clear();
  Launch();
}

void Journey::Launch() { driver = std::make_unique<Drive::Driver>(driverOptions, wallClock); }

Json Journey::Play(std::string_view script) {
  Json last;
  std::istringstream lines{std::string(script)};
  for (std::string line; std::getline(lines, line);) {
    // A command without an answer leaves the previous one in place, so a script may end with a
    // "wait" and still return its last result.
    last = GetDriver().Execute(line).value_or(last);
    if (const auto error = last["error"].AsString()) {
      throw Drive::Failure(fmt::format("{}: {}\non screen: {}", line, *error, driver->Execute("screen")->Dump()));
    }
  }
  return last;
}

std::string Journey::Refused(std::string_view command) {
  const auto error = GetDriver().Execute(command).value_or(Json())["error"].AsString();
  EXPECT_TRUE(error) << "should have failed: " << command;
  return error.value_or("");
}

bool Journey::Shows(std::string_view text) {
  const Json screen = Play("screen");
  return std::ranges::any_of(screen["texts"].Items(),
                             [text](const Json& shown) { return shown["text"].AsString()->find(text) != text.npos; });
}

Json Journey::ExpectShownIsStored() {
  const Json player = Play("player");
  EXPECT_EQ(player["shown"].Dump(true), player["stored"].Dump(true));
  return player["shown"];
}

void Journey::ExpectError(std::string text) { expectedErrors.push_back({std::move(text)}); }

void Journey::AllowError(std::string text) { expectedErrors.push_back({std::move(text), false, false}); }

void Journey::ExpectNotLogged(std::string text) { unwanted.push_back(std::move(text)); }

Drive::Driver& Journey::GetDriver() {
  if (!driver) throw Drive::Failure("the game is not running: call Start first");
  return *driver;
}

void Journey::OnError(std::string_view text) {
  bool allowed = false;
  for (Expected& expected : expectedErrors) {
    // The loop doesn't stop at the first match, so one error can fulfil several expectations.
    if (text.find(expected.text) != text.npos) allowed = expected.seen = true;
  }
  if (!allowed) ADD_FAILURE() << "logged: " << text;
}

}  // namespace Pelmar::Testing
