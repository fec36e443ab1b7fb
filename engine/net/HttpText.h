#pragma once
// Small text helpers of the HTTP layer: status and header lines as a server
// sends them, reason phrases, case-insensitive header names. Pure functions,
// so they can be tested and fuzzed without a connection.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Orders header names without regard to ASCII case.
struct HeaderNameLess {
  bool operator()(std::string_view a, std::string_view b) const;
  using is_transparent = void;
};

using WebHeaders = std::map<std::string, std::string, HeaderNameLess>;

struct HttpStatusLine {
  long code = 0;
  std::string reason;
};

class HttpText {
 public:
  // "HTTP/1.1 404 Not Found" → {404, "Not Found"}; anything else → nullopt.
  static std::optional<HttpStatusLine> ParseStatusLine(std::string_view line);
  // "Name: value\r\n" → {"Name", "value"} with blanks trimmed; nullopt for an
  // empty line or one without a colon or name.
  static std::optional<std::pair<std::string, std::string>> ParseHeaderLine(std::string_view line);
  // Adds a header to a set; a repeated name joins the values with ", ".
  static void AddHeader(WebHeaders& headers, std::string name, std::string value);
  // The standard reason phrase of a status code; empty when unknown.
  static std::string_view ReasonPhrase(long code);
  // The error text of a protocol error: "HTTP/1.1 404 Not Found".
  static std::string ProtocolErrorText(long code, std::string_view serverReason);
  // Percent-encodes what may not stand raw in a URL (blanks, control and
  // non-ASCII bytes, "<>\"\\^`{|}"), so a path with a space still works;
  // existing %XX escapes are kept.
  static std::string EscapeUrl(std::string_view url);
  // True when a header name or value could split the request (CR, LF, NUL;
  // a name also must not hold ':' or blanks).
  static bool IsSafeHeaderName(std::string_view name);
  static bool IsSafeHeaderValue(std::string_view value);
};

}  // namespace engine
