/*
 * Parses a model source into a tree of statements. Next cuts the text into tokens at a single
 * cursor, Block collects statements up to its closing token, and Rest fills one statement and
 * calls Block again for a body. An included file gets a Parser of its own, and its statements are
 * spliced into the block that asked for it.
 */
#include "bake/models/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "bake/core/Step.h"
#include "base/Files.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;
namespace {

class Parser {
 public:
  Parser(const fs::path& source, std::set<fs::path>& seen) : file(source), text(Files::Read(source)), included(seen) {}

  std::vector<Statement> Block(bool nested) {
    std::vector<Statement> block;
    for (std::string token = Next(); token != (nested ? "}" : ""); token = Next()) {
      if (token == ";") continue;
      if (token.empty() || token == "{" || token == "}") throw Error(Place() + ": the braces don't pair up");
      Statement statement = Rest(token);
      if (statement.word == "include") {
        Include(statement, block);
      } else {
        block.push_back(std::move(statement));
      }
    }
    return block;
  }

 private:
  Statement Rest(const std::string& word) {
    Statement statement{.word = word, .place = Place()};
    while (true) {
      const std::size_t before = at;
      const std::string token = Next();
      // A closing brace is put back, because it ends both this statement and the Block around it,
      // which has to see it too.
      if (token == "}") at = before;
      if (token == "{") statement.body = Block(true);
      if (token.empty() || token == ";" || token == "{" || token == "}") return statement;
      // The first = splits the token, so "a=b=c" is the setting a with the value "b=c".
      if (const std::size_t equals = token.find('='); equals != std::string::npos) {
        statement.settings.emplace_back(token.substr(0, equals), token.substr(equals + 1));
      } else {
        statement.arguments.push_back(token);
      }
    }
  }

  void Include(const Statement& statement, std::vector<Statement>& block) {
    for (const std::string& name : statement.arguments) {
      const fs::path other = (file.parent_path() / (name + ".parts")).lexically_normal();
      if (!fs::exists(other)) throw Error(fmt::format("{}: there is no {}.parts", statement.place, name));
      // Marked before it is parsed, so files that include each other don't recurse without end.
      // The normalized path makes "x/../b" and "b" one entry.
      if (!included.insert(other).second) continue;
      for (Statement& part : Parser(other, included).Block(false)) block.push_back(std::move(part));
    }
  }

  /// The end of a line comes as ";", the end of the file as "".
  std::string Next() {
    SkipBlanks();
    if (at >= text.size()) return "";
    if (IsOneOf("\n;{}")) return text[at++] == '\n' ? ";" : std::string(1, text[at - 1]);
    std::string token;
    // Quotes are dropped and may open inside a token: key="a b" is one token, with the blank kept.
    for (bool quoted = false; at < text.size() && (quoted || !IsOneOf(" \t\r\n;{}")); ++at) {
      if (text[at] == '"') {
        quoted = !quoted;
      } else {
        token += text[at];
      }
    }
    return token;
  }

  void SkipBlanks() {
    while (at < text.size()) {
      if (text.compare(at, 2, "//") == 0) {
        // Stops on the line break, which still has to end the statement.
        at = text.find('\n', at);
      } else if (text.compare(at, 2, "\\\n") == 0) {
        at += 2;
      } else if (IsOneOf(" \t\r")) {
        ++at;
      } else {
        return;
      }
    }
  }

  bool IsOneOf(std::string_view letters) const { return letters.find(text[at]) != std::string_view::npos; }

  std::string Place() const {
    const std::string_view read = std::string_view(text).substr(0, at);
    return fmt::format("{}:{}", file.filename().string(), std::ranges::count(read, '\n') + 1);
  }

  fs::path file;
  std::string text;
  std::set<fs::path>& included;
  std::size_t at = 0;
};

}  // namespace

const std::string* Statement::Find(std::string_view key) const {
  // The first of two equal keys wins. Settings::RefuseUnread compares the returned address, so it
  // has to point into the statement and not at a copy.
  for (const auto& [name, value] : settings) {
    if (name == key) return &value;
  }
  return nullptr;
}

Script ReadScript(const fs::path& file) {
  Script script;
  script.statements = Parser(file, script.included).Block(false);
  return script;
}

}  // namespace Pelmar::Bake
