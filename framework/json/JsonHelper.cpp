/*
 * A recursive-descent reader that looks at one character at a time: token_ is the current
 * character and pos_ already points past it. Each parse method starts with its opening character
 * as the token and leaves the token or position so that the caller's next NextToken finds the
 * following separator or bracket. Truncated text is often accepted with what has been read so far,
 * while a bad number or too deep nesting throws JsonReadError.
 */
#include "framework/json/JsonHelper.h"

#include <algorithm>

#include "framework/json/DataType.h"
#include "framework/text/NumberText.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework::Tools {
namespace {

// Nesting beyond this fails the read instead of exhausting the stack.
constexpr int kMaxDepth = 512;

using GameFramework::Text::Trim;

using GameFramework::Text::Lower;

std::unique_ptr<JsonData> Leaf(JsonData::Value v) {
  auto node = std::make_unique<JsonData>();
  node->SetScalar(std::move(v));
  return node;
}

}  // namespace

// Line breaks are skipped in both modes, even inside strings; spaces only between tokens. Starting
// at the end merely clears the token, but running into the end while skipping throws.
void JsonHelper::Next(bool skipSpaces) {
  if (pos_ >= len_) {
    hasToken_ = false;
    return;
  }
  char c = (*text_)[pos_++];
  while (c == '\r' || c == '\n' || (skipSpaces && c == ' ')) {
    if (pos_ >= len_) throw JsonReadError{"skipped characters reach the end"};
    c = (*text_)[pos_++];
  }
  token_ = c;
  hasToken_ = true;
}

void JsonHelper::NextChar() { Next(false); }
void JsonHelper::NextToken() { Next(true); }

std::unique_ptr<JsonData> JsonHelper::GetJsonData(const std::string& text) {
  // Only the address is kept, so the text must outlive the call, which it does as the caller's
  // argument.
  text_ = &text;
  pos_ = 0;
  len_ = text.size();
  // A throw leaves the counter raised, so it is reset for each read.
  depth_ = 0;
  NextToken();
  if (TokenIs('{')) return ParseObject();
  if (TokenIs('[')) return ParseArray();
  // Empty text has no token and ends here too. Anything after the closing bracket of the top-level
  // value is not read.
  return nullptr;
}

std::unique_ptr<JsonData> JsonHelper::ParseObject() {
  if (++depth_ > kMaxDepth) throw JsonReadError{"nesting too deep"};
  auto node = std::make_unique<JsonData>();
  node->SetType(DataType::OBJECT);
  // The first round still has the opening brace as its token; ReadKey drops it.
  while (!TokenIs('}')) {
    // Text that stops early ends the object quietly: {"a":1 without its brace still gives a = 1.
    if (pos_ >= len_ || !hasToken_) break;
    if (!TokenIs(',')) {
      std::string name = Trim(ReadKey());
      if (name.empty()) break;
      node->SetValue(JsonData::Key(name), ParseValue());
    }
    // Needed after a nested object as well: the token is then the child's closing brace, which
    // would otherwise end this object too.
    NextToken();
  }
  --depth_;
  return node;
}

std::string JsonHelper::ReadKey() {
  std::string name;
  while (hasToken_) {
    char c = token_;
    if (c == ':' || c == '}') break;
    if (c != '"' && c != '{') name.push_back(c);
    NextChar();
  }
  return name;
}

std::unique_ptr<JsonData> JsonHelper::ParseValue() {
  NextToken();
  if (TokenIs('{')) return ParseObject();
  if (TokenIs('[')) return ParseArray();
  return ParseScalar();
}

std::unique_ptr<JsonData> JsonHelper::ParseArray() {
  if (++depth_ > kMaxDepth) throw JsonReadError{"nesting too deep"};
  std::vector<std::unique_ptr<JsonData>> items;
  while (true) {
    NextToken();
    if (!hasToken_ || token_ == ']') break;
    if (token_ == '{') {
      items.push_back(ParseObject());
    } else if (token_ == '[') {
      items.push_back(ParseArray());
    } else if (token_ != ',') {
      size_t after = pos_;
      // Null elements are not stored, so [1,null,2] becomes a two-element array.
      if (auto v = ParseScalar()) items.push_back(std::move(v));
      // A stray closing brace steps back before itself; skip it so the walk
      // always moves on.
      if (pos_ < after) pos_ = after;
    }
  }
  auto node = std::make_unique<JsonData>();
  node->SetValue(std::move(items));
  --depth_;
  return node;
}

std::string JsonHelper::ReadString() {
  std::string s;
  while (true) {
    NextChar();
    if (!hasToken_ || token_ == '"') break;
    s.push_back(token_);
  }
  return s;
}

// Reads the rest of an unquoted value. A comma or quote is consumed, but a closing bracket is
// given back so that the enclosing object or array can see it.
std::string JsonHelper::ReadWord() {
  std::string s;
  while (true) {
    NextChar();
    if (!hasToken_) break;
    char c = token_;
    if (c == '"' || c == ',') break;
    if (c == '}' || c == ']') {
      StepBack();
      break;
    }
    s.push_back(c);
  }
  return s;
}

std::unique_ptr<JsonData> JsonHelper::ParseScalar() {
  if (!hasToken_) {
    // The end of the text in place of a value: an empty word.
    std::string s = ReadWord();
    if (Lower(s) == "null") return nullptr;
    auto d = NumberText::ParseDouble(Trim(s));
    if (!d) throw JsonReadError{"not a number"};
    return Leaf(*d);
  }
  char c = token_;
  if (c == '"') return Leaf(ReadString());
  if (c == 't' || c == 'T' || c == 'f' || c == 'F') {
    // The first letter alone makes it a bool, and anything but "true" is false, so "tru" reads as
    // false.
    std::string w = std::string(1, c) + ReadWord();
    return Leaf(Lower(w) == "true");
  }
  if (c == 'n' || c == 'N') {
    // The word is read only to move past it; its spelling isn't checked.
    ReadWord();
    return nullptr;
  }
  std::string s = std::string(1, c) + ReadWord();
  if (Lower(s) == "null") return nullptr;
  // The value is missing, as in {"a":}. Stepping back lets the object read its brace again, and
  // "a" is stored with a null node.
  if (s == "}" || s == "]") {
    StepBack();
    return nullptr;
  }
  auto d = NumberText::ParseDouble(Trim(s));
  if (!d) throw JsonReadError{"not a number"};
  return Leaf(*d);
}

}  // namespace GameFramework::Tools
