/*
 * Runs tables of text samples through the readers and writers of tube strings, pour records and
 * saved boards, and compares values, padding and logged errors. The first two groups are
 * parameterised: a row holds the input with the expected outcome, one test body reads it through
 * GetParam, and the row's name becomes the test's name. The saved board tests are plain ones that
 * check writing, reading back and refusal. LogCapture has to exist before the call under test,
 * since its lines are read afterwards.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/board/core/CupItemData.h"
#include "game/board/core/CupStepRecord.h"
#include "game/board/core/LevelDataRecoder.h"
#include "game/board/core/SavedBoardString.h"
#include "tests/game/board/core/BoardTestHost.h"

namespace {

using Tolvane::CupItemData;
using Tolvane::CupStepRecord;
using Tolvane::LevelDataRecoder;
using Tolvane::SavedBoardString;
using Tolvane::TubeReadOptions;

// One row for InitWaterInfo: the text and the three options go in, the remaining fields are what
// must come out. The record lists just the layers read, while waterInfo is padded with zeros up to
// the capacity, so "3/3/5" gives {3, 3, 5} and {3, 3, 5, 0}.
struct TubeCase {
  const char* name;
  std::string text;
  bool extended;
  bool endless;
  bool shift;  // plain colours shifted by one
  std::vector<int> record;
  std::vector<int> waterInfo;
  std::vector<int> mask;  // empty: no mask flags
  int waterNum;
  const char* error;  // the logged line, or empty
};
void PrintTo(const TubeCase& c, std::ostream* os) { *os << c.name; }

class TubeStringTest : public ::testing::TestWithParam<TubeCase> {};

TEST_P(TubeStringTest, Reads) {
  const auto& c = GetParam();
  boardtest::LogCapture log;
  LevelDataRecoder recoder;
  CupItemData tube;
  // Index 2 on a new recoder must give a list of three entries, with this tube's record in the
  // last one.
  tube.index = 2;
  tube.waterDates = c.text;
  tube.waterNum = 4;
  TubeReadOptions options;
  options.extended = c.extended;
  options.endless = c.endless;
  // The shift shows which form gets its colours mixed: plain "3/5" becomes {4, 6}, while the
  // extended row keeps 3, 3, 5 although its shift is on.
  if (c.shift) options.colorMix = [](int id) { return id + 1; };
  tube.InitWaterInfo(recoder, options);
  ASSERT_EQ(recoder.curCupDatas().size(), 3u);
  EXPECT_EQ(recoder.curCupDatas()[2], c.record);
  EXPECT_EQ(tube.waterInfo, c.waterInfo);
  EXPECT_EQ(tube.hasMaskInfo, !c.mask.empty());
  if (!c.mask.empty()) {
    EXPECT_EQ(tube.maskInfo, c.mask);
  }
  EXPECT_EQ(tube.waterNum, c.waterNum);
  // The log is searched just for rows that name a line.
  if (*c.error) {
    EXPECT_TRUE(log.Has(c.error)) << c.error;
  }
}

// A zero ends the tube, so "3/0/5" keeps {3}, but an unreadable part counts as colour 0 and
// reading goes on, so "3/x/5" keeps {3, 0, 5}. Layers beyond the capacity are kept without raising
// waterNum, unless the endless option is on: then five parts make it 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, TubeStringTest,
    ::testing::Values(
        TubeCase{"Hash", "#", false, false, false, {}, {0, 0, 0, 0}, {}, 4, ""},
        TubeCase{"EmptyText", "", false, false, false, {}, {0, 0, 0, 0}, {}, 4, ""},
        TubeCase{"HashPrefix", "#9/3", false, false, false, {}, {0, 0, 0, 0}, {}, 4, ""},
        TubeCase{"PlainBottomFirst", "3/3/5", false, false, false, {3, 3, 5}, {3, 3, 5, 0}, {}, 4, ""},
        TubeCase{"ZeroEndsTube", "3/0/5", false, false, false, {3}, {3, 0, 0, 0}, {}, 4, ""},
        TubeCase{"ZeroPrefixEndsTube", "3/07/5", false, false, false, {3}, {3, 0, 0, 0}, {}, 4, ""},
        TubeCase{"BadPartIsColourZero", "3/x/5", false, false, false, {3, 0, 5}, {3, 0, 5, 0}, {}, 4,
                 "Error:水量数值x解析错误!!"},
        TubeCase{"MoreLayersThanCapacity", "1/2/3/4/5", false, false, false, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {}, 4, ""},
        TubeCase{"PlainShiftsColours", "3/5", false, false, true, {4, 6}, {4, 6, 0, 0}, {}, 4, ""},
        TubeCase{"ExtendedWithMasks", "3_0/3_0/5_1/0_0", true, false, true, {3, 3, 5}, {3, 3, 5, 0}, {0, 0, 1, 0}, 4, ""},
        TubeCase{"ExtendedBadMask", "3_x/4", true, false, false, {3, 4}, {3, 4, 0, 0}, {0, 0, 0, 0}, 4,
                 "Error:水量数值x->3_x解析错误!!"},
        TubeCase{"EndlessTakesPartCount", "1/2/3/4/5", false, true, false, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {}, 5, ""},
        TubeCase{"EndlessOnePartKeepsCapacity", "6", false, true, false, {6}, {6, 0, 0, 0}, {}, 4, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
  const char* name;
  std::string text;
  bool ok;
  const char* error;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepRecordTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepRecordTest, Parses) {
  const auto& c = GetParam();
  CupStepRecord step;
  CupStepRecord::Error error;
  // The 6 is the number of tubes, so indexes 0 to 5 pass and 6 is refused.
  EXPECT_EQ(CupStepRecord::TryParse(c.text, 6, step, &error, true), c.ok);
  if (c.ok) {
    // The text that an accepted record writes must itself be accepted, also when no error object
    // is passed.
    EXPECT_EQ(CupStepRecord::TryParse(step.ToString(), 6, step, nullptr, true), true);
  } else {
    EXPECT_EQ(error.Message(), c.error);
  }
}

// An unreadable sixth field is reported under the colour label with the fifth field's value, here
// 1. A missing field prints nothing after the colon, and a count too large for an int is refused
// rather than wrapped.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepRecordTest,
    ::testing::Values(StepCase{"Seven", "2_5_1_7_0_4_0", true, ""}, StepCase{"SixIsKindZero", "2_5_1_7_0_4", true, ""},
                      StepCase{"FromPastBoard", "6_1_1_7_0_4_0", false, "ReadOneCupStep Error：倒水管子索引解析出错：6"},
                      StepCase{"NegativeTo", "1_-1_1_7_0_4_0", false, "ReadOneCupStep Error：收水管子索引解析出错：-1"},
                      StepCase{"BadCount", "1_2_z_7_0_4_0", false, "ReadOneCupStep Error：操作水量解析出错：z"},
                      StepCase{"ColourZero", "1_2_1_0_0_4_0", false, "ReadOneCupStep Error：颜色ID解析出错：0"},
                      StepCase{"BadCapacityShowsPourType", "1_2_1_7_1_q", false,
                               "ReadOneCupStep Error：颜色ID解析出错：1"},
                      StepCase{"Truncated", "1_2", false, "ReadOneCupStep Error：操作水量解析出错："},
                      StepCase{"Overflow", "1_2_99999999999_7_0_4_0", false,
                               "ReadOneCupStep Error：操作水量解析出错：99999999999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedBoardString, FormatsSlotsWithMasks) {
  // Three layers in four slots leave one slot to be filled with 0_0; the third flag marks the 5.
  EXPECT_EQ(SavedBoardString::FormatTube({3, 3, 5}, 4, {false, false, true, false}), "3_0/3_0/5_1/0_0");
  EXPECT_EQ(SavedBoardString::FormatTube({}, 4, {}), "");
}

TEST(SavedBoardString, ReadsBackWhatItWrites) {
  std::vector<SavedBoardString::Tube> tubes;
  ASSERT_TRUE(SavedBoardString::TryParse({"3_0/3_0/5_1/0_0", "", "7_0/7_0/7_0/7_0"}, 4, tubes));
  ASSERT_EQ(tubes.size(), 3u);
  // The trailing 0_0 slot is dropped on reading, leaving three colours and three masks.
  EXPECT_EQ(tubes[0].colours, (std::vector<int>{3, 3, 5}));
  EXPECT_EQ(tubes[0].masks, (std::vector<int>{0, 0, 1}));
  EXPECT_TRUE(tubes[1].colours.empty());
  EXPECT_EQ(tubes[2].colours.size(), 4u);
}

// In turn: an unreadable mask after a good tube, a mask of 2, a slot with three fields, a negative
// colour, and five slots for a capacity of four.
TEST(SavedBoardString, DamagedBoardIsRefusedWhole) {
  for (const std::vector<std::string>& texts : std::vector<std::vector<std::string>>{
           {"3_0/3_0", "5_x"}, {"3_0", "5_2"}, {"3_0_1"}, {"-4_0"}, {"1_0/1_0/1_0/1_0/1_0"}}) {
    boardtest::LogCapture log;
    std::vector<SavedBoardString::Tube> tubes(1);
    // A marker value that would be lost if the good first tube were stored before the second one
    // fails.
    tubes[0].colours = {42};
    EXPECT_FALSE(SavedBoardString::TryParse(texts, 4, tubes)) << texts.back();
    EXPECT_EQ(tubes.size(), 1u) << "left untouched";
    EXPECT_EQ(tubes[0].colours, std::vector<int>{42});
    EXPECT_FALSE(log.lines.empty());
  }
}

}  // namespace
