/*
 * Puts recording fakes behind the two interfaces the ad code talks to, IAdGame for the state of
 * play and IAdSdk for the ads and reports. The fixture builds both fakes in SetUp, gives their
 * ownership to SetAdGame and SetAdSdk, and keeps raw pointers so that a test can steer one and
 * read back what reached the other. A test sets fields or table rows, drives the ad code, then
 * checks the recorded calls, reports, pop-ups and log lines. The fixture does not start the ad
 * control; a test or a derived fixture does that once its rows are in place.
 */
#pragma once
// Shared set-up of the ad tests: a clean process with strict seams, a
// scripted game (levels, board, switches, online rows from the shipped
// table) and a recording SDK in place of the live ones.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/services/Seam.h"
#include "game/ads/services/AdGame.h"
#include "game/ads/services/AdSdk.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace ads_test {

using namespace Tolvane;

// The queries read the public fields at the moment of the call, so a test can change a field
// between two steps and the next query sees it. A few answers are constants.
class FakeGame final : public IAdGame {
 public:
  std::map<int, AdOnlineRow> rows;
  std::map<std::string, std::string> sdkValues;
  std::vector<std::string> sdkAsked;
  int isOpenOnline = 0;
  int level = 1, maxLevel = 1, step = 50, pours = 0, comCups = 0, needCups = 4;
  int passedLevel = 0;  // the level a completion reports, when the hub has moved on
  bool normal = true, endless = false;
  int endlessType = 2, endlessCups = 0;
  bool guide = false, showPro = true, google = false, videoStick = false, appGame = false, noEventSystem = false;
  int levelConfigType = 0;
  bool paused = false, restartPop = false;
  AdSettings settings;
  std::vector<std::string> popups;
  std::vector<int> sounds;
  std::vector<int> progress;
  bool android = true;
  std::map<std::string, std::string> prefs;
  int countryCode = 100;
  float speedBase = 1.2f;

