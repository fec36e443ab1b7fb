/*
 * Offers stateless string helpers: pattern searches that turn empty input into nullopt before
 * calling Regex, plus plain character scans for file names, versions, placeholders and UTF-16
 * values. The strict integer parser at the top also serves the version comparison, so a malformed
 * version part surfaces there as an exception.
 */
#include "framework/text/StringTools.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "framework/text/Regex.h"
#include "framework/text/TextCodec.h"

namespace GameFramework::Tools {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

template <class T>
T ParseInteger(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  if (b == e) throw std::invalid_argument("not an integer: '" + text + "'");
  bool neg = false;
  if (text[b] == '+' || text[b] == '-') {
    neg = text[b] == '-';
    ++b;
  }
  if (b == e) throw std::invalid_argument("not an integer: '" + text + "'");
  using U = std::make_unsigned_t<T>;
  // The negative side reaches one further: 2147483648 for int32_t, against 2147483647.
  U limit = neg ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
  U v = 0;
  for (size_t i = b; i < e; ++i) {
    if (text[i] < '0' || text[i] > '9') throw std::invalid_argument("not an integer: '" + text + "'");
    U d = U(text[i] - '0');
    // Tests before multiplying so `v` cannot wrap. At the last digit of "2147483648", v is
    // 214748364 and (2147483647 - 8) / 10 is 214748363, so it throws; with a minus the bound is
    // 214748364 and it passes.
    if (v > (limit - d) / 10) throw std::out_of_range("integer out of range: '" + text + "'");
    v = v * 10 + d;
  }
  // Negating in the unsigned type lets the minimum value through, whose magnitude does not fit T.
  return neg ? T(U(0) - v) : T(v);
}

}  // namespace

int32_t ParseInt32(const std::string& text) { return ParseInteger<int32_t>(text); }
int64_t ParseInt64(const std::string& text) { return ParseInteger<int64_t>(text); }

StringTools& StringTools::Instance() {
  static StringTools instance;
  return instance;
}

// Looks at the first match only, and an empty one counts as none: "[0-9]*" on "a1" matches empty
// at 0 and gives nullopt. GetAllMatchs keeps empty matches and returns "", "1", "".
StringTools::OptText StringTools::GetFirstMatch(const std::string& text, const std::string& pattern) {
  if (text.empty() || pattern.empty()) return std::nullopt;
  auto m = Regex::First(text, pattern);
  if (!m || m->end == m->begin) return std::nullopt;
  return text.substr(m->begin, m->end - m->begin);
}

std::optional<std::vector<std::string>> StringTools::GetAllMatchs(const std::string& text, const std::string& pattern) {
  if (text.empty() || pattern.empty()) return std::nullopt;
  auto ms = Regex::Matches(text, pattern);
  if (ms.empty()) return std::nullopt;
  std::vector<std::string> out;
  for (auto& m : ms) out.push_back(text.substr(m.begin, m.end - m.begin));
  return out;
}

// An empty replacement also gives nullopt, so this cannot be used to delete matches. Text without
// a match comes back unchanged.
StringTools::OptText StringTools::Replace(const std::string& text, const std::string& pattern,
                                          const std::string& replacement) {
  if (text.empty() || pattern.empty() || replacement.empty()) return std::nullopt;
  return Regex::Replace(text, pattern, replacement);
}

std::optional<std::vector<std::string>> StringTools::Split(const std::string& text, const std::string& pattern) {
  if (text.empty() || pattern.empty()) return std::nullopt;
  return Regex::Split(text, pattern);
}

std::optional<std::vector<std::string>> StringTools::SplitStr(const std::string& text, char separator) {
  if (text.empty()) return std::nullopt;
  std::vector<std::string> out;
  size_t last = 0;
  // Running to i == size closes the last part, so "1.2." gives "1", "2" and "".
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      out.push_back(text.substr(last, i - last));
      last = i + 1;
    }
  }
  return out;
}

// Text after the last dot: "a.tar.gz" gives "gz"; no dot, or nothing behind it, gives nullopt.
StringTools::OptText StringTools::GetExName(const std::string& text) {
  size_t dot = text.rfind('.');
  if (dot == std::string::npos || dot + 1 == text.size()) return std::nullopt;
  return text.substr(dot + 1);
}

