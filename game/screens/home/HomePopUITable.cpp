// The screen each home queue entry opens, by entry value.
#include "game/screens/home/HomeMenuUICtrl.h"

namespace Tolvane {

namespace {
// One entry of kRows: name is what PopUIName returns, screen what PopUIScreenOf returns. A row
// holds no key of its own; its position is the entry value, so inserting a row shifts every row
// after it. The array size rejects a surplus row at compile time, but a missing one still compiles
// and leaves a last row with a null name.
struct Row {
  const char* name;
  PopUIScreen screen;
};

// GiftGetType.GiftLevel 0, BoxTip.BoxFind 2 / FindKey 0 / LoseKey 1; TrophyChallUI is opened by the controller.
const Row kRows[kLastPopUI + 1] = {
    {"NTreasureOpenBoxUI", {"OpenNTreasurePopUI", {}}},
    {"WheelEvDayReward", {"WheelRewardUI", {}}},
    {"DiamondSpuzzleUnlockUI", {"DiamondSpuzzleUnlockUI", {}}},
    {"EvDayReward", {"EvDayRewardUI", {}}},
    {"FirstPassFlagUI", {"FirstPassLevelUI", {}}},
    {"UnlockDairlyModel", {"DairlyModelUnlockPopUI", {}}},
    {"EndgameLevelSelectUI", {"EndgameSelectUI", {}}},
    {"TrophyChallUI", {"TrophyChallUI", {}}},
    {"EndgameLevelUnlockPopUI", {"EndgameLevelUnlockPopUI", {}}},
    {"StickLevelUnlockPopUI", {"StickModelUnlockPopUI", {}}},
    {"SavePortUnlockUI", {"SavePortUnlockPopUI", {}}},
    {"RaceStartUI", {"RaceStartUI", {}}},
    {"RaceSucUI", {"RaceCompleSucUI", {}}},
    {"RaceFailUI", {"RaceCompleFailUI", {}}},
    {"GetTreaseBoxUI", {"TreasureTipUI", {2}}},
    {"GetTreaseKeyUI", {"TreasureTipUI", {0}}},
    {"LoseKeyUI", {"TreasureTipUI", {1}}},
    {"GetGiftUI", {"GiftGetUI", {0}}},
    {"DairlyGiftGetUI", {"", {}}},
    {"DairlyLevelUI", {"EveryChallLevelUI", {}}},
    {"ValentineNoticeUI", {"ValentineNoticeUI", {}}},
    {"NewYearNoticeUI", {"NewYearNoticeUI", {}}},
    {"NewYearActivityUI", {"NewYearActivityUI", {}}},
    {"ValentineActivityUI", {"ValentineActivityUI", {}}},
    {"EndlessLevelUnlockUI", {"EndLessUnlockPopUI", {}}},
    {"EndlessEndUI", {"EndLessEndUI", {}}},
    {"SpecialGiftUI", {"SpecialGiftUI", {}}},
    {"ChampionshipStartUI", {"RaceStartUI", {}}},
    {"ChampionshipSucUI", {"RaceCompleSucUI", {}}},
    {"ChampionshipFailUI", {"RaceCompleFailUI", {}}},
    {"NTreasureFindBoxUI", {"NTreasureBoxFindUI", {}}},
    {"NEveryChallUnlockPopUI", {"EveryChallUnlockPopUI", {}}},
    {"EnterH5UnlockPopUI", {"EnterH5UnlockPopUI", {}}},
    {"TrophyChallUnlockPopUI", {"TrophyChallUnlockPopUI", {}}},
    {"OnlineLevelStartUI", {"OnlineLevelUI", {false}}},
    {"OnlineLevelPuzzleUI", {"OnlineLevelPuzzleUI", {}}},
    {"DragonActivityUnlockUI", {"DiagonActivityUnlockUI", {}}},
};
// Shared answer for values outside the table. It has static storage because PopUIScreenOf returns
// a reference to it.
const PopUIScreen kNone{"", {}};
}  // namespace

// Checks both ends before indexing, so -1 and kLastPopUI + 1 both give kNone. Type 14 picks the
// fifteenth row, TreasureTipUI with argument 2; types 15 and 16 open the same screen with 0 and 1.
const PopUIScreen& PopUIScreenOf(int type) {
  return type >= 0 && type <= kLastPopUI ? kRows[type].screen : kNone;
}

// Outside the table the answer is "?" rather than null.
const char* PopUIName(int type) { return type >= 0 && type <= kLastPopUI ? kRows[type].name : "?"; }

}  // namespace Tolvane
