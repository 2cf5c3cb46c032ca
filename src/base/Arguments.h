#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pelmar {

/// Absent unless the whole text is one finite number that fits a T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The words of a command, taken from the front. `what` names the expected word in the UsageError that is thrown when
/// it is missing or malformed.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> all) : words(std::move(all)) {}
  /// Without the program's name.
  Arguments(int argc, const char* const* argv) : words(argv + (argc > 0), argv + argc) {}
  /// Splits at blanks. Double quotes hold a word together, with \", \\ and \n inside; '#' starts a comment.
  static Arguments Split(std::string_view line);

  bool Empty() const { return next == words.size(); }
  /// Takes the next word if it is `word`.
  bool Accept(std::string_view word);
  std::string Text(std::string_view what);
  template <class T = float>
  T Number(std::string_view what) {
    const std::string word = Text(what);
    const std::optional<T> number = ParseNumber<T>(word);
    if (!number) Refuse(word, what);
    return *number;
  }
  /// "KEY=VALUE".
  std::pair<std::string, std::string> Assignment();
  /// Throws if a word is left.
  void End() const;

  [[noreturn]] static void Refuse(std::string_view word, std::string_view what);

 private:
  std::vector<std::string> words;
  std::size_t next = 0;
};

}  // namespace Pelmar
