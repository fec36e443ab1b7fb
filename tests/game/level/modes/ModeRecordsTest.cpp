/*
 * Checks what the five mode records do with a bad save. A test writes the save file, starts the
 * modes so that they read it, looks at the values the controls show, then saves the pool and looks
 * at the files. Unreadable text gives fresh values, while a single field out of range is corrected
 * and its neighbours stay. In both cases the old file is kept as a copy ending in .damaged and the
 * record can still be saved. The file has to be written before StartModes, because that is when it
 * is loaded.
 */
#include "tests/game/level/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

// The key names both the save file and its manager. The endless type decides which endless record
// is in use, and log is the start of the error text that manager writes.
struct DamagedCase {
  const char* key;
  int endless;
  const char* outOfRange;
  const char* log;
};

class DamagedSaveTest : public ModesTest, public ::testing::WithParamInterface<DamagedCase> {};

GameFramework::DataManagerBase* Manager(const std::string& key) {
  return GameFramework::DataManagerPool::Instance().FindByKey(key);
}

template <class M>
bool CanSave(const std::string& key) {
  // The cast gives null when no manager has this key or it is of another type, and the answer is
  // then false.
  auto* m = dynamic_cast<M*>(Manager(key));
  return m && m->canSave;
}

bool ManagerCanSave(const std::string& key) {
  if (key == "StickLevelManager") return CanSave<StickLevelManager>(key);
  if (key == "LipstickLevelManager") return CanSave<LipstickLevelManager>(key);
  if (key == "EndlessLevelManager") return CanSave<EndlessLevelManager>(key);
  if (key == "EndLessTLevelManager") return CanSave<EndLessTLevelManager>(key);
  // Any other key is taken for the endgame record, here and in the two helpers below, so a new
  // mode needs its own branch in all three.
  return CanSave<EndgameLevelManager>(key);
}

// What each mode shows of its record after a start: the fresh values.
void ExpectFresh(const std::string& key) {
  if (key == "StickLevelManager") {
    EXPECT_EQ(StickLevelControl::I()->CurSelectLevelIndex(), 1);
    EXPECT_FALSE(StickLevelControl::I()->IsAreadyUnlock());
  } else if (key == "LipstickLevelManager") {
    EXPECT_EQ(LipstickLevelControl::I()->CurLevelIndex(), 1);
    EXPECT_EQ(LipstickLevelControl::I()->TodayStartNum(), 0);
  } else if (key == "EndlessLevelManager") {
    EXPECT_EQ(EndlessLevelControl::I()->CurVirtualLevelIndex(), 1);
    // The fresh number of restarts comes from the settings table, so it is compared with that and
    // not with a fixed number.
    EXPECT_EQ(EndlessLevelControl::I()->CurRestartTimes(), ModeSupport::Settings().restartInitTimes);
  } else if (key == "EndLessTLevelManager") {
    EXPECT_EQ(EndLessTLevelControl::I()->CurShowTimeCount(), 0);
    EXPECT_EQ(EndLessTLevelControl::I()->MaxComCupNum(), 0);
  } else {
    EXPECT_EQ(EndgameLevelContrl::I()->CurSelectLevelIndex(), 1);
    EXPECT_TRUE(EndgameLevelContrl::I()->AlreadyComLevelIndexs().empty());
  }
}

// The field each out-of-range case saves as 7 beside the one out of range.
int KeptField(const std::string& key) {
  // This must be the field that holds 7 in the case's text, never the one out of range. For the
  // ball record that is the highest level, beside a selected level of -4.
  if (key == "StickLevelManager") return StickLevelControl::I()->CurMaxLevelIndex();
  if (key == "LipstickLevelManager") return LipstickLevelControl::I()->CurLevelIndex();
  if (key == "EndlessLevelManager") return EndlessLevelControl::I()->CurVirtualLevelIndex();
  if (key == "EndLessTLevelManager") return EndLessTLevelControl::I()->MaxComCupNum();
  return EndgameLevelContrl::I()->CurSelectLevelIndex();
}

