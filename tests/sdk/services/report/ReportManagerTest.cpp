// The report manager: the record cache, game start and mode switches, the
// play clocks, the level report order and the diagnostic reports.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../ServicesFixture.h"
#include "framework/MsgDispatcher.h"
#include "sdk/core/cache/CashDataUtility.h"

namespace {

using namespace ZanthSDK;
using GameFramework::MsgDispatcher;

// Drives the report manager by direct calls and framework messages, then compares the events that
// reached the bridge, written as a key, a space and the record's JSON. A level report takes two
// steps: fetch the shared record of its class and fill it, then send it. Between sends Play lets
// time pass, which feeds a mode clock and a level clock that send their own gaming events. The
// level's state decides whether a report goes out or a violation takes its place, so the order of
// calls in a test is part of what it checks. Several tests clear the bridge first, to drop the
// events of their set-up.
class Reports : public sdktest::ServicesFixture {
 protected:
  // The record is a reference into the manager's cache, so the level is written after the fetch
  // and read by the send that follows. Fetching with true matters: it gives a record whose
  // mode_level is unset, not one left over from an earlier level.
  void StartLevel(int level) {
    auto& r = RM().GetNewReportJsonData<JP::game_start>(true);
    r.mode_level = level;
    RM().NewReportGameStart(&r, level);
  }
  void Complete(int level) {
    auto& r = RM().GetNewReportJsonData<JP::game_complete>(true);
    r.mode_level = level;
    RM().NewReportGameComplete(&r, level);
  }
};

// A fetch with false returns the same object with mode_level 4 still in it, so values can be
// filled in from several places. With the second flag set the caller gets another object with
// mode_level unset. game_name is there without the test having set it.
TEST_F(Reports, OneRecordPerClassIsSharedUntilSomebodyClearsIt) {
  auto& a = RM().GetNewReportJsonData<JP::game_pause>(true);
  a.mode_level = 4;
  auto& b = RM().GetNewReportJsonData<JP::game_pause>(false);
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(b.mode_level, 4);
  EXPECT_EQ(b.game_name, "Tolvane");
  auto& fresh = RM().GetNewReportJsonData<JP::game_pause>(false, true);
  EXPECT_NE(&fresh, &a);
  EXPECT_FALSE(fresh.mode_level);
  EXPECT_FALSE(RM().GetNewReportJsonData<JP::game_pause>(true).mode_level);
}

// The previous name has to be read before the new one is stored: "Other" goes out as
// game_name_last, and lastGameName holds "Tolvane" afterwards. In the reverse order the game would
// be reported as its own predecessor.
TEST_F(Reports, GameStartSendsTheFirstStartOnceThenTheStartAndRemembersTheGame) {
  CashDataUtility::SDKGlobalCashData().lastGameName = "Other";
  RM().StartMineGame();
  const auto events = NewEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(bridge->Calls().back().methodName, "onNewEvent");
  EXPECT_EQ(events[0], R"(start_first {"game_total":1,"game_name":"Tolvane"})");
  EXPECT_EQ(events[1], R"(start {"game_name_last":"Other","game_name":"Tolvane"})");
  EXPECT_EQ(CashDataUtility::SDKGlobalCashData().lastGameName, "Tolvane");
  EXPECT_EQ(OldEvents().front(), "playpeople|Tolvane");
}

// Of 31 seconds, 30 go out as a full step while the mode runs and the remaining 1 when it is left.
// That rest must be sent before the mode name changes, or it would be counted under None; hence it
// comes ahead of the second mode_start.
TEST_F(Reports, ModeSwitchesReportTheLeftModesLastStepUnderItsOwnName) {
  RM().StartGameModel("LevelModel");
  EXPECT_EQ(Ads().GameName, "Tolvane,LevelModel");
  EXPECT_EQ(GameFramework::AppSetting::mineGameModel, GameFramework::MineGameModel::LevelModel);
  Play(31.0f);
  RM().StartGameModel(GameFramework::MineGameModel::None);
  EXPECT_EQ(NewEvents(), (std::vector<std::string>{
                             R"(mode_start {"mode_name":"LevelModel","game_name":"Tolvane"})",
                             R"(mode_gaming {"mode_name":"LevelModel","_duration":30,"game_name":"Tolvane"})",
                             R"(mode_gaming {"mode_name":"LevelModel","_duration":1,"game_name":"Tolvane"})",
                             R"(mode_start {"mode_name":"None","game_name":"Tolvane"})"}));
  // None is a mode without a clock: it gets its mode_start but no mode_gaming follows from it.
  EXPECT_FALSE(RM().modeTimer->IsStarted());
}

// The two bad inputs differ. An empty name is logged and sends nothing, while an unknown name is
// accepted as Customize and its text kept in mineGameModelName, so the reports can still name it.
TEST_F(Reports, AnEmptyModeNameChangesNothingAndAnUnknownOneIsCustom) {
  RM().StartGameModel("");
  EXPECT_TRUE(Logged("切换模式失败，模式名称为空字符串"));
  EXPECT_TRUE(NewEvents().empty());
  RM().StartGameModel("StickLevelModel");
  EXPECT_EQ(GameFramework::AppSetting::mineGameModel, GameFramework::MineGameModel::Customize);
  EXPECT_EQ(GameFramework::AppSetting::mineGameModelName, "StickLevelModel");
}

// Matching is strict about case, spaces and lists: "2" gives InterminableModel, but " 1",
// "levelmodel" and "LevelModel, PVPModel" fall to Customize, as do the numbers "-1" and "5".
// Whatever the mode, the name is kept exactly as passed.
TEST_F(Reports, ModeNamesCountAsModesOnlyAsExactNamesOrTheirNumbers) {
  using M = GameFramework::MineGameModel;
  struct Case {
    const char* name;
    M want;
  } cases[] = {{"LevelModel", M::LevelModel}, {"4", M::Customize},          {"0", M::None},
               {"2", M::InterminableModel}, {"5", M::Customize},          {"-1", M::Customize},
               {"levelmodel", M::Customize}, {"LevelModel, PVPModel", M::Customize},
               {" 1", M::Customize},        {"PVPModel", M::PVPModel}};
  for (auto& c : cases) {
    // Starting from LevelModel makes a switch that does nothing visible, because the other cases
    // want a different mode.
    RM().StartGameModel(GameFramework::MineGameModel::LevelModel);
    RM().StartGameModel(c.name);
    EXPECT_EQ(GameFramework::AppSetting::mineGameModel, c.want) << c.name;
    EXPECT_EQ(GameFramework::AppSetting::mineGameModelName, c.name);
  }
}

// The level clock splits 75 seconds into 30 + 30 + 15. The 15 are flushed by the complete, ahead
// of game_complete itself, which carries the total of 75 and not the last step.
TEST_F(Reports, ALevelOf75SecondsReportsTwoFullStepsTheRestAndTheTotal) {
  RM().StartGameModel("LevelModel");
  bridge->Clear();
  StartLevel(5);
  Play(75.0f);
  Complete(5);
  std::vector<std::string> level;
  // The mode clock runs alongside the level clock and mixes its mode_gaming events in. rfind with
  // position 0 is a prefix test, so those are dropped and the level's own order remains.
  for (auto& e : NewEvents())
    if (e.rfind("mode_gaming", 0) != 0) level.push_back(e);
  ASSERT_EQ(level.size(), 5u);
  EXPECT_EQ(level[0], R"(game_start {"mode_level":5,"mode_name":"LevelModel","game_name":"Tolvane"})");
  EXPECT_EQ(level[1], R"(level_gaming {"mode_level":5,"mode_name":"LevelModel","_duration":30,"game_name":"Tolvane"})");
  EXPECT_EQ(level[2], R"(level_gaming {"mode_level":5,"mode_name":"LevelModel","_duration":30,"game_name":"Tolvane"})");
  EXPECT_EQ(level[3], R"(level_gaming {"mode_level":5,"mode_name":"LevelModel","_duration":15,"game_name":"Tolvane"})");
  EXPECT_EQ(level[4], R"(game_complete {"mode_level":5,"mode_name":"LevelModel","_duration":75,"game_name":"Tolvane"})");
  const auto old = OldEvents();
  EXPECT_NE(std::find(old.begin(), old.end(), "levelovertimes_Tolvane|5"), old.end());
}

// Four sends give four events, so a refused report is replaced and not doubled. The revive comes
// while the level runs and is refused; the level goes on and can still be completed. The second
// complete then finds no started level.
TEST_F(Reports, ReportsOutOfOrderAreReplacedByAViolation) {
  auto& revive = RM().GetNewReportJsonData<JP::game_revive>(true);
  StartLevel(1);
  RM().NewReportGameRevive(&revive);
  Complete(1);
  Complete(1);
  const auto events = NewEvents();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[1], R"(login_nethttperror {"login_uid":"上报不合规：复活必须在失败上报后面","game_name":"Tolvane"})");
  EXPECT_EQ(events[3], R"(login_nethttperror {"login_uid":"上报不合规：关卡未开始LvNoStart","game_name":"Tolvane"})");
}

