/*
 * Checks the helpers for texts, times, lists, numbers and stacks, mostly through tables of inputs
 * and expected results. What depends on language or configuration is set by the test before the
 * call: the global language, the source of localised texts, and the rows and records of ConfigMgr.
 * Many of the cases sit on a limit, such as the second at which the unit changes, an empty input,
 * or a value for which a simple loop would never end.
 */
#include "game/foundation/util/ExtesionMethod.h"

#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/BigNumExtension_M.h"

#include "tests/game/foundation/FoundationTestSupport.h"

namespace foundation_test {
namespace {

using GameFramework::ELangType;
using Tolvane::ExtesionMethod;
using Tolvane::TimeUnitType;

class ExtesionMethodTest : public FoundationTest {
 protected:
  // The language is global state, so a test that expects unit words has to set it before it calls
  // the helper.
  void Language(ELangType lang) {
    GameFramework::GlobalData::curLangType = lang;
  }
};

TEST_F(ExtesionMethodTest, IntegerTexts) {
  struct Case {
    int value;
    bool twoDigits;
    const char* text;
  };
  // The zero goes between the sign and the digit, so -7 gives "-07". The last value is the
  // smallest int: its positive counterpart does not fit an int, so a helper that first negates it
  // would overflow. It is written as a subtraction because 2147483648 alone is not an int.
  const Case cases[] = {{7, false, "7"}, {7, true, "07"}, {-7, true, "-07"}, {120, true, "120"}, {0, true, "00"},
                        {10, true, "10"}, {-2147483647 - 1, true, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(ExtesionMethod::IntToString(c.value, c.twoDigits), c.text) << c.value;
}

TEST_F(ExtesionMethodTest, TimeTextsAndTheirSplit) {
  Language(ELangType::EN);
  struct Case {
    int seconds;
    const char* plain;
    const char* english;
    TimeUnitType type;
    int p1, p2;
  };
  // Two neighbouring units are shown. Hours begin at 3600 seconds, but days begin only at 90000,
  // which is 25 hours: 86400 is still "24:00" and 89999 is "24:59", while 90000 becomes one day
  // and one hour, "01:01". The plain text has no unit words, so it reads the same for 3900 and
  // 97200 apart from the numbers.
  const Case cases[] = {
      {75, "01:15", "01m 15s", TimeUnitType::Minute, 1, 15},
      {3599, "59:59", "59m 59s", TimeUnitType::Minute, 59, 59},
      {3600, "01:00", "01h 00m", TimeUnitType::Hour, 1, 0},
      {3900, "01:05", "01h 05m", TimeUnitType::Hour, 1, 5},
      {86400, "24:00", "24h 00m", TimeUnitType::Hour, 24, 0},
      {89999, "24:59", "24h 59m", TimeUnitType::Hour, 24, 59},
      {90000, "01:01", "01d 01h", TimeUnitType::Day, 1, 1},
      {97200, "01:03", "01d 03h", TimeUnitType::Day, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(ExtesionMethod::GetMinSecStr_H(c.seconds, false), c.plain);
    EXPECT_EQ(ExtesionMethod::GetMinSecStr_H(c.seconds, true), c.english);
    // The split returns the same two numbers without padding, so 3900 gives 1 and 5 with the hour
    // as the larger unit.
    const auto& info = ExtesionMethod::GetTimeCountInfo(c.seconds);
    EXPECT_EQ(info.maxDataType, c.type);
    EXPECT_EQ(info.param01, c.p1);
    EXPECT_EQ(info.param02, c.p2);
  }
  // This variant stays in minutes however many there are: 4500 / 60 = 75.
  EXPECT_EQ(ExtesionMethod::GetMinSecStr(4500, false), "75:00");
  Language(ELangType::ZH_CN);
  EXPECT_EQ(ExtesionMethod::GetMinSecStr(307, true), "05分 07秒");
  EXPECT_EQ(ExtesionMethod::GetMinSecStr_H(3900, true), "01时 05分");
  EXPECT_EQ(ExtesionMethod::GetMinSecStr_H(97200, true), "01天 03时");
}

TEST_F(ExtesionMethodTest, LocalisedCountDownFillsTheFormatOfItsUnit) {
  // The format is chosen by the larger unit, hours for 3900 and minutes for 75, and the numbers go
  // in without a leading zero.
  Texts([](const std::string& key) {
    return key == "OnlineLevel_timeH" ? std::string("{0}h {1}m") : key == "OnlineLevel_timeM" ? "{0}:{1}" : "";
  });
  EXPECT_EQ(ExtesionMethod::GetTimeCountLangStr(3900), "1h 5m");
  EXPECT_EQ(ExtesionMethod::GetTimeCountLangStr(75), "1:15");
}

TEST_F(ExtesionMethodTest, SignsAndSignedTexts) {
  EXPECT_EQ(ExtesionMethod::signEnumToChar(Tolvane::SignT::DownLineSign), '_');
  EXPECT_EQ(ExtesionMethod::signEnumToStr(Tolvane::SignT::ratioSign), "%");
  EXPECT_EQ(ExtesionMethod::GetAddSignStr(5), "+5");
  EXPECT_EQ(ExtesionMethod::GetMulSignCoinStr(3), "X3");
  EXPECT_TRUE(ExtesionMethod::ObjectToBool(ExtesionMethod::ToObject(true)));
  EXPECT_FALSE(ExtesionMethod::ObjectToBool(ExtesionMethod::ToObject(false)));
  // Only a stored bool counts: an int 1 or an empty value gives false instead of an exception.
  EXPECT_FALSE(ExtesionMethod::ObjectToBool(std::any(1)));
  EXPECT_FALSE(ExtesionMethod::ObjectToBool(std::any()));
}

TEST_F(ExtesionMethodTest, IntegerListsFromText) {
  struct Case {
    const char* text;
    char sep;
    std::vector<int> list;
  };
  // A part that is not a number becomes 0, and a value already in the list is left out while the
  // first order is kept. So "3,3,x,5" gives 3, 0, 5, and "a,b" gives a single 0.
  const Case cases[] = {{"3,3,x,5", ',', {3, 0, 5}}, {"", ',', {}}, {"1_2_1", '_', {1, 2}}, {"7", ',', {7}}, {"a,b", ',', {0}}};
  for (const auto& c : cases) EXPECT_EQ(ExtesionMethod::Str_ToList(c.text, c.sep), c.list) << c.text;
}

TEST_F(ExtesionMethodTest, RotationKeepsTheTailAndNeverDividesByZero) {
  using V = std::vector<std::string>;
  struct Case {
    V items;
    int shift, keep;
    V result;
  };
  // The list turns left by the shift, taken modulo the number of entries that may move, which is
  // the size minus the kept tail. With five entries and a tail of two, only a, b, c turn and d, e
  // stay; a shift of 5 over four entries acts like 1, and -1 turns right. When the tail covers the
  // list, that number is zero or less and no modulo may be taken.
  const Case cases[] = {
      {{"a", "b", "c", "d", "e"}, 1, 2, {"b", "c", "a", "d", "e"}},
      {{"a", "b", "c", "d"}, 5, 0, {"b", "c", "d", "a"}},
      {{"a", "b", "c"}, 0, 0, {"a", "b", "c"}},
      {{"a", "b", "c"}, 2, 3, {"a", "b", "c"}},  // every entry kept: nothing to rotate
      {{"a", "b"}, 1, 5, {"a", "b"}},
      {{"a", "b", "c"}, -1, 0, {"c", "a", "b"}},
      {{}, 3, 0, {}},
      {{"a", "b", "c"}, 1, -1, {"a", "b", "c"}},  // a keep-tail below zero leaves the list alone
      {{"a", "b", "c"}, 1, -100000, {"a", "b", "c"}},
  };
  for (const auto& c : cases) {
    V items = c.items;
    ExtesionMethod::AdjuestStrSort(items, c.shift, c.keep);
    EXPECT_EQ(items, c.result) << c.shift << "/" << c.keep;
  }
}

TEST_F(ExtesionMethodTest, LargeNumberTextsTakeTheUnitSizeFromTheLargeNumberTable) {
  Tolvane::LargeNumConfig k;
  k.mag = 3;
  // With mag 3 the unit K stands for three more digits.
  k.magName = "K";
  Tolvane::ConfigMgr::Instance().dicLargeNum.Add(k);
  // The result is a hundred times the number written: 1.5K is 1500 and gives "150000". Q has no
  // row in the table, so the letter stays in the text and only the two zeros are added. Text that
  // is empty or not a number gives "0".
  const std::pair<const char*, const char*> cases[] = {
      {"", "0"}, {"123", "12300"}, {"1.5K", "150000"}, {"12K", "1200000"}, {"7Q", "7Q00"}, {"1x5K", "0"}};
  for (auto& [in, out] : cases) EXPECT_EQ(Tolvane::BigNumExtension_M::GetLargeNumStr(in), out) << in;
}

TEST_F(ExtesionMethodTest, FloatsMadeWholeByPowersOfTen) {
  // Starts at a value that none of the results uses, so the checks show that the call writes it.
  int power = -1;
  // The value is multiplied by ten until it reaches 1, and the steps are counted: 0.05, 0.5, 5
  // makes two. 3.7 is already large enough, so it is just cut to 3 with a power of 0.
  EXPECT_EQ(ExtesionMethod::FloatToInt_Ratio(0.05f, power), 5);
  EXPECT_EQ(power, 2);
  EXPECT_EQ(ExtesionMethod::FloatToInt_Ratio(3.7f, power), 3);
  EXPECT_EQ(power, 0);
  EXPECT_EQ(ExtesionMethod::FloatToInt_Ratio(0.0f, power), 0);  // would never reach 1
  EXPECT_EQ(ExtesionMethod::FloatToInt_Ratio(-0.5f, power), 0);
  // This variant goes on until no fraction is left, so 2.5 becomes 25 with a power of 1.
  EXPECT_EQ(ExtesionMethod::FloatToInt(2.5f, power), 25);
  EXPECT_EQ(power, 1);
  EXPECT_EQ(ExtesionMethod::FloatToInt(7.0f, power), 7);
  EXPECT_EQ(power, 0);
}

TEST_F(ExtesionMethodTest, StackBottomAccessKeepsTheOrderOfTheRest) {
  std::stack<int> s;
  for (int v : {1, 2, 3}) s.push(v);  // top 3
  // The flag true means the bottom of the stack, which std::stack cannot reach by itself. From the
  // bottom the stack is now 0, 1, 2, 3.
  ExtesionMethod::Push(s, 0, true);
  EXPECT_EQ(ExtesionMethod::Peek(s, true), 0);
  EXPECT_EQ(ExtesionMethod::Pop(s, true), 0);
  EXPECT_EQ(ExtesionMethod::Pop(s, true), 1);
  // After two removals from the bottom the rest must still be in order, with 3 above 2.
  EXPECT_EQ(ExtesionMethod::Pop(s, false), 3);
  EXPECT_EQ(ExtesionMethod::Pop(s, false), 2);
  EXPECT_EQ(ExtesionMethod::Pop(s, true), 0);  // empty
}

TEST_F(ExtesionMethodTest, ActivityNamesComeFromTheTuningRecord) {
  // The name is read from this record, so it has to exist before the call.
  Tolvane::ConfigMgr::Instance().settingConfig = std::make_unique<Tolvane::SettingConfig>();
  Tolvane::ConfigMgr::Instance().settingConfig->TresureActivityName = "TreasureActivity";
  EXPECT_EQ(ExtesionMethod::ActivityTypeToStr(Tolvane::ActivityLevelType::NTreasureBoxLevel), "TreasureActivity");
  // A type without a name gives an empty text.
  EXPECT_EQ(ExtesionMethod::ActivityTypeToStr(Tolvane::ActivityLevelType::GiftLevel), "");
}

}  // namespace
}  // namespace foundation_test
