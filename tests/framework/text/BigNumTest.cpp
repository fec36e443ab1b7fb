/*
 * Checks display and arithmetic on big integers that hold amounts in hundredths, so 150 reads as
 * 1.50. Display needs the suffix table that the fixture installs; the table outlives a test, so it
 * is reset afterwards. Parsing can scale by 100 on request, and the arithmetic mixes big integers
 * with floats, with fixed results for lost fractions and for values out of range.
 */
#include <gtest/gtest.h>
#include "framework/services/TestResets.h"

#include <cmath>
#include <limits>

#include "framework/text/BigNumExtension.h"

using namespace GameFramework;
using Big = BigInteger;

namespace {
class BigNum : public ::testing::Test {
 protected:
  void SetUp() override { BigNumExtension::SetBigNumSymbol(std::vector<std::pair<int, std::string>>{{3, "K"}, {6, "M"}, {9, "B"}}); }
  void TearDown() override { GameFramework::TestResets::Run("BigNumExtension"); }
};
}  // namespace

TEST_F(BigNum, DisplayTexts) {
  // Texts show at most three digits and cut the rest: 1234 is 12.34 and shows 12.3, 99999 is
  // 999.99 and shows 999. From 1000.00 the suffix takes over, so 100000 becomes 1.00K.
  struct Case { const char* amount; const char* text; } cases[] = {
      {"0", "0"},        {"7", "0.07"},        {"50", "0.50"},        {"100", "1"},         {"150", "1.50"},
      {"1200", "12"},    {"1234", "12.3"},     {"12345", "123"},      {"99999", "999"},     {"100000", "1.00K"},
      {"12345678", "123K"}, {"123456789", "1.23M"}, {"100000000000", "1.00B"},
      // Past the last row: the last suffix, the point placed as before.
      {"123456789012345", "1.23B"}, {"-150", "-1.50"},
  };
  for (auto& c : cases) EXPECT_EQ(BigNumExtension::BigToString(Big(c.amount)), c.text) << c.amount;
}

TEST(BigNumNoTable, EmptyTextWithoutTable) {
  GameFramework::TestResets::Run("BigNumExtension");
  EXPECT_EQ(BigNumExtension::BigToString(Big(150)), "");
}

TEST_F(BigNum, ParsingAndDigits) {
  EXPECT_EQ(BigNumExtension::GetPowByString("12", true), Big(1200));
  EXPECT_EQ(BigNumExtension::GetPowByString(" -12 ", false), Big(-12));
  EXPECT_EQ(BigNumExtension::GetPowByString("abc", true), Big(0));
  // With both flags set the fraction is dropped before scaling, giving 1200 and not 1250.
  EXPECT_EQ(BigNumExtension::GetPowByString("12.5", true, true), Big(1200));
  EXPECT_EQ(BigNumExtension::GetPowByString("", true, true), Big(0));
  EXPECT_EQ(BigNumExtension::GetPowByString("12.5", false, true), Big(0));
  EXPECT_EQ(BigNumExtension::GetPowByString("123456789012345678901234567890", false), Big("123456789012345678901234567890"));
  EXPECT_EQ(BigNumExtension::GetDigit(Big(99)), 0);
  EXPECT_EQ(BigNumExtension::GetDigit(Big(100000)), 3);
}

TEST_F(BigNum, Arithmetic) {
  EXPECT_EQ(BigNumExtension::MulityWithFloat(Big(1000), 0.5f), Big(500));
  EXPECT_EQ(BigNumExtension::MulityWithFloat(Big(1000), -0.25f), Big(-250));
  EXPECT_EQ(BigNumExtension::MulityWithFloat(Big(3), 0.5f), Big(1));
  EXPECT_EQ(BigNumExtension::MulityWithFloat(Big(1000), 0.1f), Big(100));  // one tenth exactly
  EXPECT_EQ(BigNumExtension::MulityWithFloat(Big(1000), 0.00001f), Big(0));
  EXPECT_EQ(BigNumExtension::MulityWithFloat(Big(10), 1.5e10f), Big("150000000000"));
  // Infinity is capped to the largest float, written with seven significant digits.
  EXPECT_EQ(BigNumExtension::MulityWithFloat(Big(1), std::numeric_limits<float>::infinity()),
            Big("340282300000000000000000000000000000000"));
  EXPECT_EQ(BigNumExtension::MulityWithFloat(Big(1000), 0.1), Big(100));
  EXPECT_EQ(BigNumExtension::MulityWithTest(Big(5), 0.1f), Big(1));
  EXPECT_EQ(BigNumExtension::Division(Big(0), Big(5)), 0.0f);
  EXPECT_FLOAT_EQ(BigNumExtension::Division(Big(100), Big(300)), 0.33333334f);
  // The results for non-zero amounts fit 100 / (b * 100 / a) with a whole-number inner quotient:
  // 300 by 100 gives 10000 / 300 = 33, hence 100 / 33, and 50001 by 100 gives 0, hence infinity.
  EXPECT_FLOAT_EQ(BigNumExtension::Division(Big(300), Big(100)), 100.0f / 33.0f);
  EXPECT_TRUE(std::isinf(BigNumExtension::Division(Big(50001), Big(100))));
  EXPECT_EQ(BigNumExtension::Division(Big(700), 0.5f), Big(1400));
  EXPECT_THROW(BigNumExtension::Division(Big(700), 0.001f), std::overflow_error);
  EXPECT_EQ(BigNumExtension::Pow(Big(10000), 2.0f), Big(1000000));
  EXPECT_EQ(BigNumExtension::Pow(Big(50), 2.0f), Big(0));
  EXPECT_THROW(BigNumExtension::Pow(Big(100000), -1.0f), std::domain_error);
  // 100 units of time at 5 give 500; the window overlaps 50 of them and adds 50 * 5 * 10000 /
  // 10000 = 250.
  EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, Big(5), {{50, 150, 10000}}), Big(750));
  EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, Big(5), {{300, 200, 10000}}), Big(500));  // outside, reversed
  EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, Big(5), {{60, 40, 10000}}), Big(500));    // reversed inside
  // Windows that overlap both count in full: each adds 50 * 5 / 2 = 125.
  EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, Big(5), {{0, 50, 5000}, {25, 75, 5000}}), Big(750));
  // Compared exactly: plain double arithmetic gives 0.30000000000000004 here.
  EXPECT_EQ(BigNumExtension::MultiplyFloat(0.1, 3), 0.3);
  EXPECT_EQ(BigNumExtension::ReductDouble(0.3, 0.1), 0.2);
}
