/*
 * Checks how text becomes placed runs: ParseRichText cuts marked-up text into coloured spans, and
 * LayoutText breaks text into lines and runs, one face to a run, inside a box. MeasureText
 * supplies the natural size without a box, and most boxes and expected positions are worked out
 * from it, so they follow the metrics of the installed fonts. The layout fixtures skip when a
 * default face is missing. The last tests use the shared FontLibrary directly, for refused data
 * and for the default faces.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// The two lists run in parallel, one entry for each expected span, and must have equal length: the
// test checks the span count against texts only and then indexes both.
struct RichCase {
  const char* input;
  std::vector<std::string> texts;
  std::vector<DrawColor> colors;
};

const DrawColor kWhite{1, 1, 1, 1};
const DrawColor kRed{1, 0, 0, 1};

// A closing colour tag returns to the enclosing colour, so "z" is red again after the nested
// green, whose alpha 80 in hex is 128/255. Bold and italic tags split spans without changing the
// colour. A colour that cannot be read leaves its opening and closing tags in the text, and an
// unclosed tag colours the rest.
const RichCase kRich[] = {
    {"plain", {"plain"}, {kWhite}},
    {"a<color=#ff0000>b</color>c", {"a", "b", "c"}, {kWhite, kRed, kWhite}},
    {"<color=red>x<color=#00ff0080>y</color>z</color>", {"x", "y", "z"}, {kRed, {0, 1, 0, 128 / 255.0f}, kRed}},
    {"<b>bold</b> and <i>it</i>", {"bold", " and ", "it"}, {kWhite, kWhite, kWhite}},
    {"<color=nope>kept</color>", {"<color=nope>kept</color>"}, {kWhite}},
    {"a<color=\"#ff0000\">b</color>c", {"a", "b", "c"}, {kWhite, kRed, kWhite}},
    {"<color=\"#ff0000>kept</color>", {"<color=\"#ff0000>kept</color>"}, {kWhite}},
    {"1 < 2 > 0", {"1 < 2 > 0"}, {kWhite}},
    {"unclosed <color=#f00>red", {"unclosed ", "red"}, {kWhite, kRed}},
};

class RichTextTest : public testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, SplitsIntoColouredSpans) {
  const RichCase& c = GetParam();
  auto spans = ParseRichText(c.input, kWhite, true);
  // Stops here on a wrong count, since the loop would index past the expected lists.
  ASSERT_EQ(spans.size(), c.texts.size()) << c.input;
  for (size_t i = 0; i < spans.size(); ++i) {
    EXPECT_EQ(spans[i].text, c.texts[i]) << c.input;
    EXPECT_NEAR(spans[i].color.r, c.colors[i].r, 1e-3) << c.input;
    EXPECT_NEAR(spans[i].color.g, c.colors[i].g, 1e-3) << c.input;
    EXPECT_NEAR(spans[i].color.a, c.colors[i].a, 1e-3) << c.input;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RichTextTest, testing::ValuesIn(kRich));

class TextLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!FontLibrary::Instance().DefaultLatin() || !FontLibrary::Instance().DefaultCjk())
      GTEST_SKIP() << "system fonts missing";
  }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters) {
  TextStyle s;
  s.fontSize = 20;
  auto one = MeasureText("water sort", s);
  EXPECT_EQ(one.lineCount, 1);
  // One unit more than "water sort" needs leaves no room for "puzzle", so the first line must end
  // there, and its run leaves out the space at the break.
  auto wrapped = LayoutText("water sort puzzle game", s, one.width + 1, 500);
  EXPECT_GE(wrapped.lineCount, 2);
  EXPECT_EQ(wrapped.runs.front().text, "water sort");  // breaks after the space

  auto cjk = MeasureText("你好世界", s);
  // Half the width of four characters plus one unit holds two of them, so the break falls between
  // characters with no space to help.
  auto cjkWrapped = LayoutText("你好世界", s, cjk.width / 2 + 1, 500);
  EXPECT_EQ(cjkWrapped.lineCount, 2);
  ASSERT_EQ(cjkWrapped.runs.size(), 2u);
  EXPECT_EQ(cjkWrapped.runs[0].text, "你好");
  EXPECT_EQ(cjkWrapped.runs[0].face, FontLibrary::Instance().DefaultCjk());
  // Baselines grow downwards, so the second line has the larger one.
  EXPECT_GT(cjkWrapped.runs[1].baseline, cjkWrapped.runs[0].baseline);
}

TEST_F(TextLayoutTest, MixedScriptsPickAFacePerGlyph) {
  TextStyle s;
  auto r = MeasureText("Level 关卡 3", s);
  // A run ends where the face changes: "Level " is Latin, the two Chinese characters are CJK, and
  // the space before the 3 is back with Latin.
  ASSERT_EQ(r.runs.size(), 3u);
  EXPECT_EQ(r.runs[0].face, FontLibrary::Instance().DefaultLatin());
  EXPECT_EQ(r.runs[1].face, FontLibrary::Instance().DefaultCjk());
  EXPECT_EQ(r.runs[2].text, " 3");
}

struct AlignCase {
  TextAlignH h;
  TextAlignV v;
  float xFactor, yFactor;  // where the free space goes: 0, 0.5, 1
};

// TextLayoutTest brings the font check and is already a testing::Test, so only the parameter
// interface is added; TestWithParam would bring in a second Test base.
class AlignTest : public TextLayoutTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, PlacesTheBlockInTheBox) {
  const AlignCase& c = GetParam();
  TextStyle s;
  s.fontSize = 16;
  s.alignH = c.h;
  s.alignV = c.v;
  TextStyle plain;
  plain.fontSize = 16;
  auto natural = MeasureText("Hi", plain);
  auto r = LayoutText("Hi", s, 200, 100);
  ASSERT_EQ(r.runs.size(), 1u);
  // The free width is shared out by the factor: if "Hi" were 20 wide, centring would put x at (200
  // - 20) * 0.5 = 90.
  EXPECT_NEAR(r.runs[0].x, (200 - natural.width) * c.xFactor, 1e-3);
  // Subtracting the natural baseline cancels the font's ascent and leaves only the shift caused by
  // vertical alignment.
  EXPECT_NEAR(r.runs[0].baseline - natural.runs[0].baseline, (100 - natural.height) * c.yFactor, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, AlignTest,
                         testing::Values(AlignCase{TextAlignH::Left, TextAlignV::Top, 0, 0},
                                         AlignCase{TextAlignH::Center, TextAlignV::Middle, 0.5f, 0.5f},
                                         AlignCase{TextAlignH::Right, TextAlignV::Bottom, 1, 1}));

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFitsAndLineSpacingScalesLines) {
  TextStyle s;
  s.bestFit = true;
  s.minSize = 8;
  s.maxSize = 60;
  s.wrap = false;
  auto r = LayoutText("Congratulations", s, 120, 40);
  EXPECT_GE(r.fontSizeUsed, 8);
  EXPECT_LT(r.fontSizeUsed, 60);
  EXPECT_LE(r.width, 120.01f);
  TextStyle bigger = s;
  bigger.bestFit = false;
  // One size up must overflow the 120 width, which shows that the search did not stop early and
  // that width, not height, was the limit.
  bigger.fontSize = r.fontSizeUsed + 1;
  EXPECT_GT(MeasureText("Congratulations", bigger).width, 120);  // one larger would not fit

  TextStyle spaced;
  spaced.lineSpacing = 2;
  TextStyle normal;
  // The height of both lines doubles, the last one included, not just the gap between them.
  EXPECT_NEAR(MeasureText("a\nb", spaced).height, 2 * MeasureText("a\nb", normal).height, 1e-3);
}

// A wrapping best-fit label shrinks until each word stays whole ("Rewar/d"
// fits the box's height but reads wrong); CJK text still breaks anywhere.
TEST_F(TextLayoutTest, WrappingBestFitShrinksRatherThanSplitAWord) {
  TextStyle s;
  s.bestFit = true;
  s.minSize = 10;
  s.maxSize = 40;
  TextStyle fixed;
  fixed.fontSize = 40;
  // The box is 80% of the word's width at size 40, so "Reward" can only stay whole at a size near
  // 32 or below.
  const float box = MeasureText("Reward", fixed).width * 0.8f;
  EXPECT_EQ(LayoutText("Reward", fixed, box, 500).lineCount, 2) << "at a fixed size the word splits";
  auto r = LayoutText("Puzzle Reward", s, box, 500);
  EXPECT_LT(r.fontSizeUsed, 40);
  EXPECT_LE(r.width, box + 0.01f);
  ASSERT_EQ(r.runs.size(), 2u);
  EXPECT_EQ(r.runs[0].text, "Puzzle");
  EXPECT_EQ(r.runs[1].text, "Reward");
  // CJK breaks between any two characters: no need to shrink.
  auto cjk = LayoutText("拼图奖励", s, MeasureText("拼图", fixed).width + 1, 500);
  EXPECT_EQ(cjk.fontSizeUsed, 40);
  EXPECT_EQ(cjk.lineCount, 2);
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheBoxAndBadUtf8IsReplaced) {
  TextStyle s;
  s.truncate = true;
  auto full = MeasureText("one\ntwo\nthree", s);
  // Two thirds of the three-line height fits exactly two lines; the extra half unit keeps rounding
  // from dropping the second.
  auto cut = LayoutText("one\ntwo\nthree", s, 200, full.height / 3 * 2 + 0.5f);
  EXPECT_EQ(cut.runs.size(), 2u);
  // The bytes ff and fe never occur in valid UTF-8. The literal is split before "b" because b is a
  // hex digit and would otherwise be read as part of the escape.
  auto bad = MeasureText(std::string("a\xff\xfe" "b"), s);
  EXPECT_GT(bad.width, 0);
}

}  // namespace

namespace {

TEST(FontLibraryTest, BytesThatAreNoFontAreRefusedOnceAndTextFallsBack) {
  int errors = 0;
  int id = engine::Debug::AddListener([&](const std::string&, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) ++errors;
  });
  auto& lib = engine::FontLibrary::Instance();
  std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(lib.Register("broken", garbage));
  EXPECT_FALSE(lib.Register("broken", garbage));
  EXPECT_FALSE(lib.Register("empty", {}));
  // The listener captures the local counter by reference, so it must be removed before the test
  // returns. Removing it here also keeps anything logged by the measuring below out of the count.
  engine::Debug::RemoveListener(id);
  // Three refusals but two errors: the repeated "broken" is refused silently, while "empty" is
  // reported under its own key.
  EXPECT_EQ(errors, 2);
  engine::TextStyle s;
  s.font = "broken";
  auto r = engine::MeasureText("still measured", s);
  EXPECT_GT(r.width, 0);
  // The face is compared only where a Latin default exists, as this test does not skip without
  // system fonts.
  if (lib.DefaultLatin()) {
    EXPECT_EQ(r.runs.front().face, lib.DefaultLatin());
  }
}

TEST(FontLibraryTest, DefaultsReadAheadAreTheSystemFacesWhole) {
  // Started as the program starts; again is nothing.
  engine::FontLibrary::ReadDefaultsAhead();
  engine::FontLibrary::ReadDefaultsAhead();
  auto& lib = engine::FontLibrary::Instance();
  const struct {
    const engine::FontFace* face;
    const char* key;
    const char* file;
    std::uint32_t glyph;
  } faces[] = {{lib.DefaultLatin(), engine::FontLibrary::kLatinKey, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 'A'},
               {lib.DefaultCjk(), engine::FontLibrary::kCjkKey, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0x4E2D}};
  for (const auto& f : faces) {
    SCOPED_TRACE(f.key);
    // Unlike the layout fixtures, a missing default face is a failure here, and it must stop the
    // test before the face is dereferenced.
    ASSERT_NE(f.face, nullptr);
    EXPECT_EQ(f.face->Key(), f.key);
    // Equal sizes show that the whole file was read, and the glyph lookup that follows shows the
    // face is usable.
    EXPECT_EQ(f.face->Bytes().size(), std::filesystem::file_size(f.file));
    EXPECT_TRUE(f.face->HasGlyph(f.glyph));
  }
}

}  // namespace
