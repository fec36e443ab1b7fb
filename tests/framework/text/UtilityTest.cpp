/*
 * Checks text formatting, unit and byte conversion, checksums, path building and the loose
 * std::any conversions against literal results. Bad input to the Utility helpers mostly surfaces
 * as GameFrameworkException, while Utils::Int throws std::invalid_argument. The screen DPI is
 * state shared through Utility::Converter, so the test that sets it puts it back to 0 after its
 * unit checks.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/base/GameFrameworkException.h"
#include "framework/text/Utility.h"
#include "framework/random/Utils.h"

using namespace GameFramework;

namespace {
// An argument whose text conversion formats again.
struct Nested {
  int v;
  // Runs Format while an outer Format is still building its text, so a buffer shared by both calls
  // would lose what the outer one had written.
  std::string ToString() const { return Utility::Text::Format("<{0}>", v); }
};
}  // namespace

TEST(UtilityText, FormatItems) {
  // Doubled braces stand for literal ones, so "{{{0}}}" gives "{a}". A width after the comma pads
  // on the left, a negative one on the right. Item 5 is a float and must print as 0.1, not with
  // the longer digits of its double value.
  struct Case { std::string fmt; std::string out; } cases[] = {
      {"{0}-{1}", "a-7"}, {"{1}{0}{1}", "7a7"}, {"{{{0}}}", "{a}"}, {"[{0,3}]", "[  a]"}, {"[{0,-3}]", "[a  ]"},
      {"{1:D3}", "007"}, {"{2:x8}", "000000ff"}, {"{2:X}", "FF"}, {"{3}", "0.5"}, {"{3:F2}", "0.50"},
      {"{4}", "True"}, {"{5}", "0.1"}, {"{6:x8}", "ffffffff"}, {"{6}", "-1"},
  };
  for (auto& c : cases) EXPECT_EQ(Utility::Text::Format(c.fmt, "a", 7, 255u, 0.5, true, 0.1f, -1), c.out) << c.fmt;
  for (std::string bad : {"{", "{x}", "}", "{9}"})
    EXPECT_THROW(Utility::Text::Format(bad, "a"), GameFrameworkException) << bad;
}

TEST(UtilityText, NestedFormatReturnsEachCompleteText) {
  EXPECT_EQ(Utility::Text::Format("a={0} b={1}!", Nested{1}, Nested{2}), "a=<1> b=<2>!");
  EXPECT_EQ(Utility::Text::Format("{0}", Nested{3}), "<3>");
  std::string other;
  std::thread t([&] { other = Utility::Text::Format("{0}{0}", "t"); });
  // The thread writes other, so it may be read only after the join.
  t.join();
  EXPECT_EQ(other, "tt");
}

TEST(UtilityText, LinesNamesAndFullNames) {
  EXPECT_EQ(Utility::Text::SplitToLines("a\r\nb\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Utility::Text::SplitToLines("a\r\rb"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_TRUE(Utility::Text::SplitToLines("").empty());
  // The m_ prefix goes, and a space marks the step from small letter to capital, so the run HP
  // stays together.
  EXPECT_EQ(Utility::Text::FieldNameForDisplay("m_MaxHP"), "Max HP");
  EXPECT_EQ(Utility::Text::FieldNameForDisplay("playerName"), "player Name");
  EXPECT_EQ(Utility::Text::FieldNameForDisplay(""), "");
  EXPECT_EQ(Utility::Text::GetFullName("GameFramework.UIFormObject", ""), "GameFramework.UIFormObject");
  EXPECT_EQ(Utility::Text::GetFullName("GameFramework.UIFormObject", "NormalPool"), "GameFramework.UIFormObject.NormalPool");
}

TEST(UtilityConverter, UnitsAndBytes) {
  // With a DPI of 0 the conversion throws until a real value is set. At 96, 96 pixels make one
  // inch, or 2.54 cm.
  Utility::Converter::SetScreenDpi(0);
  EXPECT_THROW(Utility::Converter::GetCentimetersFromPixels(96), GameFrameworkException);
  Utility::Converter::SetScreenDpi(96);
  EXPECT_FLOAT_EQ(Utility::Converter::GetCentimetersFromPixels(96), 2.54f);
  EXPECT_FLOAT_EQ(Utility::Converter::GetInchesFromPixels(48), 0.5f);
  EXPECT_NEAR(Utility::Converter::GetPixelsFromCentimeters(2.54f), 96.0f, 1e-3);
  Utility::Converter::SetScreenDpi(0);
  auto b = Utility::Converter::GetBytesFromInt(-2);
  // The low byte comes first: -2 is 0xFFFFFFFE. GetCrc32 below returns its high byte first
  // instead.
  EXPECT_EQ(b, (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Utility::Converter::GetIntFromBytes(b), -2);
  EXPECT_EQ(Utility::Converter::GetIntFromBytes({0, 1, 0, 0, 0}, 1), 1);
  EXPECT_THROW(Utility::Converter::GetIntFromBytes({1, 2, 3}), GameFrameworkException);
  EXPECT_EQ(Utility::Converter::GetString({'a', 'b', 'c'}, 1, 2), "bc");
}

TEST(UtilityVerifierAndPath, ChecksumsAndNames) {
  std::vector<uint8_t> text = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(Utility::Verifier::GetCrc32(text), (std::vector<uint8_t>{0xCB, 0xF4, 0x39, 0x26}));
  EXPECT_EQ(Utility::Verifier::GetCrc32(std::string("/no/such/file")), (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(Utility::Path::GetResourceNameWithCrc32AndSuffix("a", 255), "a.000000ff.dat");
  EXPECT_EQ(Utility::Path::GetResourceNameWithSuffix("a"), "a.dat");
  EXPECT_THROW(Utility::Path::GetResourceNameWithSuffix(""), GameFrameworkException);
  EXPECT_EQ(Utility::Path::GetCombinePath({"a\\b", "c", "/root", "d"}), "/root/d");
  EXPECT_EQ(Utility::Path::GetCombinePath({"a\\b", "c"}), "a/b/c");
  EXPECT_EQ(Utility::Path::GetRemotePath({"/data", "x.txt"}), "file:////data/x.txt");
  EXPECT_EQ(Utility::Path::GetRemotePath({"http://h", "x"}), "http://h/x");
  EXPECT_FALSE(Utility::Path::GetCombinePath({}));
  EXPECT_THROW(Utility::Path::RemoveEmptyDirectory(""), GameFrameworkException);
}

TEST(Utils, ConversionsAndIds) {
  // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(Utils::Int(std::any(2.5)), 2);
  EXPECT_EQ(Utils::Int(std::any(3.5)), 4);
  EXPECT_EQ(Utils::Int(std::any(std::string("-12"))), -12);
  EXPECT_EQ(Utils::Int(std::any(true)), 1);
  EXPECT_EQ(Utils::Int(std::any()), 0);
  EXPECT_THROW(Utils::Int(std::any(std::string("1.5"))), std::invalid_argument);
  EXPECT_EQ(Utils::Long(std::any(std::string("9000000000"))), 9000000000LL);
  EXPECT_FLOAT_EQ(Utils::Float(std::any(1.234)), 1.23f);
  EXPECT_FLOAT_EQ(Utils::Float(std::any(std::string("2.5"))), 2.5f);
  EXPECT_EQ(Utils::Uid("item_12"), "12");
  EXPECT_EQ(Utils::Uid("plain"), "plain");
  std::vector<int> exclude = {0};
  // The upper bound is exclusive, so with 0 excluded only 1 is left. Twenty draws make a lucky
  // pass unlikely.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::RandomId(0, 2, &exclude), 1);
  std::vector<int> all = {0, 1};
  EXPECT_EQ(Utils::RandomId(0, 2, &all), 0);  // nothing left: no endless loop
}
