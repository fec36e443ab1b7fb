/*
 * Checks the text helpers for HTTP: parsing status and header lines, merging repeated headers,
 * wording error texts, vetting header parts and escaping URLs. The calls work on strings alone, so
 * no server or manager is needed.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpText.h"

namespace {

using engine::HttpText;

TEST(HttpText, StatusLines) {
  // The code needs exactly three digits, so 20 and 2000 are rejected. The reason and the line end
  // may be missing, as in "HTTP/2 204".
  struct Case {
    const char* line;
    long code;  // 0: rejected
    const char* reason;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\n", 200, "OK"},
      {"HTTP/1.1 404 Not Found\r\n", 404, "Not Found"},
      {"HTTP/2 204\r\n", 204, ""},
      {"HTTP/1.0 418 I'm a teapot", 418, "I'm a teapot"},
      {"HTTP/1.1 20 OK", 0, ""},
      {"HTTP/1.1 2000 OK", 0, ""},
      {"Content-Type: text/plain", 0, ""},
      {"HTTP/", 0, ""},
      {"", 0, ""},
  };
  for (auto& c : cases) {
    auto s = HttpText::ParseStatusLine(c.line);
    if (c.code == 0) {
      EXPECT_FALSE(s) << c.line;
    } else {
      ASSERT_TRUE(s) << c.line;
      EXPECT_EQ(s->code, c.code);
      EXPECT_EQ(s->reason, c.reason);
    }
  }
}

TEST(HttpText, HeaderLinesAndRepeatedNames) {
  EXPECT_FALSE(HttpText::ParseHeaderLine("\r\n"));
  EXPECT_FALSE(HttpText::ParseHeaderLine(": value\r\n"));
  // Blanks around the value and the line end are trimmed.
  auto h = HttpText::ParseHeaderLine("Set-Cookie:  a=1 \r\n");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->first, "Set-Cookie");
  EXPECT_EQ(h->second, "a=1");
  // Only the first colon separates name and value; those inside the URL stay.
  auto url = HttpText::ParseHeaderLine("Location: http://x:80/y");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->second, "http://x:80/y");

  engine::WebHeaders headers;
  HttpText::AddHeader(headers, "Set-Cookie", "a=1");
  // Names match without regard to case, and a repeated header is joined to the earlier value with
  // a comma instead of replacing it.
  HttpText::AddHeader(headers, "set-cookie", "b=2");
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers.at("SET-COOKIE"), "a=1, b=2");
}

TEST(HttpText, ProtocolErrorTextsUseTheStandardPhrase) {
  EXPECT_EQ(HttpText::ProtocolErrorText(404, ""), "HTTP/1.1 404 Not Found");
  // A known code ignores the server's own reason. 599 has no standard phrase, so the reason is
  // used, and "Unknown Error" when that is empty too.
  EXPECT_EQ(HttpText::ProtocolErrorText(404, "Nope"), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(HttpText::ProtocolErrorText(599, "Custom"), "HTTP/1.1 599 Custom");
  EXPECT_EQ(HttpText::ProtocolErrorText(599, ""), "HTTP/1.1 599 Unknown Error");
}

TEST(HttpText, UnsafeHeaderPartsAreRecognised) {
  EXPECT_TRUE(HttpText::IsSafeHeaderName("X-Token"));
  EXPECT_FALSE(HttpText::IsSafeHeaderName(""));
  EXPECT_FALSE(HttpText::IsSafeHeaderName("X Token"));
  EXPECT_FALSE(HttpText::IsSafeHeaderName("X:Token"));
  EXPECT_FALSE(HttpText::IsSafeHeaderName("X\nToken"));
  EXPECT_TRUE(HttpText::IsSafeHeaderValue("a b; c=d"));
  // A line break inside a value would begin a new header line in the request.
  EXPECT_FALSE(HttpText::IsSafeHeaderValue("a\r\nHost: evil"));
  // The length is given because a string built from the bare literal would end at the zero byte.
  EXPECT_FALSE(HttpText::IsSafeHeaderValue(std::string("a\0b", 3)));
}

// An escape already present stays as it is: "%20" does not become "%2520". Other bytes are escaped
// one at a time, so a three-byte UTF-8 character turns into three escapes.
TEST(HttpText, UrlsGetOnlyTheirUnsafeBytesEscaped) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"http://h/a?b=1&c=%20", "http://h/a?b=1&c=%20"},
      {"file:///tmp/my game/ABFiles.txt", "file:///tmp/my%20game/ABFiles.txt"},
      {"http://h/\xE4\xB8\xAD", "http://h/%E4%B8%AD"},
      {"http://h/q?x={\"a\":1}|", "http://h/q?x=%7B%22a%22:1%7D%7C"},
      {"http://h/\r\n", "http://h/%0D%0A"},
  };
  for (auto& c : cases) EXPECT_EQ(HttpText::EscapeUrl(c.in), c.out);
}

}  // namespace