TEST_P(DamagedSaveTest, AnUnreadableSaveGivesDefaultsAndIsNeverWrittenOver) {
  const auto& c = GetParam();
  modeSwitches->endless = c.endless;
  WriteSaved(c.key, "{\"broken");
  StartModes();
  ExpectFresh(c.key);
  EXPECT_GE(ErrorsWith(std::string(c.log) + "数据解析出错："), 1);
  EXPECT_TRUE(ManagerCanSave(c.key));
  // Saving straight after the start shows that the damaged text is set aside before the fresh
  // record takes its file.
  GameFramework::DataManagerPool::Instance().SaveData();
  // Kept beside it; the mode's fresh record is saved from then on.
  EXPECT_TRUE(std::filesystem::exists(SaveFile(c.key) + ".damaged")) << c.key;
  EXPECT_NE(ReadSaved(c.key), "{\"broken");
}

TEST_P(DamagedSaveTest, AnOutOfRangeFieldIsBroughtInTheOthersStayAndACopyIsKept) {
  const auto& c = GetParam();
  modeSwitches->endless = c.endless;
  WriteSaved(c.key, c.outOfRange);
  StartModes();
  EXPECT_EQ(KeptField(c.key), 7) << c.key;
  EXPECT_GE(WarningsWith("out of its range and brought into it"), 1);
  // The error for falling back to defaults must not appear, since that would mean the whole record
  // was dropped for one bad field.
  EXPECT_EQ(ErrorsWith(std::string(c.log) + "数据超出范围，使用默认值："), 0);
  EXPECT_TRUE(ManagerCanSave(c.key));
  GameFramework::DataManagerPool::Instance().SaveData();
  EXPECT_TRUE(std::filesystem::exists(SaveFile(c.key) + ".damaged")) << c.key;
  EXPECT_NE(ReadSaved(c.key), c.outOfRange);
}

// Each text has one value out of range and one 7 that must survive. Only EndlessLevelManager runs
// with type 2, as its record belongs to the untimed run.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, DamagedSaveTest,
    ::testing::Values(DamagedCase{"StickLevelManager", 1, R"({"curSelectLevelIndex":-4,"curMaxLevelIndex":7})", "StickLevelData"},
                      DamagedCase{"LipstickLevelManager", 1, R"({"curLevelIndex":7,"curLevelIndexs":[2,-9]})",
                                  "LipstickLevelData"},
                      DamagedCase{"EndlessLevelManager", 2, R"({"cups":[4,-1],"curVirtualLevelIndex":7})",
                                  "EndlessLevelData"},
                      DamagedCase{"EndLessTLevelManager", 1, R"({"curTimeCount":-30,"maxComCupNum":7})",
                                  "EndLessTLevelData"},
                      DamagedCase{"EndgameLevelManager", 1, R"({"curSelectLevelIndex":7,"alreadyComLevelIndexs":[-1]})",
                                  "EndgameLevelData"}),
    [](const auto& info) { return std::string(info.param.key); });

TEST_F(ModesTest, RecordsAreWrittenWithTheirKeysInOrderAndOlderGapsFilled) {
  // Zero stands for a field an older save never filled in. Positions count from 1, so 0 is raised
  // to 1.
  WriteSaved("StickLevelManager", R"({"curSelectLevelIndex":0,"curMaxLevelIndex":0})");
  WriteSaved("EndgameLevelManager", R"({"curSelectLevelIndex":0})");
  StartModes();
  EXPECT_EQ(StickLevelControl::I()->CurSelectLevelIndex(), 1);
  EXPECT_EQ(StickLevelControl::I()->CurMaxLevelIndex(), 1);
  EXPECT_EQ(EndgameLevelContrl::I()->CurSelectLevelIndex(), 1);
  GameFramework::DataManagerPool::Instance().SaveData();
  // The text is compared as a whole, so the order of the keys and the lack of spaces count too.
  // Adding a field to the record means changing this line.
  EXPECT_EQ(ReadSaved("StickLevelManager"),
            R"({"curSelectLevelIndex":1,"curMaxLevelIndex":1,"isAreadyUnlock":false,"isComGuide":false})");
}

}  // namespace
}  // namespace modes_test
