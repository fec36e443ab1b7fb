// What leaves the process from the overlay: secret values masked, the rest kept.

#include <gtest/gtest.h>

#include "debug/core/SecretMask.h"

namespace {

// Runs MaskSecrets over JSON, header, query and assignment text: a quoted value ends at its
// unescaped closing quote, a query value at "&", so token=zz&x=1 becomes token=***&x=1, while a
// key without a value and the plain word "tokens" stay unchanged.
TEST(SecretMask, MasksTheValueAfterEverySecretKeyAndKeepsTheRest) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {R"({"token":"abc","uid":1})", R"({"token":"***","uid":1})"},
      {R"({"accessToken" : "x\"y", "n":2})", R"({"accessToken" : "***", "n":2})"},
      {"header token: abc123", "header token: ***"},
      {"GET /a?uid=3&token=zz&x=1", "GET /a?uid=3&token=***&x=1"},
      {"password=hunter2; next", "password=***; next"},
      {"Authorization: Bearer ab.cd", "Authorization: ***"},
      {"api_key=K1 rest", "api_key=*** rest"},
      {"no secrets in 20 tokens here", "no secrets in 20 tokens here"},
      {"token=", "token="},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GameFramework::MaskSecrets(c.in), c.out) << c.in;
}

}  // namespace