std::string StringTools::RemoveExName(const std::string& text) {
  size_t dot = text.rfind('.');
  // ".+(?=\.)" needs at least one character before the dot.
  if (dot == std::string::npos || dot == 0) return text;
  return text.substr(0, dot);
}

std::string StringTools::ChangePathFormat(const std::string& path) {
  std::string out = path;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::string StringTools::RemoveReturn(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r' && c != '\n') out.push_back(c);
  return out;
}

// Digits are required before the point but not after it: "-12" and "3." pass, ".5" and "+1" do
// not.
bool StringTools::IsNumber(const std::string& text) { return Regex::IsMatch(text, "^\\-?[0-9]+(\\.[0-9]*)?$"); }

// Compares part by part as numbers, so 1.10 is newer than 1.9. Missing parts count as 0, which
// makes 1.2 and 1.2.0 equal and needs no update.
bool StringTools::isNeedUpdata(const std::string& newVersion, const std::string& currentVersion) {
  // Besides answering for an absent version, this keeps the dereference of SplitStr below from
  // meeting nullopt.
  if (currentVersion.empty()) return true;
  auto a = *SplitStr(currentVersion, '.');
  // An empty new version becomes one empty part, on which ParseInt32 throws.
  std::vector<std::string> b = newVersion.empty() ? std::vector<std::string>{""} : *SplitStr(newVersion, '.');
  size_t n = std::max(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int32_t cur = i < a.size() ? ParseInt32(a[i]) : 0;
    int32_t nw = i < b.size() ? ParseInt32(b[i]) : 0;
    if (cur < nw) return true;
    if (cur > nw) return false;
  }
  return false;
}

std::string StringTools::Format(const std::string& text, const std::vector<std::string>& args) {
  // Counts occurrences, not distinct numbers, and only indexes below that count are filled: "{1}
  // {1}" fills {1}, while a lone "{5}" stays as it is.
  size_t count = Regex::Matches(text, "\\{[0-9]+\\}").size();
  if (count == 0) return text;
  std::string out = text;
  for (size_t i = 0; i < count; ++i) {
    // A placeholder without an argument stays in the text.
    if (i >= args.size()) continue;
    std::string ph = "{" + std::to_string(i) + "}";
    std::string next;
    size_t pos = 0, hit;
    while ((hit = out.find(ph, pos)) != std::string::npos) {
      next.append(out, pos, hit - pos);
      next.append(args[i]);
      // The search resumes behind the placeholder in the old text, so an argument containing its
      // own placeholder is not expanded again.
      pos = hit + ph.size();
    }
    next.append(out, pos, std::string::npos);
    out.swap(next);
  }
  return out;
}

// Cuts before occurrence `n` of `c`, counted from 0: "a/b/c" with '/' and 1 gives "a/b". With
// fewer occurrences it cuts at the last one, and with none the text stays whole.
std::string StringTools::SubstringIndexOf(const std::string& text, char c, int n) {
  if (n < 0) return text;
  size_t lastHit = std::string::npos;
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != c) continue;
    if (seen == n) return text.substr(0, i);
    lastHit = i;
    ++seen;
  }
  return lastHit == std::string::npos ? text : text.substr(0, lastHit);
}

// Reads the UTF-16 units as one little-endian number: "AB" gives 65 + 66 * 65536 = 4325441. After
// two units the weight wraps to 0, so later characters add nothing.
int StringTools::String2Unicode(const std::string& text) {
  std::u16string u = TextCodec::ToUtf16(text);
  uint32_t v = 0, weight = 1;
  for (char16_t c : u) {
    v += (c & 0xFFu) * weight;
    weight *= 256u;
    v += (static_cast<uint32_t>(c) >> 8) * weight;
    weight *= 256u;
  }
  return static_cast<int>(v);
}

// One value per UTF-16 unit, so a character above U+FFFF yields two.
std::vector<int> StringTools::String2Unicodes(const std::string& text) {
  std::vector<int> out;
  for (char16_t c : TextCodec::ToUtf16(text)) out.push_back(static_cast<int>(c));
  return out;
}

}  // namespace GameFramework::Tools
