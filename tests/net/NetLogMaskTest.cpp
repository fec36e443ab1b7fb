#include <gtest/gtest.h>

#include "net/base/NetLogMask.h"

namespace {

using GameFramework::NetLogMask;

TEST(NetLogMaskTest, TokenValuesNeverReachALogLine) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (Case c :
       {Case{R"({"code":0,"data":{"token":"abc123secret","uid":7}})", R"({"code":0,"data":{"token":"***","uid":7}})"},
        Case{R"({"Token" : "a\"b"})", R"({"Token" : "***"})"}, Case{R"({"token":""})", R"({"token":""})"},
        Case{R"({"tokens":"kept"})", R"({"tokens":"kept"})"}, Case{R"({"token":5})", R"({"token":5})"},
        Case{R"({"token":"unterminated)", R"({"token":"***)"}, Case{"plain text", "plain text"}})
    EXPECT_EQ(NetLogMask::MaskText(c.in), c.out) << c.in;
  EXPECT_TRUE(NetLogMask::IsSecretName("TOKEN"));
  EXPECT_FALSE(NetLogMask::IsSecretName("Content-Type"));
}

}  // namespace
