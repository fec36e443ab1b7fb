/*
 * Serves the game's JSON routes, a log collector, a chat echo and static files from one HTTP
 * server. The constructor registers the routes, then Bind must succeed before Run blocks in the
 * accept loop, and Stop ends it from another thread. A game request takes its fault, passes the
 * token check, runs a handler against the store and leaves through deliver, which applies faults
 * that damage the body. File requests share the same fault steps but look the path up in the
 * content and pictures folders. Handlers run on many worker threads at once and share the store,
 * the fault settings and the stopping flag.
 */
#include "tools/server/GameServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace tolvane_server {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Reply codes of the game server besides 0 (success).
constexpr int kBadRequest = 1001;
constexpr int kNotFound = 1002;
// The three token codes let the client tell a missing token, an unknown one and one pushed out by
// a later login apart.
constexpr int kTokenNo = 1004;
constexpr int kTokenInvalid = 1006;
constexpr int kTokenReplaced = 1019;
constexpr int kServerError = 1500;
// Seven days, in milliseconds, before an unregistered account goes.
constexpr std::int64_t kUnregisterDelayMs = 7LL * 24 * 3600 * 1000;

// Wall-clock time since the Unix epoch, as clients receive it; Nap uses the steady clock instead,
// so a clock change does not stretch a wait.
std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// What deliver sends. The caller must set size itself, for text as well as for a file, because
// deliver takes the announced length from it.
struct Body {
  std::string text;  // the body, unless file is set
  std::string file;
  std::uint64_t size = 0;
  std::string type = "application/json";
};

// The comparison is case-sensitive: "a.png" is image/png, while "a.PNG" falls through to
// application/octet-stream.
std::string TypeOf(const fs::path& p) {
  const std::string ext = p.extension().string();
  if (ext == ".png") return "image/png";
  if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
  if (ext == ".txt") return "text/plain";
  if (ext == ".json") return "application/json";
  return "application/octet-stream";
}

// The reply shape shared by the game routes; a failure is told by code, and data is then an empty
// object rather than absent.
json Envelope(int code, const std::string& msg, json data = json::object()) {
  return json{{"code", code}, {"msg", msg}, {"data", std::move(data)}};
}

// A missing or non-array "keys" gives an empty list, which the store reads as no records, not as
// all of them. Entries that are not strings are skipped.
std::vector<std::string> Keys(const json& body) {
  std::vector<std::string> keys;
  auto it = body.find("keys");
  if (it == body.end() || !it->is_array()) return keys;
  for (const auto& k : *it)
    if (k.is_string()) keys.push_back(k.get<std::string>());
  return keys;
}

// Turns each member into the text to store. A string is kept as it is and anything else is
// serialised: {"a":"x","b":{"n":1}} gives a → x and b → {"n":1}.
std::map<std::string, std::string> Datas(const json& body) {
  std::map<std::string, std::string> out;
  auto it = body.find("Datas");
  if (it == body.end() || !it->is_object()) return out;
  for (auto d = it->begin(); d != it->end(); ++d) out[d.key()] = d->is_string() ? d->get<std::string>() : d->dump();
  return out;
}

// An absent field and one of another type both read as the empty string, so callers need a single
// test for "not given".
std::string Text(const json& body, const char* name) {
  auto it = body.find(name);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Accepts 42 as well as "42", since ids may arrive as text. Absent fields, fractions and text that
// does not start with a number give 0, which callers treat as "not given".
std::int64_t Number(const json& body, const char* name) {
  auto it = body.find(name);
  if (it == body.end()) return 0;
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_string()) {
    try {
      return std::stoll(it->get<std::string>());
    } catch (...) {
    }
  }
  return 0;
}