  // An unknown id returns an empty text and leaves row untouched. A known id fills row in each
  // case, while the text depends on isOpenOnline: 1 gives the isOpenOnline01 column, 2 gives
  // isOpenOnline02, and other values such as the initial 0 give an empty text.
  std::string OnlineOverride(int id, std::optional<AdOnlineRow>& row) override {
    auto it = rows.find(id);
    if (it == rows.end()) return {};
    row = it->second;
    return isOpenOnline == 1 ? it->second.isOpenOnline01 : isOpenOnline == 2 ? it->second.isOpenOnline02 : "";
  }
  std::string SdkOnlineValue(const std::string& key) override {
    // The key is noted before the lookup, so a key without a value is recorded too.
    sdkAsked.push_back(key);
    auto it = sdkValues.find(key);
    return it == sdkValues.end() ? "" : it->second;
  }
  int CurLevelIndex() override { return level; }
  int CurMaxLevelIndex() override { return maxLevel; }
  int CurModelLevelIndex() override { return level; }
  // Zero in passedLevel means not set, and the current level is reported instead.
  int PassedModelLevelIndex() override { return passedLevel > 0 ? passedLevel : level; }
  int CurStep() override { return step; }
  int CountedPours() override { return pours; }
  void SetCountedPours(int n) override { pours = n; }
  bool IsNormalModel() override { return normal; }
  bool EndlessInMode() override { return endless; }
  int EndlessType() override { return endlessType; }
  int EndlessComCupNum() override { return endlessCups; }
  int CurComFillCup() override { return comCups; }
  int CurNeedComCups() override { return needCups; }
  void PauseAllWaterAudio(bool) override {}
  void ContinueAllWaterAudio() override {}
  bool IsGuideAniming() override { return guide; }
  bool CheckIsShowPro() override { return showPro; }
  void ShowComCupPro(int n) override { progress.push_back(n); }
  void SharePlayScreenSettings(bool open, int need, bool restart) override {
    // The bools print as digits, so open, a need of 2 and restart give "1:2:1". Only the latest
    // call is kept.
    shared = std::to_string(open) + ":" + std::to_string(need) + ":" + std::to_string(restart);
  }
  std::string shared;
  void OpenNComCupRewardUI(const std::string& key, int coins) override {
    // The two pop-up openers differ in their prefix alone. "ComCupRewardUI:" is also found inside
    // "NComCupRewardUI:", so compare the whole text or match from its start.
    popups.push_back("NComCupRewardUI:" + key + ":" + std::to_string(coins));
  }
  void OpenComCupRewardUI(const std::string& key, int coins) override {
    popups.push_back("ComCupRewardUI:" + key + ":" + std::to_string(coins));
  }
  bool IsGooglePlatform() override { return google; }
  bool IsVideoStickModel() override { return videoStick; }
  bool IsUseApplicationGame() override { return appGame; }
  int CurLevelConfigType() override { return levelConfigType; }
  void SetOpenRestartPop() override { restartPop = true; }
  bool EventSystemIsNull() override { return noEventSystem; }
  void DebugEventSystem() override {}
  bool IsReleaseVersion() override { return true; }
  AdSettings Settings() override { return settings; }
  void PauseGame(bool pause) override { paused = pause; }
  bool IsPauseGame() override { return paused; }
  bool ReleasePlatformIsAndroid() override { return android; }
  // count comes before the index because indexing a map with an unknown key would add an empty
  // entry.
  std::string PrefString(const std::string& key) override { return prefs.count(key) ? prefs[key] : ""; }
  // std::stoi throws on text that does not start with a number, so a preference read here must be
  // set to digits.
  int PrefInt(const std::string& key) override { return prefs.count(key) ? std::stoi(prefs[key]) : 0; }
  std::string MineAppName() override { return "Tolvane"; }
  std::pair<int, int> AppChannel() override { return {0, 0}; }
  int LocaleCountryCode() override { return countryCode; }
  float CupSpeedRatioBase() override { return speedBase; }
  // The fixed 7 is what the activity reward test later finds in "activity_param1".
  int ActivityLevelReportIndex(int) override { return 7; }
  bool ActivityIsCom(int) override { return true; }
  void PlayAudio(int id) override { sounds.push_back(id); }

  // The rows of the shipped "OnlineValueConfig" table.
  void LoadShippedRows() {
    const auto text = foundation_test::ReadFile(foundation_test::ContentConfigDir() + "/OnlineValueConfig.json");
    const auto table = nlohmann::json::parse(text);
    for (auto& r : table["Datas"]) {
      AdOnlineRow row{r["ID"], r["OnlineKey"], r["defaultValue"], r["isOpenOnline01"], r["isOpenOnline02"]};
      // Rows are keyed by their ID, so a repeated ID in the table would leave the later row.
      rows[row.ID] = row;
    }
  }
  // Every row of the table with this default value text.
  void SetDefault(int id, const std::string& value) { rows[id].defaultValue = value; }
};

// One recorded SDK call. The meaning of name depends on op: an ad name, a number as text, an event
// key or several parts joined by "|". The level is filled by Report alone and stays 0 otherwise.
struct SdkCall {
  std::string op, name;
  int level = 0;
};

class FakeSdk final : public IAdSdk {
 public:
  std::vector<SdkCall> calls;
  std::vector<AdReport> reports;
  // Answers for the SDK queries. With evaluateOpens false a rating request is still counted, but
  // is answered as not shown.
  bool videoReady = true, adsVideoOpen = true, evaluateOpens = false;
  int evaluateAsked = 0;
  // The pending video's answer; empty until a video is asked for.
  std::function<void(const std::string&, bool)> pendingVideo;
  int videosShown = 0;

