#include "platform/json_check.h"

#include <vector>

namespace pa {
namespace {

using Json = nlohmann::json;

// Walks the text without building it, keeping the path to the current value, and stops at
// the first fault or at a level too deep.
class CheckingWalker {
 public:
  bool null() { return Value(); }
  bool boolean(bool) { return Value(); }
  bool number_integer(Json::number_integer_t) { return Value(); }
  bool number_unsigned(Json::number_unsigned_t) { return Value(); }
  bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
  bool string(Json::string_t&) { return Value(); }
  bool binary(Json::binary_t&) { return Value(); }
  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(Json::string_t& name) {
    levels_.back().key = name;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    fault_ = error.what();
    return false;
  }

  const std::optional<std::string>& Fault() const { return fault_; }
  // Where the walk stopped, e.g. "primary.test_mode" or "a[0][2]"; the first levels only.
  std::string Path() const {
    constexpr std::size_t kShown = 6;
    std::string path;
    for (std::size_t i = 0; i < levels_.size() && i < kShown; ++i) {
      const Level& level = levels_[i];
      if (level.is_object) {
        if (!path.empty()) path += '.';
        path += level.key;
      } else {
        path += "[" + std::to_string(level.index) + "]";
      }
    }
    if (levels_.size() > kShown) path += "...";
    return path;
  }

 private:
  struct Level {
    bool is_object;
    std::string key;
    std::size_t index = 0;
  };

  bool Value() {
    Advance();
    return true;
  }
  bool Open(bool is_object) {
    if (static_cast<int>(levels_.size()) >= kMaxJsonDepth) {
      fault_ = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return false;
    }
    levels_.push_back({is_object, {}, 0});
    return true;
  }
  bool Close() {
    levels_.pop_back();
    Advance();
    return true;
  }
  // An array's index counts the values seen so far.
  void Advance() {
    if (!levels_.empty() && !levels_.back().is_object) ++levels_.back().index;
  }

  std::vector<Level> levels_;
  std::optional<std::string> fault_;
};

}  // namespace

std::optional<std::string> ParseOutsideJson(std::string_view text, nlohmann::json& value) {
  CheckingWalker walker;
  Json::sax_parse(text, &walker);
  if (walker.Fault()) {
    const std::string where = walker.Path();
    return (where.empty() ? "" : "at " + where + ": ") + *walker.Fault();
  }
  // The walk found nothing wrong, so this parse cannot fail.
  value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  return std::nullopt;
}

std::string QuoteJson(const Json& value) {
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() <= kQuotedLength) return text;
  std::size_t cut = kQuotedLength - 3;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "...";
}

}  // namespace pa