// A request path names a file inside the content folder, or nothing.
std::optional<fs::path> ContentFile(const fs::path& root, const std::string& path) {
  // Only absolute paths pass. A NUL would end the name early in system calls, and a backslash
  // separates folders on some platforms, so neither may reach the segment check below.
  if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos)
    return std::nullopt;
  fs::path rel;
  std::size_t i = 1;
  // Rebuilds the path segment by segment: "/a//./b" becomes a/b, and any ".." rejects the whole
  // request.
  while (i <= path.size()) {
    std::size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    const std::string seg = path.substr(i, j - i);
    if (seg == "..") return std::nullopt;
    if (!seg.empty() && seg != ".") rel /= seg;
    i = j + 1;
  }
  // "/" leaves nothing to open and must not resolve to the root folder itself.
  if (rel.empty()) return std::nullopt;
  std::error_code ec;
  // Resolves symbolic links, so root has to be canonical already or the comparison below would
  // reject every file; Routes prepares both folders that way.
  const fs::path full = fs::weakly_canonical(root / rel, ec);
  if (ec) return std::nullopt;
  // A link that leads out of the folder is not served.
  auto r = root.begin(), f = full.begin();
  // Compares whole path components rather than characters, so a root /srv/content does not match
  // /srv/content2.
  for (; r != root.end(); ++r, ++f)
    if (f == full.end() || *r != *f) return std::nullopt;
  // Folders and special files are refused; only regular files have contents to send.
  if (!fs::is_regular_file(full, ec)) return std::nullopt;
  return full;
}

// "/a/b/SPuzzleImgs/1.png" → "/SPuzzleImgs/1.png"; ContentFile checks the parts.
std::string LastTwoParts(const std::string& path) {
  // A path with fewer than two parts comes back unchanged, for example "/1.png", whose last slash
  // is at index 0.
  const auto last = path.rfind('/');
  if (last == std::string::npos || last == 0) return path;
  const auto before = path.rfind('/', last - 1);
  return before == std::string::npos ? path : path.substr(before);
}

}  // namespace

// options_ takes over the argument first and the members after it read from options_, not from the
// moved-from parameter. Opening the store can throw, in which case no server comes into being.
GameServer::GameServer(ServerOptions options)
    : options_(std::move(options)),
      http_(std::make_unique<httplib::Server>()),
      store_(options_.database),
      faults_(options_.faults) {
  // Hung routes hold a worker each; keep enough for twenty downloads beside them.
  http_->new_task_queue = [] { return new httplib::ThreadPool(64); };
  // Caps the request body, which is held in memory and parsed as a whole.
  http_->set_payload_max_length(options_.maxBodyBytes);
  http_->set_keep_alive_max_count(100);
  // A reply's head and body go out in two writes: without this, the body of each
  // further reply on a kept-alive connection waits for the client's delayed ACK.
  http_->set_tcp_nodelay(true);
  Routes();
}

GameServer::~GameServer() { Stop(); }

namespace {

// Twenty downloads and a patch's files connect at once: with the library's
// queue of 5 a busy server drops their openings, and each dropped one waits a
// whole second before it tries again. Listening again on the bound socket
// only widens its queue.
void WidenListenQueue(int port) {
  // Finds the server's socket by trying descriptor numbers: unused ones and those that are not
  // listening sockets fail the first test and are skipped.
  for (int fd = 0; fd < 1024; ++fd) {
    int listening = 0;
    socklen_t size = sizeof listening;
    if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
    // Large enough for an IPv4 or an IPv6 address; ss_family then tells which of the two was
    // filled in.
    sockaddr_storage addr{};
    socklen_t length = sizeof addr;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) continue;
    int bound = -1;
    // The port is stored in network byte order and must be converted before it can equal the port
    // asked for.
    if (addr.ss_family == AF_INET) bound = ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
    if (addr.ss_family == AF_INET6) bound = ntohs(reinterpret_cast<sockaddr_in6*>(&addr)->sin6_port);
    if (bound == port) ::listen(fd, 256);
  }
}

}  // namespace

// With port 0 the system picks a free port, and the return value is how the caller learns it. Must
// succeed before Run.
int GameServer::Bind() {
  const int port = options_.port == 0 ? http_->bind_to_any_port(options_.host.c_str())
                   : http_->bind_to_port(options_.host.c_str(), options_.port) ? options_.port
                                                                                : -1;
  if (port > 0) WidenListenQueue(port);
  return port;
}

// Blocks the calling thread until Stop is called.
void GameServer::Run() { http_->listen_after_bind(); }

