/*
 * Splits a command line into words and hands them out from the front, throwing UsageError for a
 * word that is missing, malformed or left over. Split builds the list, and the reading methods
 * share the index `next`, which only moves forward.
 */
#include "base/Arguments.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pelmar {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

/// Takes the quoted word that `line` starts with.
std::string TakeQuoted(std::string_view& line) {
  std::string word;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return word;
    }
    // An escaped character is taken as it stands, except that \n becomes a line break; an escaped
    // quote therefore does not end the word.
    const bool escaped = line[i] == '\\' && i + 1 < line.size();
    if (escaped) ++i;
    word += escaped && line[i] == 'n' ? '\n' : line[i];
  }
  throw UsageError("a closing quote is missing");
}

}  // namespace

Arguments Arguments::Split(std::string_view line) {
  std::vector<std::string> words;
  while (true) {
    // With only blanks left the search gives npos, which min turns into the whole length.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    // A '#' inside a word is kept: a#b is one word.
    if (line.empty() || line.front() == '#') return Arguments(std::move(words));
    if (line.front() == '"') {
      words.push_back(TakeQuoted(line));
    } else {
      words.emplace_back(line.substr(0, line.find_first_of(kBlanks)));
      line.remove_prefix(words.back().size());
    }
  }
}

bool Arguments::Accept(std::string_view word) {
  if (Empty() || words[next] != word) return false;
  ++next;
  return true;
}

std::string Arguments::Text(std::string_view what) {
  if (Empty()) throw UsageError(fmt::format("expected {}", what));
  return words[next++];
}

std::pair<std::string, std::string> Arguments::Assignment() {
  const std::string word = Text("KEY=VALUE");
  const std::size_t sign = word.find('=');
  // The first '=' splits, so a=b=c gives "a" and "b=c". The value may be empty, the key may not.
  if (sign == 0 || sign == word.npos) Refuse(word, "KEY=VALUE");
  return {word.substr(0, sign), word.substr(sign + 1)};
}

void Arguments::End() const {
  if (!Empty()) throw UsageError(fmt::format("unexpected '{}'", words[next]));
}

void Arguments::Refuse(std::string_view word, std::string_view what) {
  throw UsageError(fmt::format("expected {}, not '{}'", what, word));
}

}  // namespace Pelmar
