/*
 * Decides which fault, if any, a request meets. Take is the entry point: under the lock it rereads
 * the settings file if its inode, time or size has moved, then walks the rules in order and
 * returns a copy of the first that fits. Parse is all or nothing: one bad entry gives an empty
 * list and an error text. ReloadIfChanged takes no lock itself, so it must run with mutex_ held.
 */
#include "tools/server/ServerFaults.h"

#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace tolvane_server {

namespace {
const std::set<std::string> kKinds = {"delay",    "hang", "drop", "status", "truncate",
                                      "oversize", "size", "md5",  "body",   "trickle"};
}

bool ServerFaults::Matches(std::string_view pattern, std::string_view path) {
  // Greedy glob with one back-track point: enough for '*' only.
  std::size_t p = 0, s = 0, star = std::string_view::npos, mark = 0;
  while (s < path.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = s;
    } else if (p < pattern.size() && pattern[p] == path[s]) {
      ++p;
      ++s;
    } else if (star != std::string_view::npos) {
      // Mismatch after a star: let the star swallow one more character and retry. "*ab" on "aab"
      // matches the first 'a', fails on 'b', then restarts at s = 1 and succeeds.
      p = star + 1;
      s = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<Fault> ServerFaults::Parse(std::string_view text, std::string* error) {
  std::vector<Fault> out;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::vector<Fault>{};
  };
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  auto list = doc.find("faults");
  if (list == doc.end()) return out;
  if (!list->is_array()) return fail("\"faults\" is not an array");
  for (const auto& f : *list) {
    if (!f.is_object()) return fail("a fault is not an object");
    Fault x;
    try {
      x.path = f.value("path", std::string());
      x.method = f.value("method", std::string());
      x.kind = f.value("kind", std::string());
      x.ms = f.value("ms", -1);
      x.status = f.value("status", 500);
      x.fraction = f.value("fraction", 0.5);
      x.bytes = f.value("bytes", -1LL);
      x.rate = f.value("rate", 0LL);
      x.body = f.value("body", std::string());
      x.until = f.value("until", std::string());
      x.times = f.value("times", -1);
    } catch (const nlohmann::json::exception&) {
      return fail("a fault has a field of the wrong type");
    }
    if (x.path.empty()) return fail("a fault without \"path\"");
    if (!kKinds.count(x.kind)) return fail("unknown fault kind \"" + x.kind + "\"");
    if (x.status < 100 || x.status > 599) return fail("status out of range");
    if (x.fraction < 0 || x.fraction > 1) return fail("fraction out of range");
    if (x.kind == "trickle" && x.rate <= 0) return fail("trickle without a positive rate");
    out.push_back(std::move(x));
  }
  if (error) error->clear();
  return out;
}

ServerFaults::ServerFaults(std::string file) : file_(std::move(file)) {}

// Without a settings file these rules stay until the next Set; with one, the next reload replaces
// them.
void ServerFaults::Set(std::vector<Fault> faults) {
  std::lock_guard lock(mutex_);
  faults_ = std::move(faults);
}

void ServerFaults::ReloadIfChanged() {
  if (file_.empty()) return;
  struct stat st {};
  if (::stat(file_.c_str(), &st) != 0) {
    // No file: no faults.
    if (seen_) faults_.clear();
    // Forgetting the stamp makes a file that comes back be read again, even if inode, time and
    // size are the same.
    seen_ = false;
    return;
  }
  const std::int64_t stampNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  if (seen_ && st.st_ino == inode_ && stampNs == stampNs_ && st.st_size == size_) return;
  // The stamp is stored before the read, so a change made after the stat shows up as a new stamp
  // on the next request. It also means a broken file is reported once, not on every request.
  seen_ = true;
  inode_ = st.st_ino;
  stampNs_ = stampNs;
  size_ = st.st_size;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto faults = Parse(text.str(), &error);
  if (!error.empty()) {
    std::cerr << "tolvane_server: faults file " << file_ << ": " << error << "; no faults in force" << std::endl;
    faults.clear();
  }
  faults_ = std::move(faults);
}

std::optional<Fault> ServerFaults::Take(const std::string& method, const std::string& path) {
  std::lock_guard lock(mutex_);
  ReloadIfChanged();
  for (auto& f : faults_) {
    // With "times": 2 the count goes 2, 1, 0; a spent rule is then passed over, so a later rule
    // for the same path can play. A negative count is not decremented and never runs out.
    if (f.times == 0) continue;
    if (!f.method.empty() && f.method != method) continue;
    if (!Matches(f.path, path)) continue;
    if (f.times > 0) --f.times;
    return f;
  }
  return std::nullopt;
}

}  // namespace tolvane_server