// The clock stands still from the fail to the revive: 40 seconds at the fail, still 40 at the
// revive although 20 more have passed, and 40 + 10 = 50 at the complete, not 70.
TEST_F(Reports, FailThenReviveKeepsTheLevelClockPausedBetween) {
  StartLevel(2);
  Play(40.0f, 0.5f);
  auto& fail = RM().GetNewReportJsonData<JP::game_fail>(true);
  fail.mode_level = 2;
  RM().NewReportGameFail(&fail, 2);
  Play(20.0f, 0.5f);
  auto& revive = RM().GetNewReportJsonData<JP::game_revive>(true);
  RM().NewReportGameRevive(&revive);
  Play(10.0f, 0.5f);
  Complete(2);
  std::vector<std::string> ends;
  for (auto& e : NewEvents())
    if (e.rfind("game_", 0) == 0) {
      // game_start carries no duration, and substr with npos as its start would throw, so such an
      // event is cut down to its bare key.
      const auto d = e.find("\"_duration\"");
      ends.push_back(e.substr(0, e.find(' ')) + (d == std::string::npos ? std::string() : e.substr(d)));
    }
  EXPECT_EQ(ends, (std::vector<std::string>{"game_start", "game_fail\"_duration\":40,\"game_name\":\"Tolvane\"}",
                                            "game_revive\"_duration\":40,\"game_name\":\"Tolvane\"}",
                                            "game_complete\"_duration\":50,\"game_name\":\"Tolvane\"}"}));
}

