#pragma once
// file:// reads, straight from the disk: the results, headers and error kinds
// the web transfers give a local file, without the web library. Internal to
// engine/net.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include <curl/curl.h>

namespace engine::detail {

struct WebTransfer;

// The local path an escaped file:// URL names: the host empty, "localhost"
// or "127.0.0.1"; the query and fragment dropped, dot segments resolved, the
// rest percent-decoded. None for a URL that names no local path (another
// host, an encoded NUL).
std::optional<std::string> FileUrlPath(std::string_view url);

// "Sat, 02 Jan 2027 00:50:41 GMT": a file's modification time as its
// Last-Modified header gives it (English names whatever the locale).
std::string HttpDate(std::time_t time);

// Reads the file t's URL names, whole: headers, size, then the body into t's
// file (toFile) or into one chunk in t.held for the poll to hand over (none
// for an empty file). Returns how the read ended, as a web transfer would.
CURLcode ReadFileUrl(WebTransfer& t, std::string_view url);

}  // namespace engine::detail