void GameServer::Stop() {
  // Set before the server is told to stop, so that workers inside Nap or a body provider give up.
  // A hang without a time limit would otherwise keep its worker busy.
  stopping_ = true;
  http_->stop();
}

void GameServer::Nap(int ms, const std::string& until) const {
  // For a negative ms this moment already lies in the past, but the loop then ignores it.
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  std::error_code ec;
  // Sleeps in steps of 5 ms so that a stop or the appearance of the until file is noticed quickly.
  // With ms 0 it returns at once without looking for the file.
  while (!stopping_ && (ms < 0 || std::chrono::steady_clock::now() < end)) {
    if (!until.empty() && std::filesystem::exists(until, ec)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Builds the shared helpers first and then registers the routes. The handlers outlive this call,
// so they capture helpers by value and reach the members through this.
void GameServer::Routes() {
  // Sends a body with the fault that plays on it (if any) applied.
  auto deliver = [this](httplib::Response& res, Body body, const std::optional<Fault>& f) {
    // length is what the header announces and cutAt is how much is really sent; the faults below
    // work by moving the two apart or together.
    std::uint64_t length = body.size;
    std::uint64_t cutAt = length;  // the connection closes after this many bytes
    std::uint64_t extra = 0;
    bool flip = false;
    long long rate = 0;
    if (f) {
      // Replaces the whole reply. Clearing file matters, because a set file would be read instead
      // of the new text.
      if (f->kind == "body") {
        body.text = f->body;
        body.file.clear();
        length = cutAt = body.size = body.text.size();
      } else if (f->kind == "drop") {
        // The full length is still announced but no byte of the body follows.
        cutAt = 0;
      } else if (f->kind == "truncate") {
        // Announces everything and sends a part: 1000 bytes with fraction 0.25 stop after 250.
        cutAt = static_cast<std::uint64_t>(static_cast<double>(length) * f->fraction);
      } else if (f->kind == "oversize") {
        // Announces and sends more than the body holds, with 1024 extra bytes when none are given:
        // a 1000-byte body goes out as 2024 bytes.
        extra = static_cast<std::uint64_t>(f->bytes < 0 ? 1024 : f->bytes);
        length += extra;
        cutAt = length;
      } else if (f->kind == "size") {
        // A complete reply that is merely shorter, by one byte unless bytes says otherwise: 1000
        // becomes 999. A cut as large as the body gives 0 instead of wrapping round.
        const auto cut = static_cast<std::uint64_t>(f->bytes < 0 ? 1 : f->bytes);
        length = cutAt = body.size > cut ? body.size - cut : 0;
      } else if (f->kind == "md5") {
        // Changes the contents but not the size, so only a digest check can notice.
        flip = true;
      } else if (f->kind == "trickle") {
        rate = f->rate;
      }
    }
    // Only a reply announced as empty ends here. A truncate to 0 of a 1000-byte body still has
    // length 1000 and goes on to the provider, which breaks it off.
    if (length == 0 && cutAt == 0 && !(f && f->kind == "drop")) {
      res.set_content("", body.type);
      return;
    }
    std::shared_ptr<std::ifstream> in;
    // Held by shared pointer because the provider is copied and runs after deliver has returned.
    if (!body.file.empty()) in = std::make_shared<std::ifstream>(body.file, std::ios::binary);
    auto text = std::make_shared<std::string>(std::move(body.text));
    const std::uint64_t real = body.size;
    res.set_content_provider(
        static_cast<std::size_t>(length), body.type,
        [this, in, text, real, length, cutAt, flip, rate](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          // Returning false before the announced length is reached makes the library abandon the
          // reply and close the connection, which is how drop and truncate show up at the client.
          if (stopping_ || offset >= cutAt) return false;
          std::size_t chunk = 64 * 1024;
          // One chunk per 50 ms nap makes 20 a second: a rate of 1000 sends 50 bytes each time.
          // Rates below 20 would divide to 0, so at least one byte goes out and the provider
          // always advances.
          if (rate > 0) chunk = static_cast<std::size_t>(std::max<long long>(1, rate / 20));
          // The subtraction cannot wrap, since offset is below cutAt here and the library stops
          // asking at length.
          chunk = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, std::min(length, cutAt) - offset));
          std::string buf(chunk, '\0');
          // Bytes past the real body (an oversized reply) stay zero.
          if (offset < real) {
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, real - offset));
            if (in) {
              // Seeks on each call, so a chunk depends on offset alone and not on where the last
              // read ended.
              in->seekg(static_cast<std::streamoff>(offset));
              in->read(buf.data(), static_cast<std::streamsize>(n));
              // A file that cannot be opened or has shrunk ends the reply instead of padding it
              // with zeros.
              if (in->gcount() != static_cast<std::streamsize>(n)) return false;
            } else {
              text->copy(buf.data(), n, offset);
            }
          }
          // XOR with a non-zero value is certain to change the byte; only the first chunk, at
          // offset 0, is touched.
          if (flip && offset == 0 && !buf.empty()) buf[0] = static_cast<char>(buf[0] ^ 0x5A);
          if (rate > 0) Nap(50);
          return sink.write(buf.data(), buf.size());
        });
  };

  // Plays the faults that come before any reply; true when one answered.
  auto before = [this](const httplib::Request& req, httplib::Response& res, const std::optional<Fault>& f) {
    if (options_.verbose) std::cerr << req.method << " " << req.path << std::endl;
    if (!f) return false;
    // Delay and hang both go on to the normal reply afterwards. They differ on a negative ms:
    // delay treats it as 0, while hang waits for the until file or the server's stop.
    if (f->kind == "delay") Nap(f->ms < 0 ? 0 : f->ms, f->until);
    if (f->kind == "hang") Nap(f->ms, f->until);
    if (f->kind == "status") {
      // The same number serves as HTTP status and as the envelope's code.
      res.status = f->status;
      res.set_content(Envelope(f->status, "fault").dump(), "application/json");
      return true;
    }
    return false;
  };

  // The game server's routes: the token (where needed), then the handler.
  using Handler = std::function<json(const json& body, std::int64_t uid)>;
  // Registers one handler for GET and POST, with and without the "/mini-data" prefix.
  auto game = [this, deliver, before](const std::string& path, bool needsToken, Handler handler) {
    auto serve = [this, deliver, before, needsToken, handler](const httplib::Request& req, httplib::Response& res) {
      // Taken once per request and used twice: before plays waits and status replies, deliver
      // plays what happens to the body.
      auto f = faults_.Take(req.method, req.path);
      if (before(req, res, f)) return;
      json reply;
      try {
        std::int64_t uid = 0;
        json body = json::object();
        // Parsing does not throw here; broken JSON yields a discarded value that is tested below.
        // An empty body counts as {}, so a plain GET works.
        if (!req.body.empty()) body = json::parse(req.body, nullptr, false);
        // A null reply means nothing has answered yet. The token comes before the body check, so a
        // request with both wrong gets the token's code.
        if (needsToken && reply.is_null()) {
          switch (store_.CheckToken(req.get_header_value("token"), &uid)) {
            case TokenCheck::Ok:
              break;
            case TokenCheck::Missing:
              reply = Envelope(kTokenNo, "token missing");
              break;
            case TokenCheck::Invalid:
              reply = Envelope(kTokenInvalid, "token invalid");
              break;
            case TokenCheck::Replaced:
              reply = Envelope(kTokenReplaced, "token replaced by a later login");
              break;
          }
        }
        if (reply.is_null() && (body.is_discarded() || !body.is_object()))
          reply = Envelope(kBadRequest, "request body is not a JSON object");
        if (reply.is_null()) reply = handler(body, uid);
      } catch (const std::exception& e) {
        // Store failures surface here as exceptions. The details go to stderr only and the client
        // sees code 1500.
        std::cerr << "tolvane_server: " << req.path << ": " << e.what() << std::endl;
        reply = Envelope(kServerError, "server error");
      }
      Body b;
      b.text = reply.dump();
      b.size = b.text.size();
      // The HTTP status is left alone even for error envelopes; clients read the code inside the
      // body.
      deliver(res, std::move(b), f);
    };
    for (const std::string prefix : {"", "/mini-data"}) {
      http_->Get(prefix + path, serve);
      http_->Post(prefix + path, serve);
    }
  };

  // Splits the records into two objects with the same keys. Each record's JSON goes in as a
  // string, so the client has to parse it a second time.
  auto records = [](const std::map<std::string, Record>& found) {
    json data = json::object(), version = json::object();
    for (const auto& [key, r] : found) {
      data[key] = r.json;
      version[key] = r.version;
    }
    return json{{"data", data}, {"version", version}};
  };
  auto versions = [](const std::map<std::string, int>& v) {
    json out = json::object();
    for (const auto& [key, n] : v) out[key] = n;
    return out;
  };

  game("/sys/nowTime", false, [](const json&, std::int64_t) { return Envelope(0, "ok", {{"nowTime", NowMs()}}); });

  // Needs no token because this is where one is handed out. A userId not seen before gets its
  // account here, and the token of an earlier login stops working.
  game("/auth/login", false, [this](const json& body, std::int64_t) {
    const std::string userId = Text(body, "userId");
    if (userId.empty()) return Envelope(kBadRequest, "userId missing");
    LoginResult r = store_.Login(userId, Text(body, "deviceID"));
    return Envelope(0, "ok",
                    {{"uid", r.account.uid},
                     {"shortId", r.account.shortId},
                     {"isNewPlayer", r.isNewPlayer},
                     {"isDataUploaded", r.account.isDataUploaded},
                     {"isNewDevice", r.isNewDevice},
                     {"userId", r.account.userId},
                     {"attachment", ""},
                     {"token", r.token},
                     {"userExt", r.account.userExt},
                     {"openId", r.account.userId},
                     {"lobby", 0},
                     {"haroute", json::array()},
                     {"lobbyHost", ""},
                     {"param", ""}});
  });

  // Replies with the new version of each key written, not of every key the account holds.
  game("/data/private/update", true, [this, versions](const json& body, std::int64_t uid) {
    return Envelope(0, "ok", {{"version", versions(store_.PutPrivate(uid, Datas(body)))}});
  });
  // The null key list asks for every record, unlike an empty list, which asks for none.
  game("/data/private/getall", true, [this, records](const json&, std::int64_t uid) {
    return Envelope(0, "ok", records(store_.GetPrivate(uid, nullptr)));
  });
  // Keys without a record are left out of both objects rather than reported as errors.
  game("/data/private/get", true, [this, records](const json& body, std::int64_t uid) {
    const auto keys = Keys(body);
    return Envelope(0, "ok", records(store_.GetPrivate(uid, &keys)));
  });
  game("/data/private/delete", true, [this](const json& body, std::int64_t uid) {
    store_.DeletePrivate(uid, Keys(body));
    return Envelope(0, "ok");
  });
  game("/data/private/version", true, [this](const json& body, std::int64_t uid) {
    const auto keys = Keys(body);
    json version = json::object();
    for (const auto& [key, r] : store_.GetPrivate(uid, &keys)) version[key] = r.version;
    return Envelope(0, "ok", {{"version", version}});
  });
  // Without a uid in the body the question is about the caller. A uid that cannot be read becomes
  // 0 and is looked up as such.
  game("/data/private/exists", true, [this](const json& body, std::int64_t uid) {
    const std::int64_t asked = body.contains("uid") ? Number(body, "uid") : uid;
    return Envelope(0, "ok", {{"uid", asked}, {"exists", store_.FindAccount(asked).has_value()}});
  });
  // Reads another player's private records by uid; the caller's own uid plays no part. No versions
  // are returned.
  game("/data/visit/get", true, [this](const json& body, std::int64_t) {
    const std::int64_t other = Number(body, "uid");
    if (!store_.FindAccount(other)) return Envelope(kNotFound, "no such player");
    const auto keys = Keys(body);
    json data = json::object();
    for (const auto& [key, r] : store_.GetPrivate(other, &keys)) data[key] = r.json;
    return Envelope(0, "ok", {{"uid", other}, {"data", data}});
  });
  // The token is checked but the uid is unused: public records form one set shared by all
  // accounts.
  game("/data/public/update", true, [this, versions](const json& body, std::int64_t) {
    return Envelope(0, "ok", {{"version", versions(store_.PutPublic(Datas(body)))}});
  });
  game("/data/public/get", true, [this, records](const json& body, std::int64_t) {
    return Envelope(0, "ok", records(store_.GetPublic(Keys(body))));
  });
  game("/data/public/delete", true, [this](const json& body, std::int64_t) {
    store_.DeletePublic(Keys(body));
    return Envelope(0, "ok");
  });

  // Binds a guest's records to the account the caller is logged in as.
  auto bind = [this](const json& body, std::int64_t uid) {
    auto account = store_.FindAccount(uid);
    if (!account) return Envelope(kNotFound, "no such account");
    const std::string userId = Text(body, "userId");
    // userId is optional, but when given it must name the account the token belongs to.
    if (!userId.empty() && userId != account->userId) return Envelope(kBadRequest, "userId is not the caller's");
    auto guest = store_.FindAccount(Text(body, "guestUserId"));
    const std::int64_t guestUid = Number(body, "guestUid");
    // guestUid is a cross-check: 0 or absent skips it, any other number must match the guest found
    // by name.
    if (!guest || (guestUid != 0 && guestUid != guest->uid)) return Envelope(kNotFound, "no such guest");
    // Binding an account to itself copies nothing, which would otherwise raise every record's
    // version for no change.
    if (guest->uid != account->uid) {
      store_.CopyPrivate(guest->uid, account->uid);
      if (guest->isDataUploaded) store_.SetDataUploaded(account->uid);
    }
    const std::string attachment = Text(body, "attachment");
    if (!attachment.empty()) store_.AddAttachment(account->uid, guest->userId, attachment);
    // Issuing the token here replaces the one this request came with, so the client must go on
    // with the token from the reply.
    return Envelope(0, "ok",
                    {{"uid", account->uid},
                     {"userId", account->userId},
                     {"token", store_.IssueToken(uid)},
                     {"param", ""},
                     {"lobbyHost", ""}});
  };
  game("/data/bind", true, bind);
  game("/auth/unsafe/bind", true, bind);

  game("/data/unreg", true, [this](const json& body, std::int64_t uid) {
    // mode 0 logs the account off now (state 2: it and its records are gone),
    // 1 asks to delete it after a grace time (state 1), 2 takes that back (state 0).
    auto account = store_.FindAccount(uid);
    // Read before the account is deleted, because the reply still carries the userId.
    const std::string userId = account ? account->userId : std::string();
    const int mode = static_cast<int>(Number(body, "mode"));
    if (mode == 0) {
      store_.DeleteAccount(uid);
      return Envelope(0, "ok", {{"timeUnReg", NowMs()}, {"uid", uid}, {"state", 2}, {"userId", userId}});
    }
    // Any mode besides 0 and 1 cancels the request, just as 2 does.
    const int state = mode == 1 ? 1 : 0;
    // 604800000 ms from now for state 1; 0 means no deletion is pending.
    const std::int64_t when = state ? NowMs() + kUnregisterDelayMs : 0;
    store_.SetUnregister(uid, state, when);
    return Envelope(0, "ok", {{"timeUnReg", when}, {"uid", uid}, {"state", state}, {"userId", userId}});
  });
  game("/data/user/ext", true, [this](const json& body, std::int64_t uid) {
    store_.SetUserExt(uid, Text(body, "userExt"));
    return Envelope(0, "ok");
  });
  game("/data/user/uploaded", true, [this](const json&, std::int64_t uid) {
    store_.SetDataUploaded(uid);
    return Envelope(0, "ok");
  });
  game("/data/attachment/get", true, [this](const json&, std::int64_t uid) {
    json list = json::array();
    for (const auto& [userId, attachment] : store_.Attachments(uid))
      list.push_back({{"attachment", attachment}, {"userId", userId}});
    return Envelope(0, "ok", {{"list", list}});
  });

  // The log collector: keeps each batch's lines; its reply's code is a text.
  http_->Post("/api/logs/collect", [this, before](const httplib::Request& req, httplib::Response& res) {
    // This route bypasses the game wrapper: no token, no "/mini-data" twin, and of the faults only
    // waits and status replies act on it.
    auto f = faults_.Take(req.method, req.path);
    if (before(req, res, f)) return;
    const json body = json::parse(req.body, nullptr, false);
    json reply = {{"code", "1001"}, {"msg", "request body is not a log batch"}};
    // Broken JSON parses to a discarded value, which is no object, so it keeps the 1001 reply.
    if (body.is_object() && body.contains("data") && body["data"].is_array()) {
      std::vector<std::string> lines;
      for (const auto& m : body["data"])
        if (m.is_object() && m.contains("message") && m["message"].is_string()) lines.push_back(m["message"]);
      store_.AddLogLines(lines);
      reply = {{"code", "0"}, {"msg", "ok"}};
    }
    res.set_content(reply.dump(), "application/json");
  });

  // The chat service: answers the last user message back, with the usage
  // block the client's reply reader expects.
  http_->Post(R"(/openai/deployments/[A-Za-z0-9_-]+/chat/completions)",
              [this, before](const httplib::Request& req, httplib::Response& res) {
                auto f = faults_.Take(req.method, req.path);
                if (before(req, res, f)) return;
                const json body = json::parse(req.body, nullptr, false);
                // Each user message overwrites the one before, so the last in the list remains.
                std::string question;
                if (body.is_object() && body.contains("messages") && body["messages"].is_array())
                  for (const auto& m : body["messages"])
                    if (m.is_object() && m.value("role", "") == "user") question = m.value("content", "");
                const json reply = {
                    {"id", "chatcmpl-loopback"},
                    {"object", "chat.completion"},
                    {"created", NowMs() / 1000},
                    {"model", "loopback"},
                    {"choices", json::array({{{"index", 0},
                                              {"finish_reason", "stop"},
                                              {"message", {{"role", "assistant"}, {"content", "echo: " + question}}}}})},
                    {"usage", {{"completion_tokens", 1}, {"prompt_tokens", 1}, {"total_tokens", 2}}}};
                res.set_content(reply.dump(), "application/json");
              });

  // Everything else is a file of the folders given (CDN and patch host):
  // none without --content, and never the server's own database or faults.
  std::error_code ec;
  // Made canonical once, as ContentFile requires. An empty path stays empty and switches the
  // folder off.
  const fs::path root = options_.content.empty() ? fs::path() : fs::weakly_canonical(options_.content, ec);
  const fs::path pictures = options_.pictures.empty() ? fs::path() : fs::weakly_canonical(options_.pictures, ec);
  std::vector<fs::path> own;
  for (const std::string& f : {options_.database, options_.faults}) {
    if (f.empty()) continue;
    const fs::path p = fs::weakly_canonical(f, ec);
    // SQLite keeps its journal, write-ahead log and shared memory in files beside the database,
    // named with these endings.
    for (const char* tail : {"", "-journal", "-wal", "-shm"}) own.push_back(p.string() + tail);
  }
  auto files = [this, deliver, before, root, pictures, own](const httplib::Request& req, httplib::Response& res) {
    auto f = faults_.Take(req.method, req.path);
    if (before(req, res, f)) return;
    std::optional<fs::path> file;
    if (!root.empty()) file = ContentFile(root, req.path);
    // Runs only when the content folder had no match: "/x/SPuzzleImgs/1.png" is tried as
    // SPuzzleImgs/1.png under pictures, and after that as 1.png.
    if (!file && !pictures.empty()) file = ContentFile(pictures, LastTwoParts(req.path));
    // The mini-game entry's two pictures lie directly in the pictures' folder.
    if (!file && !pictures.empty() && req.path.rfind('/') != std::string::npos)
      file = ContentFile(pictures, req.path.substr(req.path.rfind('/')));
    // Placed after all three lookups so it covers a match from either folder. Both sides are
    // canonical, so plain equality is enough.
    if (file && std::find(own.begin(), own.end(), *file) != own.end()) file.reset();
    if (!file) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    Body b;
    b.file = file->string();
    std::error_code e;
    b.size = fs::file_size(*file, e);
    b.type = TypeOf(*file);
    deliver(res, std::move(b), f);
  };
  // Must stay the last GET registered: the library tries patterns in order of registration, and
  // this one matches every path.
  http_->Get(R"(/.*)", files);
}

}  // namespace tolvane_server
