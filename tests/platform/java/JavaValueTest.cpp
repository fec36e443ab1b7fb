#include <gtest/gtest.h>

#include <limits>

#include "platform/JavaValue.h"

namespace {

using platform::JavaType;
using platform::JavaValue;

TEST(JavaValue, TextIsWhatACallLogShows) {
  struct Case {
    JavaValue value;
    const char* text;
  } cases[] = {
      {JavaValue::Bool(true), "True"},
      {JavaValue::Bool(false), "False"},
      {JavaValue::Int(-12), "-12"},
      {JavaValue::Long(std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
      {JavaValue::Float(0.5f), "0.5"},
      {JavaValue::Float(3.0f), "3"},
      {JavaValue::String("a b"), "a b"},
      {JavaValue::Null(JavaType::String), ""},
      {JavaValue::IntArray({1, 2}), "int[]"},
      {JavaValue::Null(JavaType::StringArray), ""},
      {JavaValue(), ""},
  };
  for (auto& c : cases) EXPECT_EQ(c.value.ToText(), c.text);
}

TEST(JavaValue, EmptyStringIsNullAndDefaultsAreZero) {
  EXPECT_TRUE(JavaValue::String("").IsNull());
  EXPECT_EQ(JavaValue::String(""), JavaValue::Null(JavaType::String));
  EXPECT_FALSE(JavaValue::String("x").IsNull());
  EXPECT_TRUE(JavaValue::Null(JavaType::IntArray).IsNull());
  EXPECT_FALSE(JavaValue::IntArray({}).IsNull());

  EXPECT_FALSE(JavaValue::Default(JavaType::Bool).AsBool());
  EXPECT_EQ(JavaValue::Default(JavaType::Long).AsLong(), 0);
  EXPECT_EQ(JavaValue::Default(JavaType::String).AsString(), "");
  EXPECT_EQ(JavaValue::Default(JavaType::Void).Type(), JavaType::Void);
  // 64-bit results keep all their bits.
  EXPECT_EQ(JavaValue::Long(-0x7123456789abcdefLL).AsLong(), -0x7123456789abcdefLL);
  // Reading as another kind gives that kind's zero, never garbage.
  EXPECT_EQ(JavaValue::String("7").AsInt(), 0);
  EXPECT_EQ(JavaValue::Float(2.5f).AsString(), "");
}

}  // namespace
