/*
 * Runs sample log texts through MaskText and compares the whole result, so both what is hidden and
 * what must stay untouched are pinned down; the two name checks are then asked directly.
 */
#include <gtest/gtest.h>

#include "net/base/NetLogMask.h"

namespace {

using GameFramework::NetLogMask;

TEST(NetLogMaskTest, TokenValuesNeverReachALogLine) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A masked number gains quotes, so uid 7 becomes "***" and the text stays valid JSON. Names
  // match whole, so uidx and tokens are kept, and so is uid where it is a value. An empty or
  // numeric token stays as it is.
  for (Case c :
       {Case{R"({"code":0,"data":{"token":"abc123secret","uid":7}})",
             R"({"code":0,"data":{"token":"***","uid":"***"}})"},
        Case{R"({"userId":"desktop-4f2a","deviceID" : "desktop-4f2a","openId":"o1","shortId":"S9"})",
             R"({"userId":"***","deviceID" : "***","openId":"***","shortId":"***"})"},
        Case{R"({"login_uid":-12,"uidx":3,"name":"uid"})", R"({"login_uid":"***","uidx":3,"name":"uid"})"},
        Case{R"({"env":"{\"os\":\"Linux\",\"device\":\"desktop-4f\"}"})",
             R"({"env":"{\"os\":\"Linux\",\"device\":\"***\"}"})"},
        Case{R"({"Token" : "a\"b"})", R"({"Token" : "***"})"}, Case{R"({"token":""})", R"({"token":""})"},
        Case{R"({"tokens":"kept"})", R"({"tokens":"kept"})"}, Case{R"({"token":5})", R"({"token":5})"},
        Case{R"({"token":"unterminated)", R"({"token":"***)"}, Case{"plain text", "plain text"}})
    EXPECT_EQ(NetLogMask::MaskText(c.in), c.out) << c.in;
  EXPECT_TRUE(NetLogMask::IsSecretName("TOKEN"));
  EXPECT_FALSE(NetLogMask::IsSecretName("Content-Type"));
  EXPECT_TRUE(NetLogMask::IsIdName("deviceid"));
  EXPECT_FALSE(NetLogMask::IsIdName("token"));
}

}  // namespace
