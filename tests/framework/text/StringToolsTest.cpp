/*
 * Checks the regex, text and version helpers of StringTools and the path helpers of FilePathHelper
 * against literal inputs and results. Several helpers report "nothing found" as std::nullopt,
 * while a malformed pattern or version part throws std::invalid_argument. The two classes share
 * some method names but cut differently, so a result from one says nothing about the other.
 */
#include <gtest/gtest.h>

#include "framework/files/FilePathHelper.h"
#include "framework/text/StringTools.h"

using namespace GameFramework::Tools;
using Opt = std::optional<std::string>;

TEST(StringTools, Matching) {
  EXPECT_EQ(StringTools::GetFirstMatch("abc123def45", "[0-9]+"), Opt("123"));
  EXPECT_EQ(StringTools::GetFirstMatch("abc", "x*"), std::nullopt);  // only the empty match
  EXPECT_EQ(StringTools::GetFirstMatch("", "a"), std::nullopt);
  EXPECT_EQ(StringTools::GetFirstMatch("abc", ""), std::nullopt);
  EXPECT_EQ(StringTools::GetAllMatchs("a1b22c333", "[0-9]+"), (std::vector<std::string>{"1", "22", "333"}));
  EXPECT_EQ(StringTools::GetAllMatchs("abc", "[0-9]+"), std::nullopt);
  // Both lookarounds limit the match without entering it, so only 30 comes back. The default
  // std::regex grammar has no lookbehind, so the matcher must accept more than that.
  EXPECT_EQ(StringTools::GetFirstMatch("price: 30元", "(?<=: )[0-9]+(?=元)"), Opt("30"));
  EXPECT_EQ(StringTools::Replace("a1b2", "[0-9]", "#"), Opt("a#b#"));
  // An empty replacement gives no result rather than "ab", so this call cannot be used to delete
  // matches.
  EXPECT_EQ(StringTools::Replace("a1b2", "[0-9]", ""), std::nullopt);
  EXPECT_EQ(StringTools::Split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(StringTools::SplitStr("a..b.", '.'), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(StringTools::SplitStr("", '.'), std::nullopt);
  EXPECT_THROW(StringTools::GetFirstMatch("abc", "(unclosed"), std::invalid_argument);
}

TEST(StringTools, ExtensionsNumbersAndCuts) {
  EXPECT_EQ(StringTools::GetExName("a.tar.gz"), Opt("gz"));
  EXPECT_EQ(StringTools::RemoveExName("a.tar.gz"), "a.tar");
  EXPECT_EQ(StringTools::GetExName("name."), std::nullopt);
  EXPECT_EQ(StringTools::GetExName("name"), std::nullopt);
  EXPECT_EQ(StringTools::RemoveExName("name"), "name");
  EXPECT_EQ(StringTools::ChangePathFormat("a\\b\\c"), "a/b/c");
  EXPECT_EQ(StringTools::RemoveReturn("a\r\nb\rc\nd"), "abcd");
  for (auto [text, ok] : std::vector<std::pair<std::string, bool>>{
           {"-12", true}, {"3.", true}, {"3.25", true}, {"+1", false}, {".5", false}, {"1e3", false}, {" 1", false}})
    EXPECT_EQ(StringTools::IsNumber(text), ok) << text;
  EXPECT_EQ(StringTools::SubstringIndexOf("a/b/c", '/', 0), "a");
  EXPECT_EQ(StringTools::SubstringIndexOf("a/b/c", '/', 1), "a/b");
  // An index past the last separator falls back to that last one, so 5 cuts where 1 did. A
  // negative index leaves the text whole.
  EXPECT_EQ(StringTools::SubstringIndexOf("a/b/c", '/', 5), "a/b");
  EXPECT_EQ(StringTools::SubstringIndexOf("abc", '/', 0), "abc");
  EXPECT_EQ(StringTools::SubstringIndexOf("a/b", '/', -1), "a/b");
  EXPECT_EQ(StringTools::String2Unicode("A"), 65);
  EXPECT_EQ(StringTools::String2Unicode("中"), 0x4E2D);
  EXPECT_EQ(StringTools::String2Unicodes("a中"), (std::vector<int>{97, 0x4E2D}));
}

TEST(StringTools, VersionComparison) {
  // Parts compare as numbers: "1.2.10" is newer than "1.2.9", where text order would say the
  // reverse. "1.3" is not newer than "1.3.0", and an empty current version needs the update.
  struct Case { const char* nw; const char* cur; bool need; } cases[] = {
      {"1.2.10", "1.2.9", true}, {"1.3", "1.3.0", false}, {"1.3.1", "1.3", true}, {"1.0", "2.0", false},
      {"1.0", "", true},         {"2", "10", false},      {"1.2", "1.2", false}};
  for (auto c : cases) EXPECT_EQ(StringTools::isNeedUpdata(c.nw, c.cur), c.need) << c.nw << " vs " << c.cur;
  EXPECT_THROW(StringTools::isNeedUpdata("1.x", "1.0"), std::invalid_argument);
}

TEST(StringTools, PlaceholderFormat) {
  EXPECT_EQ(StringTools::Format("{0}-{0}", {"a"}), "a-a");
  // Six arguments are given, yet index 5 stays literal, so having an argument for a placeholder is
  // not enough.
  EXPECT_EQ(StringTools::Format("only {5}", {"a", "b", "c", "d", "e", "f"}), "only {5}");
  EXPECT_EQ(StringTools::Format("{1}{0}", {"x", "y"}), "yx");
  EXPECT_EQ(StringTools::Format("{0} {1}", {"x"}), "x {1}");
  EXPECT_EQ(StringTools::Format("plain", {"x"}), "plain");
}

TEST(FilePathHelper, NamesOutOfPaths) {
  // Both results need a separator in the path: a bare "name.txt" gives neither. After a separator,
  // a last part without a dot serves as its own extension, as "name" does.
  struct Case { const char* path; Opt ext, file; } cases[] = {
      {"a/b/name.txt", "txt", "name.txt"}, {"a/b/x.tar.gz", "gz", "x.tar.gz"}, {"a/b/name", "name", "name"},
      {"name.txt", std::nullopt, std::nullopt}, {"C:\\d\\f.bytes", "bytes", "f.bytes"}, {"", std::nullopt, std::nullopt},
  };
  for (auto& c : cases) {
    EXPECT_EQ(FilePathHelper::GetExName(c.path), c.ext) << c.path;
    EXPECT_EQ(FilePathHelper::GetFileName(c.path), c.file) << c.path;
  }
  EXPECT_EQ(FilePathHelper::GetTableName("C:\\cfg\\Level.json"), Opt("Level"));
  EXPECT_EQ(FilePathHelper::GetTableName("cfg/Level.json"), std::nullopt);
  EXPECT_EQ(FilePathHelper::GetPackName("C:\\packs\\mainpack"), Opt("mainpack"));
  EXPECT_EQ(FilePathHelper::GetPackName("C:\\packs\\main.pack"), std::nullopt);
  // The cut is at the first dot, giving "a/x", whereas StringTools::RemoveExName turns "a.tar.gz"
  // into "a.tar".
  EXPECT_EQ(FilePathHelper::RemoveExName("a/x.tar.gz"), "a/x");
  EXPECT_EQ(FilePathHelper::RemoveExName("noext"), "noext");
}