// The 2 seconds played are flushed as level_gaming after game_background and before game_pause, so
// the pause is reported with the play time already sent.
TEST_F(Reports, LosingFocusInALevelSendsBackgroundThenPauseAndBackForegroundThenContinue) {
  StartLevel(3);
  Play(2.0f);
  bridge->Clear();
  MsgDispatcher::SendMessage("GF_GameFocus", {false});
  MsgDispatcher::SendMessage("GF_NewGamePause", {true, 0});
  MsgDispatcher::SendMessage("GF_GameFocus", {true});
  MsgDispatcher::SendMessage("GF_NewGamePause", {false, 0});
  EXPECT_EQ(NewKeys(), (std::vector<std::string>{"game_background", "level_gaming", "game_pause", "game_foreground",
                                                 "game_continue"}));
}

// Starting level 7 first flushes the 2 seconds of level 6 under its old number, and no closing
// event is sent for level 6. Levels 7 and 8 have played 0 seconds, so no level_gaming comes for
// them. The exit message resets the state of the paused level without sending an event.
TEST_F(Reports, AResumeOfARunningLevelARestartASkipOfNothingAndAStopWhilePausedReportAsTheyStand) {
  StartLevel(6);
  Play(2.0f);
  bridge->Clear();
  MsgDispatcher::SendMessage("GF_NewGamePause", {false, 0});  // the level already runs
  StartLevel(7);                                               // abandons level 6
  Complete(7);
  auto& skip = RM().GetNewReportJsonData<JP::game_skip>(true);
  skip.mode_level = 7;
  RM().NewReportGameSkip(&skip);  // nothing runs
  StartLevel(8);
  auto& pause = RM().GetNewReportJsonData<JP::game_pause>(true);
  pause.mode_level = 8;
  RM().NewReportGamePause(&pause);
  MsgDispatcher::SendMessage("MineGameExitLogic");
  EXPECT_EQ(RM().levelReport().m_LvReportState, LvReportState::LvNoStart);
  EXPECT_EQ(NewEvents(), (std::vector<std::string>{
      R"(login_nethttperror {"login_uid":"上报不合规：继续上报 状态不对[LvRunning]","game_name":"Tolvane"})",
      R"(level_gaming {"mode_level":6,"mode_name":"None","_duration":2,"game_name":"Tolvane"})",
      R"(game_start {"mode_level":7,"mode_name":"None","game_name":"Tolvane"})",
      R"(game_complete {"mode_level":7,"mode_name":"None","_duration":0,"game_name":"Tolvane"})",
      R"(game_skip {"mode_level":7,"_duration":0,"game_name":"Tolvane"})",  // as the caller left it
      R"(game_start {"mode_level":8,"mode_name":"None","game_name":"Tolvane"})",
      R"(game_pause {"mode_level":8,"mode_name":"None","_duration":0,"game_name":"Tolvane"})"}));
  EXPECT_TRUE(Logged("上报：计时器步长为0，不触发回调"));
}