  void ShowBanner(int pos, bool) override { calls.push_back({"ShowBanner", std::to_string(pos)}); }
  void HideBanner() override { calls.push_back({"HideBanner", ""}); }
  void ShowInterstNew(const std::string& n, bool) override { calls.push_back({"ShowInterstNew", n}); }
  void ShowTimerInterst(const std::string& n, bool) override { calls.push_back({"ShowTimerInterst", n}); }
  bool IsVideoReady() override { return videoReady; }
  void ShowVide(int flag, std::function<void(const std::string&, bool)> cb) override {
    ++videosShown;
    calls.push_back({"ShowVide", std::to_string(flag)});
    // Nothing plays and nothing is answered here. The callback waits for Finish, and a second
    // request replaces the first.
    pendingVideo = std::move(cb);
  }
  bool IsAdsVideoOpen() override { return adsVideoOpen; }
  bool IsVideoReadyOpen(bool) override { return videoReady; }
  void BindVideoBtn(engine::Button*) override { calls.push_back({"BindVideoBtn", ""}); }
  float GetBannerSizeScale(int) override { return bannerScale; }
  float bannerScale = 0.0f;
  bool ShowEvaluate_M() override {
    ++evaluateAsked;
    return evaluateOpens;
  }
  void Report(const std::string& op, const AdReport& r, int level) override {
    // A report goes into both lists: calls keeps its order among the other SDK calls, reports
    // keeps the whole record for field checks.
    calls.push_back({op, r.eventKey, level});
    reports.push_back(r);
  }
  // These records go to their own list and do not show up in calls or Count.
  void TakeRecord(const AdReport& r) override { taken.push_back(r); }
  std::vector<AdReport> taken;
  void ReportEvent(const std::string& key, const std::string& label, int count) override {
    calls.push_back({"ReportEvent", key + "|" + label + "|" + std::to_string(count)});
  }
  void TrackVideo(int type) override { calls.push_back({"TrackVideo", std::to_string(type)}); }
  void VideoReport(const std::string& op, const std::string& label, const std::string& p1,
                   const std::string& p2) override {
    calls.push_back({op, label + "|" + p1 + "|" + p2});
  }
  void StartGameModel(const std::string& name) override { calls.push_back({"StartGameModel", name}); }

  int Count(const std::string& op) const {
    // The comparison adds 0 or 1 for each call, and op must match exactly.
    int n = 0;
    for (auto& c : calls) n += c.op == op;
    return n;
  }
  void Finish(bool ok) {
    // Calls a copy, because the callback may ask for another video and so overwrite pendingVideo
    // while it is still running. The stored callback is not cleared, so another Finish would
    // answer it again.
    auto cb = pendingVideo;
    if (cb) cb("0", ok);
  }
};

// Base fixture of the ad tests. A derived SetUp must call this one first, since game and sdk are
// null until then; a derived TearDown calls this one last.
class AdsTest : public foundation_test::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The reset comes before the fakes are installed, so each test starts without seams from an
    // earlier one. Strict mode is switched on before any ad code runs.
    GameFramework::SeamRegistry::ResetAll();
    GameFramework::SeamRegistry::SetStrict(true);
    testsupport::InstallSaveNeighbours();  // the counters are saved records
    auto g = std::make_unique<FakeGame>();
    // The raw pointer is taken before the move, which leaves the unique_ptr null.
    game = g.get();
    SetAdGame(std::move(g));
    auto s = std::make_unique<FakeSdk>();
    sdk = s.get();
    SetAdSdk(std::move(s));
    game->LoadShippedRows();
    // The listener captures this and appends to lines, so it has to be removed before the fixture
    // is gone; TearDown does so first. Lines logged earlier in SetUp are not collected.
    lineListener_ = engine::Debug::AddListener(
        [this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(lineListener_);
    GameFramework::SeamRegistry::ResetAll();
    FoundationTest::TearDown();
  }
  // Matches any part of a line, so a test can name just the fixed words of a message.
  bool Logged(const std::string& part) const {
    for (auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Index of the first line with the text, or -1.
  int LineOf(const std::string& part) const {
    // Lines are stored in the order they were logged, so two results can be compared to check
    // which message came first.
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  }

  FakeGame* game = nullptr;
  FakeSdk* sdk = nullptr;
  std::vector<std::string> lines;

 private:
  int lineListener_ = 0;
};

}  // namespace ads_test
