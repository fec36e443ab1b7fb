#pragma once
// Faults the server plays on chosen routes, read from a JSON settings file
// that is read again whenever it changes (write it to a temporary name and
// rename it over, so a half-written file is never read):
//
//   {"faults": [{"path": "/SPuzzleImgs/*", "method": "GET", "kind": "status",
//                "status": 404, "times": 2}]}
//
// "path" is matched whole, "*" standing for any run of characters; "method"
// is optional; "times" (optional) counts how often the fault plays before it
// stops. The first matching fault plays. Kinds and their fields: "delay" (ms),
// "hang" (ms, default: until the server stops), "drop", "status" (status),
// "truncate" (fraction of the body sent before the connection is cut,
// default 0.5), "oversize" (bytes added, default 1024), "size" (bytes cut off,
// default 1), "md5" (one byte changed), "body" (text sent instead),
// "trickle" (rate in bytes per second).

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane_server {

struct Fault {
  std::string path;
  std::string method;
  std::string kind;
  int ms = -1;
  int status = 500;
  double fraction = 0.5;
  long long bytes = -1;
  long long rate = 0;
  std::string body;
  // delay and hang: held no longer than until this file exists (a test's
  // sign that the game reached the moment the reply is meant to meet).
  std::string until;
  int times = -1;  // -1: for ever
};

class ServerFaults {
 public:
  // Reads the rules of a settings text; a fault it cannot read is an error.
  static std::vector<Fault> Parse(std::string_view text, std::string* error);
  static bool Matches(std::string_view pattern, std::string_view path);

  explicit ServerFaults(std::string file = {});
  // The fault that plays for this request, if any (counting its times).
  std::optional<Fault> Take(const std::string& method, const std::string& path);
  void Set(std::vector<Fault> faults);

 private:
  void ReloadIfChanged();

  std::string file_;
  std::mutex mutex_;
  std::vector<Fault> faults_;
  // What the file was when last read: a rename over it makes a new inode.
  std::uint64_t inode_ = 0;
  std::int64_t stampNs_ = 0;
  std::int64_t size_ = 0;
  bool seen_ = false;
};

}  // namespace tolvane_server
