// The only file that includes the JSON library, which is slow to compile.
#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace Pelmar {
namespace {

// Json holds its children by value, so destroying a deep one recurses; this bounds that depth. 64
// containers may be open at once, and a 65th is refused.
constexpr std::size_t kMaxDepth = 64;

// Takes the library's events in text order and builds Json from them directly, without a tree of
// the library's own in between.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json result;

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(number_integer_t number) override { return Add(number); }
  bool number_unsigned(number_unsigned_t number) override {
    // The library reports whole numbers without a minus sign as unsigned. 9223372036854775807
    // still fits and stays whole; one more becomes a double.
    return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
  }
  bool number_float(number_float_t number, const string_t&) override { return Add(number); }
  bool string(string_t& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    // The null holds the place until the value arrives through Add, which fills the last member. A
    // repeated key adds a second member.
    open.back().members.emplace_back(std::move(name), Json());
    return true;
  }
  // The library's own message quotes the input, which may hold a secret.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    throw JsonError("malformed JSON at byte " + std::to_string(position));
  }

 private:
  struct Container {
    bool isObject;
    Json::Array items;
    Json::Object members;
  };

  bool Open(bool isObject) {
    if (open.size() == kMaxDepth) throw JsonError("JSON nested too deeply");
    open.push_back({isObject, {}, {}});
    return true;
  }

  bool Close() {
    Container done = std::move(open.back());
    // The container leaves the stack first, so that Add puts it into its parent, or into `result`
    // when it was the outermost.
    open.pop_back();
    return done.isObject ? Add(std::move(done.members)) : Add(std::move(done.items));
  }

  bool Add(Json item) {
    if (open.empty()) {
      result = std::move(item);
    } else if (open.back().isObject) {
      open.back().members.back().second = std::move(item);
    } else {
      open.back().items.push_back(std::move(item));
    }
    return true;
  }

  std::vector<Container> open;
};

}  // namespace

Json Json::Parse(std::string_view text, bool allowComments) {
  Builder builder;
  // The `true` demands that nothing follows the value. The returned flag isn't needed, since a
  // syntax error throws from parse_error.
  nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, allowComments);
  return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace Pelmar