// LvQuit differs from a running level here: the same resume message on a running level is answered
// with a violation, on a parked one with nothing.
TEST_F(Reports, QuitParksTheLevelAndAFrameworkResumeThenDoesNothing) {
  StartLevel(4);
  Play(2.0f);
  RM().NewReportGameQuit();
  bridge->Clear();
  MsgDispatcher::SendMessage("GF_NewGamePause", {false, 0});
  EXPECT_TRUE(NewEvents().empty());
  EXPECT_EQ(RM().levelReport().m_LvReportState, LvReportState::LvQuit);
}

// Three calls leave one event: the file address is refused, and the second https call follows the
// first too closely.
TEST_F(Reports, NetworkReportsKeepTheirIntervalAndRefuseLocalAddresses) {
  RM().ReportGameNetInfo(0, "file:///x", "0", 0, "Timeout", 5000);
  RM().ReportGameNetInfo(0, "https://a", "0", 0, "Timeout", 5000);
  RM().ReportGameNetInfo(0, "https://b", "0", 0, "Timeout", 5000);
  EXPECT_EQ(NewKeys(), std::vector<std::string>{"login_ReportGameNetInfo"});
  EXPECT_TRUE(Logged("网络上报时间间隔不满足要求"));
}

// The first argument is the previous id and the second the new one. An unchanged "a" is not
// reported, yet empty to empty is, with 空 ("empty") written for each missing id.
TEST_F(Reports, LoginIdChangesReportEmptyIdsAsEmpty) {
  RM().ReportLoginUserIDChange("", "");
  RM().ReportLoginUserIDChange("a", "a");
  RM().ReportLoginUserIDChange("a", "");
  EXPECT_EQ(NewEvents(), (std::vector<std::string>{
                             R"(login_userid_change {"login_uid":"空","login_lastuid":"空","game_name":"Tolvane"})",
                             R"(login_userid_change {"login_uid":"空","login_lastuid":"a","game_name":"Tolvane"})"}));
}

// With the old style the level state is not advanced either: it stays LvNoStart after a start.
TEST_F(Reports, WithTheNewStyleOffOnlyOldEventsLeave) {
  ReportManager::useReportType = UseReportType::OldReport;
  StartLevel(1);
  EXPECT_TRUE(NewEvents().empty());
  EXPECT_FALSE(OldEvents().empty());
  EXPECT_EQ(RM().levelReport().m_LvReportState, LvReportState::LvNoStart);
}

// An install-source record as a platform would define one.
struct af_install final : AFReportBaseData {
  std::string media_source;
  int install_day = 0;
  std::string GetEventKey() const override { return "af_install"; }
  // An ordered_json keeps the order of insertion, so the order of these lines is the order in the
  // sent text. The base's att stands ahead of them.
  void WriteFields(nlohmann::ordered_json& out) const override {
    out["media_source"] = media_source;
    out["install_day"] = install_day;
  }
};

// Attribution records bypass the style switch: they leave as new events even under OldReport. A
// false att is set back to true in the caller's own record, so both sends give the same text. The
// error is logged once, since the first send already had att true.
TEST_F(Reports, AnAttributionRecordIsSentWholeWhateverTheReportStyle) {
  ReportManager::useReportType = UseReportType::OldReport;
  af_install r;
  r.media_source = "store \"a\"";
  RM().ReportAttEvent(r);
  r.att = false;
  RM().ReportAttEvent(r);
  EXPECT_TRUE(r.att);
  EXPECT_EQ(CountLogged("AF归因上报[af_install],att属性设置错误"), 1);
  EXPECT_TRUE(Logged("AF归因上报：key[af_install]--JsonProperties["));
  const std::string want = R"(af_install {"att":true,"media_source":"store \"a\"","install_day":0})";
  EXPECT_EQ(NewEvents(), (std::vector<std::string>{want, want}));
}

// Both senders add game_name, but just the activity one adds mode_name. A mail record therefore
// goes out without the current mode although LevelModel is running.
TEST_F(Reports, TheFamilySendersAddTheModeNameOrSendTheRecordAsTheCallerLeftIt) {
  RM().StartGameModel("LevelModel");
  bridge->Clear();
  auto& reset = RM().GetNewReportJsonData<JP::activity_reset>(true);
  reset.activity_name = "race";
  RM().NewReport_activity_reset(reset);
  auto& mail = RM().GetNewReportJsonData<JP::mail_check>(true);
  mail.mail_id = "m1";
  RM().NewReport_mail_check(mail);
  EXPECT_EQ(NewEvents(), (std::vector<std::string>{
                             R"(activity_reset {"mode_name":"LevelModel","activity_name":"race","game_name":"Tolvane"})",
                             R"(mail_check {"mail_id":"m1","game_name":"Tolvane"})"}));
}

}  // namespace
