/*
 * Runs PCRE2 patterns over UTF-8 text and reports matches as byte offsets. Searching and splitting
 * share one loop, ForEachMatch, which hands each match to a callback that can stop it; replacing
 * goes to PCRE2's own substitution. Both routes get their compiled pattern from a cache private to
 * the thread, so no lock is needed.
 */
#include "framework/text/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace GameFramework {
namespace {

struct CodeDeleter {
  void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
using CodePtr = std::unique_ptr<pcre2_code, CodeDeleter>;

// The cache owns the returned code. Use the pointer before the next Compile on this thread, since
// that call may empty the cache.
pcre2_code* Compile(const std::string& pattern) {
  thread_local std::unordered_map<std::string, CodePtr> cache;
  auto it = cache.find(pattern);
  if (it != cache.end()) return it->second.get();
  int err = 0;
  PCRE2_SIZE off = 0;
  // With the invalid-UTF option, malformed bytes in the searched text do not make the match fail;
  // they are just never part of a match.
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                   PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &err, &off, nullptr);
  if (!code) {
    PCRE2_UCHAR msg[256];
    pcre2_get_error_message(err, msg, sizeof msg);
    throw std::invalid_argument("bad pattern '" + pattern + "': " + reinterpret_cast<char*>(msg));
  }
  // Clearing comes before the insert, so the new code is not freed with the old ones.
  if (cache.size() > 256) cache.clear();
  cache.emplace(pattern, CodePtr(code));
  return code;
}

// Steps over one whole character by skipping continuation bytes (10xxxxxx), so a search never
// restarts inside one. At the end of the text it returns size + 1, which ends the loop in
// ForEachMatch.
size_t NextCharEnd(const std::string& s, size_t i) {
  if (i >= s.size()) return i + 1;
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

template <class F>
void ForEachMatch(const std::string& text, const std::string& pattern, F&& f) {
  pcre2_code* code = Compile(pattern);
  std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> md(
      pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
  size_t start = 0;
  // `<=` allows an empty match at the very end: "a*" on "ab" matches "a", then empty at 1 and at
  // 2.
  while (start <= text.size()) {
    int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, 0, md.get(), nullptr);
    // No match and a matching error both end the loop quietly.
    if (rc < 0) break;
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.get());
    Regex::Match m{ov[0], ov[1]};
    if (!f(m)) return;
    // After an empty match the search must move on a character, or it would find the same spot
    // forever.
    start = m.end > m.begin ? m.end : NextCharEnd(text, m.end);
  }
}

}  // namespace

std::vector<Regex::Match> Regex::Matches(const std::string& text, const std::string& pattern) {
  std::vector<Match> out;
  ForEachMatch(text, pattern, [&](const Match& m) {
    out.push_back(m);
    return true;
  });
  return out;
}

std::optional<Regex::Match> Regex::First(const std::string& text, const std::string& pattern) {
  std::optional<Match> out;
  ForEachMatch(text, pattern, [&](const Match& m) {
    out = m;
    return false;
  });
  return out;
}

std::string Regex::Replace(const std::string& text, const std::string& pattern, const std::string& replacement) {
  pcre2_code* code = Compile(pattern);
  // A first guess at the size. If it is too small, PCRE2 puts the needed length into outLen and
  // the second attempt uses that.
  PCRE2_SIZE outLen = text.size() * 2 + replacement.size() + 64;
  std::string out(outLen, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    int rc = pcre2_substitute(code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                              PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr, nullptr,
                              reinterpret_cast<PCRE2_SPTR>(replacement.data()), replacement.size(),
                              reinterpret_cast<PCRE2_UCHAR*>(out.data()), &outLen);
    if (rc >= 0) {
      // On success outLen is the text length without the closing zero.
      out.resize(outLen);
      return out;
    }
    if (rc != PCRE2_ERROR_NOMEMORY) throw std::invalid_argument("bad replacement for pattern '" + pattern + "'");
    out.assign(outLen + 1, '\0');
    outLen = out.size();
  }
  throw std::runtime_error("replace failed");
}

std::vector<std::string> Regex::Split(const std::string& text, const std::string& pattern) {
  std::vector<std::string> out;
  size_t last = 0;
  ForEachMatch(text, pattern, [&](const Match& m) {
    // Empty matches at either end would only add empty parts: "x*" splits "abc" into "a", "b",
    // "c".
    if (m.begin == m.end && (m.begin == 0 || m.begin == text.size())) return true;
    out.push_back(text.substr(last, m.begin - last));
    last = m.end;
    return true;
  });
  // The rest after the last separator is added even when empty, so text without a match comes back
  // as one part.
  out.push_back(text.substr(last));
  return out;
}

}  // namespace GameFramework
