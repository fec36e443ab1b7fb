#include "engine/net/FileUrl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "engine/net/HttpText.h"
#include "engine/net/WebTransfer.h"

namespace engine::detail {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char c) {
           return p == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
         });
}

// How many dots a segment is made of, encoded ones too ("%2E."); -1 for
// anything else.
int Dots(std::string_view segment) {
  int dots = 0;
  while (!segment.empty()) {
    if (segment[0] == '.') {
      segment.remove_prefix(1);
    } else if (StartsWithNoCase(segment, "%2e")) {
      segment.remove_prefix(3);
    } else {
      return -1;
    }
    ++dots;
  }
  return dots;
}

// "/a/./b/../c" -> "/a/c"; above the root stays at the root. An encoded dot
// counts as a dot, as URLs resolve them.
std::string RemoveDotSegments(std::string_view path) {
  std::vector<std::string> segments;
  bool trailingSlash = false;
  std::size_t at = 1;  // past the leading '/'
  while (at <= path.size()) {
    std::size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(at, end - at);
    const bool last = end == path.size();
    const int dots = Dots(segment);
    if (dots == 1) {
      trailingSlash = last;
    } else if (dots == 2) {
      if (!segments.empty()) segments.pop_back();
      trailingSlash = last;
    } else {
      segments.emplace_back(segment);
      trailingSlash = false;
    }
    at = end + 1;
  }
  std::string out;
  for (auto& s : segments) out += '/' + s;
  if (trailingSlash || out.empty()) out += '/';
  return out;
}

void AddHeader(WebTransfer& t, const char* name, std::string value) {
  HttpText::AddHeader(t.responseHeaders, name, std::move(value));
}

// The body into the download file, as it is read.
CURLcode ReadToFile(WebTransfer& t, int fd, std::uint64_t size) {
  std::vector<char> buffer(static_cast<std::size_t>(std::clamp<std::uint64_t>(size, 4096, 1u << 20)));
  while (size == 0 || t.received < size) {
    const std::size_t want = size == 0 ? buffer.size() : std::min<std::uint64_t>(buffer.size(), size - t.received);
    const ssize_t n = ::read(fd, buffer.data(), want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return CURLE_RECV_ERROR;
    if (n == 0) break;
    if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(n), t.file) != static_cast<std::size_t>(n)) {
      t.writeFailed = true;
      return CURLE_WRITE_ERROR;
    }
    t.received += static_cast<std::uint64_t>(n);
  }
  return CURLE_OK;
}

// The body into one chunk sized to the file, without copies: the poll moves
// it into the request's body or hands it to the sink whole.
CURLcode ReadToChunk(WebTransfer& t, int fd, std::uint64_t size) {
  Chunk body(static_cast<std::size_t>(size > 0 ? size : 64 * 1024));
  std::size_t got = 0;
  while (size == 0 || got < size) {
    if (got == body.size()) body.resize(body.size() * 2);  // no size given: to its end
    const ssize_t n = ::read(fd, body.data() + got, body.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return CURLE_RECV_ERROR;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  body.resize(got);
  t.received += got;
  if (got > 0) t.held.push_back(std::move(body));
  return CURLE_OK;
}

}  // namespace

std::optional<std::string> FileUrlPath(std::string_view url) {
  if (!StartsWithNoCase(url, "file://")) return std::nullopt;
  std::string_view rest = url.substr(7);
  if (rest.empty() || rest[0] != '/') {
    if (!StartsWithNoCase(rest, "localhost/") && !StartsWithNoCase(rest, "127.0.0.1/")) return std::nullopt;
    rest.remove_prefix(9);
  }
  rest = rest.substr(0, rest.find_first_of("?#"));
  const std::string resolved = RemoveDotSegments(rest);
  std::string path;
  path.reserve(resolved.size());
  for (std::size_t i = 0; i < resolved.size(); ++i) {
    const int hi = resolved[i] == '%' && i + 2 < resolved.size() ? HexDigit(resolved[i + 1]) : -1;
    const int lo = hi >= 0 ? HexDigit(resolved[i + 2]) : -1;
    if (lo < 0) {
      path += resolved[i];
      continue;
    }
    const char c = static_cast<char>(hi * 16 + lo);
    if (c == '\0') return std::nullopt;  // a path cannot hold it: the open would read another file
    path += c;
    i += 2;
  }
  return path;
}

std::string HttpDate(std::time_t time) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm{};
  if (!::gmtime_r(&time, &tm)) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02d %s %4d %02d:%02d:%02d GMT", kDays[tm.tm_wday], tm.tm_mday,
                kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

CURLcode ReadFileUrl(WebTransfer& t, std::string_view url) {
  const auto path = FileUrlPath(url);
  if (!path) return CURLE_URL_MALFORMAT;
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return CURLE_FILE_COULDNT_READ_FILE;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  const bool stated = ::fstat(fd, &st) == 0;
  const bool folder = stated && S_ISDIR(st.st_mode);
  // A size of 0 (an empty file, a /proc file) gives no length: it reads to its end.
  const std::uint64_t size = stated && !folder && st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  if (stated) {
    if (!folder) {
      AddHeader(t, "Content-Length", std::to_string(st.st_size));
      AddHeader(t, "Accept-ranges", "bytes");
    }
    if (std::string date = HttpDate(st.st_mtime); !date.empty()) AddHeader(t, "Last-Modified", std::move(date));
    if (size > 0) t.dlTotal = static_cast<curl_off_t>(size);
  }
  // A folder reads as empty.
  if (t.method == WebRequest::kHead || folder) return CURLE_OK;
  return t.toFile ? ReadToFile(t, fd, size) : ReadToChunk(t, fd, size);
}

}  // namespace engine::detail
