/*
 * Parses the status and header lines a server sends, and checks or builds text for requests and
 * errors. For each received line the transfer's header callback tries ParseStatusLine first, then
 * ParseHeaderLine on what that refuses, and merges the pair into a header map with AddHeader. No
 * state is kept between calls; a line that does not parse gives nullopt. Trimming and cutting work
 * on views into the caller's buffer, and the parsers copy into strings before returning, so the
 * line need not outlive the call.
 */
#include "engine/net/HttpText.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
// tolower is undefined for negative values other than EOF, and a plain char may be signed, so the
// byte goes through unsigned char.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}
}  // namespace

// The map treats two names as equal when neither sorts before the other, so "content-type" finds
// "Content-Type".
bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

std::optional<HttpStatusLine> HttpText::ParseStatusLine(std::string_view line) {
  line = Trim(line);
  if (line.size() < 5 || line.substr(0, 5) != "HTTP/") return std::nullopt;
  // The version is not checked, so "HTTP/2 200" passes too; its reason stays empty because nothing
  // follows the digits.
  auto sp = line.find(' ');
  if (sp == std::string_view::npos) return std::nullopt;
  std::string_view rest = line.substr(sp + 1);
  std::size_t digits = 0;
  while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
  // Exactly three digits, which also keeps the fixed indexes below within rest: "404 Not Found"
  // gives 4*100 + 0*10 + 4 = 404.
  if (digits != 3) return std::nullopt;
  HttpStatusLine out;
  out.code = (rest[0] - '0') * 100 + (rest[1] - '0') * 10 + (rest[2] - '0');
  if (digits < rest.size()) {
    if (rest[digits] != ' ') return std::nullopt;
    out.reason = std::string(Trim(rest.substr(digits + 1)));
  }
  return out;
}

std::optional<std::pair<std::string, std::string>> HttpText::ParseHeaderLine(std::string_view line) {
  auto colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view name = Trim(line.substr(0, colon));
  if (name.empty()) return std::nullopt;
  return std::make_pair(std::string(name), std::string(Trim(line.substr(colon + 1))));
}

void HttpText::AddHeader(WebHeaders& headers, std::string name, std::string value) {
  auto it = headers.find(name);
  if (it == headers.end()) {
    headers.emplace(std::move(name), std::move(value));
  } else {
    // The first spelling of the name stays as the key; "a" and then "b" become "a, b".
    it->second += ", ";
    it->second += value;
  }
}

std::string_view HttpText::ReasonPhrase(long code) {
  switch (code) {
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 412: return "Precondition Failed";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 416: return "Range Not Satisfiable";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    default: return {};
  }
}

std::string HttpText::ProtocolErrorText(long code, std::string_view serverReason) {
  std::string_view reason = ReasonPhrase(code);
  // The standard phrase wins over the server's own wording, which serves only codes missing from
  // the table; with neither, 599 gives "HTTP/1.1 599 Unknown Error".
  if (reason.empty()) reason = serverReason.empty() ? std::string_view("Unknown Error") : serverReason;
  return "HTTP/1.1 " + std::to_string(code) + " " + std::string(reason);
}

std::string HttpText::EscapeUrl(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::string_view kUnsafe = "<>\"\\^`{|}";
  std::string out;
  out.reserve(url.size());
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    // '%' is left alone, so escaping an already escaped URL changes nothing. A space (0x20)
    // becomes "%20", and a two-byte UTF-8 letter C3 A9 becomes "%C3%A9".
    if (u <= 0x20 || u >= 0x7F || kUnsafe.find(c) != std::string_view::npos) {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

bool HttpText::IsSafeHeaderName(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u > 32 && u < 127 && c != ':';
  });
}

bool HttpText::IsSafeHeaderValue(std::string_view value) {
  // The length is given because a view made from the bare literal would end at its NUL and leave
  // that byte out of the search.
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace engine
