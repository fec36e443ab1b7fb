#include "tests/e2e/driver/Playthrough.h"

#include <sys/wait.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_set>
#include <thread>

#include "app/GameLaunch.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/host/Engine.h"
#include "engine/host/RenderLoop.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/net/WebRequestManager.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/core/SortArithmetic.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/water/WaterItemCtrl.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/level/CupCtrlBoard.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/level/modes/StickLevelControl.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/rewards/AchievementCtl.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/screens/level/PlayBoard.h"
#include "game/screens/home/ForceGuideCtrl.h"
#include "game/screens/home/GuideControl.h"
#include "game/screens/home/HomeMenuUI.h"
#include "net/base/NetSettings.h"
#include "net/login/LoginControl.h"
#include "ui/core/BaseUI.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"

namespace e2e {

namespace fs = std::filesystem;

std::string LevelLine::Text() const {
  std::ostringstream s;
  s << "level " << level << " tubes " << tubes << " colours " << colours << " pours " << pours << " frames "
    << frames << " result " << result;
  return s.str();
}

bool LevelLine::Parse(const std::string& text, LevelLine& out) {
  std::istringstream s(text);
  std::string k[6];
  if (!(s >> k[0] >> out.level >> k[1] >> out.tubes >> k[2] >> out.colours >> k[3] >> out.pours >> k[4] >>
        out.frames >> k[5]))
    return false;
  if (k[0] != "level" || k[1] != "tubes" || k[2] != "colours" || k[3] != "pours" || k[4] != "frames" ||
      k[5] != "result")
    return false;
  std::getline(s >> std::ws, out.result);
  return !out.result.empty();
}

std::vector<LevelLine> ReadReport(const std::string& file) {
  std::vector<LevelLine> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    LevelLine l;
    if (LevelLine::Parse(line, l)) out.push_back(l);
  }
  return out;
}

int StartChild(const std::function<int()>& fn) {
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    int rc = 1;
    try {
      rc = fn();
    } catch (...) {
      rc = 125;
    }
    std::fflush(nullptr);
    ::_exit(rc);
  }
  return pid;
}

int RunInChild(const std::function<int()>& fn) {
  pid_t pid = StartChild(fn);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) < 0) return -1;
  return status;
}

bool Centre(engine::GameObject* go, engine::Vector2& at) {
  if (!go || !go->activeInHierarchy()) return false;
  auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
  if (!rt) return false;
  auto c = rt->GetWorldCorners();
  at = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  return true;
}

namespace {

using Tolvane::CupCtrl;

long ResidentKb() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}
using Tolvane::LevelControl;

// Every tube one colour and full, or empty.
bool Sorted(const std::vector<std::vector<int>>& tubes, int capacity) {
  for (const auto& t : tubes) {
    if (t.empty()) continue;
    if (static_cast<int>(t.size()) != capacity) return false;
    for (int c : t)
      if (c != t.front()) return false;
  }
  return true;
}

int Colours(const std::vector<std::vector<int>>& tubes) {
  std::set<int> c;
  for (const auto& t : tubes) c.insert(t.begin(), t.end());
  return static_cast<int>(c.size());
}

// The game's own pour rule on colour lists (bottom first): a pour needs
// room, and an empty target or the same top colour with a single-coloured
// target or room for the whole top run; it moves as much of the run as fits.
int TopRun(const std::vector<int>& t) {
  int n = 0;
  for (auto it = t.rbegin(); it != t.rend() && *it == t.back(); ++it) ++n;
  return n;
}
bool Pure(const std::vector<int>& t) {
  for (int c : t)
    if (c != t.front()) return false;
  return true;
}
bool CanPour(const std::vector<std::vector<int>>& b, std::size_t s, std::size_t t, int capacity) {
  if (s == t || b[s].empty()) return false;
  const int room = capacity - static_cast<int>(b[t].size());
  if (room < 1) return false;
  if (b[t].empty()) return true;
  return b[s].back() == b[t].back() && (Pure(b[t]) || room >= TopRun(b[s]));
}
int Pour(std::vector<std::vector<int>>& b, std::size_t s, std::size_t t, int capacity) {
  const int n = std::min(TopRun(b[s]), capacity - static_cast<int>(b[t].size()));
  for (int i = 0; i < n; ++i) {
    b[t].push_back(b[s].back());
    b[s].pop_back();
  }
  return n;
}
void Unpour(std::vector<std::vector<int>>& b, std::size_t s, std::size_t t, int n) {
  for (int i = 0; i < n; ++i) {
    b[s].push_back(b[t].back());
    b[t].pop_back();
  }
}
bool Completes(const std::vector<int>& t, int capacity) { return static_cast<int>(t.size()) == capacity && Pure(t); }
bool AnyPour(const std::vector<std::vector<int>>& b, int capacity) {
  for (std::size_t s = 0; s < b.size(); ++s)
    for (std::size_t t = 0; t < b.size(); ++t)
      if (CanPour(b, s, t, capacity)) return true;
  return false;
}

// The first pour of a way into a dead end that completes no tube (a
// completed tube leaves an endless board and brings new ones): a bounded
// depth-first search. Without one, a pour that completes a tube (the board
// moves on), then one that does not just move a one-colour tube into an empty
// one (which would go back and forth), then any.
bool DeadEndPour(std::vector<std::vector<int>> b, int capacity, int& from, int& to) {
  std::unordered_set<std::string> seen;
  int budget = 20000;
  auto key = [&] {
    std::string k;
    for (const auto& t : b) {
      for (int c : t) k += static_cast<char>(c + 1);
      k += '|';
    }
    return k;
  };
  std::function<bool(int)> dive = [&](int depth) -> bool {
    if (!AnyPour(b, capacity)) return depth > 0;
    if (--budget < 0 || depth > 60 || !seen.insert(key()).second) return false;
    for (std::size_t s = 0; s < b.size(); ++s)
      for (std::size_t t = 0; t < b.size(); ++t) {
        // A one-colour tube moved into an empty one only swaps the two.
        if (!CanPour(b, s, t, capacity) || (b[t].empty() && Pure(b[s]))) continue;
        const int n = Pour(b, s, t, capacity);
        const bool done = !Completes(b[t], capacity) && dive(depth + 1);
        Unpour(b, s, t, n);
        if (done) {
          if (depth == 0) {
            from = static_cast<int>(s);
            to = static_cast<int>(t);
          }
          return true;
        }
      }
    return false;
  };
  if (dive(0)) return true;
  for (int pass = 0; pass < 3; ++pass)
    for (std::size_t s = 0; s < b.size(); ++s)
      for (std::size_t t = 0; t < b.size(); ++t) {
        if (!CanPour(b, s, t, capacity)) continue;
        auto after = b;
        Pour(after, s, t, capacity);
        const bool fits = pass == 0   ? Completes(after[t], capacity)
                          : pass == 1 ? !(b[t].empty() && Pure(b[s]))
                                      : true;
        if (fits) {
          from = static_cast<int>(s);
          to = static_cast<int>(t);
          return true;
        }
      }
  return false;
}

class Session {
 public:
  Session(const PlayOptions& o, PlayResult& r) : o_(o), r_(r) {}

  // One frame's look at the game and what the player does about it; false ends the run.
  bool Look() {
    auto* ui = Tolvane::UtilityHelper::UIModule();
    if (!ui) return Waiting("no UI module");
    LevelControl* lc = LevelControl::HasInstance() ? LevelControl::I() : nullptr;
    NoteOpenings(ui);
    if (!Home(ui))
      homeSince_ = -1;
    else if (homeSince_ < 0)
      homeSince_ = frame_;
    CheckLevelEnd(ui, lc);
    // With no levels asked for, the run is its visits.
    if ((static_cast<int>(r_.lines.size()) >= o_.levels &&
         (o_.levels > 0 || (nextVisit_ >= o_.visits.size() && visiting_.empty() && !inLevel_))) ||
        (o_.ballLevels >= 0 && static_cast<int>(r_.ballLines.size()) >= o_.ballLevels && !inLevel_)) {
      r_.stop = "done";
      return false;
    }
    if (inLevel_ && frame_ - line_.frames > o_.maxFramesPerLevel) {
      Fail("no end after " + std::to_string(o_.maxFramesPerLevel) + " frames" + OpenScreensText(ui));
      return false;
    }
    // While an interstitial holds the game (its input off for half a second of
    // real time, so more or fewer frames on a busy machine) no tap would land.
    if (!engine::EventSystem::current()) {
      if (pending_.active && frame_ >= pending_.tapToAt) {
        pending_.tapToAt = frame_ + 1;
        pending_.deadline = std::max(pending_.deadline, frame_ + 240);
      }
      nextAction_ = std::max(nextAction_, frame_ + 1);
      return true;
    }
    if (pending_.active && frame_ == pending_.tapToAt) TapTube(pending_.to);
    if (o_.toDeadEnd && Open(ui, "GameEndPopUI") && !InEndless(lc)) {
      Fail("dead end");
      return false;
    }
    if (frame_ < nextAction_) return true;

    // A new day's gift (after midnight, or a start on a later day), on the
    // alert layer over whatever screen the day changed on.
    if (auto s = Open(ui, "EvDayRewardUI")) return TakeDayGift(s);
    if (auto s = Open(ui, "WheelRewardUI")) return PressShown(s, {"btnClose", "btnStart"}, "WheelRewardUI");

    // An endless run's restart prompt: spend a restart while one is left.
    if (auto s = Open(ui, "EndlessRestartPopUI")) {
      const bool left = Tolvane::EndlessLevelFactory::Instance().CurRestartTimes() > 0;
      restartTaken_ = restartTaken_ || left;
      return Press(s, left ? "btnRestart" : "btnBackGame", "EndlessRestartPopUI");
    }
    for (const char* result : {"EndLessEndUI", "GameSettle_EndLessUI"})
      if (auto s = Open(ui, result)) return Press(s, "btnNext", result);

    if (auto s = Open(ui, "GameSettleUI")) return Press(s, "btnNext", "GameSettleUI");
    if (auto s = Open(ui, "GameSettle_DairlyModeUI")) return Press(s, "btnNext", "GameSettle_DairlyModeUI");
    // A festival's page: today's card first, then each challenge not yet passed, then away.
    for (const char* page : {"NewYearActivityUI", "ValentineActivityUI"})
      if (auto s = Open(ui, page)) {
        if (!s->IsLoadOver()) return Waiting(std::string(page));
        for (const char* b : {"btnGet", "btnChallengCup", "btnChallengBg"})
          if (auto* go = s->Get(b); go && go->activeInHierarchy()) return Press(s, b, page);
        return Press(s, "btnClose", page);
      }
    for (const char* won : {"NewYearLvGameSucUI", "ValentineGameSucUI"})
      if (auto s = Open(ui, won)) return Press(s, "btnGet", won);
    if (auto visit = VisitScreens(ui)) return *visit;
    // The trophy calendar's rules, the last step of its guide, and the calendar's page: back home.
    if (auto s = Open(ui, "TrophyChaIntroUI")) return Press(s, "btnBack", "TrophyChaIntroUI");
    if (auto home = Open(ui, "HomeMenuUI");
        home && Open(ui, "TrophyChall_insertUI") && !Open(ui, "OnlineLevelUI") && !Open(ui, "OnlineLevelPuzzleUI"))
      return Press(home, "btnHome", "HomeMenuUI");
    // The every-day challenge's screen: into today's level, or away once it is done.
    if (auto s = Open(ui, "EveryChallLevelUI")) {
      auto* start = s->IsLoadOver() ? s->Get("btnStart") : nullptr;
      return Press(s, start && start->activeInHierarchy() ? "btnStart" : "btnExit", "EveryChallLevelUI");
    }
    // The first-try flag: a tap anywhere on it closes it.
    if (auto s = Open(ui, "FirstPassLevelUI")) return Press(s, "imgMask", "FirstPassLevelUI");
    // A diamond or gold-coin collect offer, over whatever it came with: the player declines it.
    for (const char* offer : {"CollectDiamondUI", "CollectGoldCoinUI"})
      if (auto s = Open(ui, offer)) return Press(s, "texNoGet", offer);
    // The completed-tube praise and its coins: tap on, then collect; quick pass is taken when offered.
    if (auto s = Open(ui, "NComCupRewardUI")) return Press(s, "imgMask", "NComCupRewardUI");
    if (auto s = Open(ui, "ComCupRewardGetUI")) return Press(s, "btnContinue", "ComCupRewardGetUI");
    if (auto s = Open(ui, "ComCupRewardUI")) return Press(s, "imgMask", "ComCupRewardUI");
    if (auto s = Open(ui, "QuickPassPopUI")) return Press(s, "btnOk", "QuickPassPopUI");
    // The triple pour speed is offered: the player watches its video.
    if (auto s = Open(ui, "ThreeRatioPopUI")) return Press(s, "btnOk", "ThreeRatioPopUI");
    // The lipstick run is offered: the player stays on the normal line ("not now" shows after its delay).
    if (auto s = Open(ui, "LipstickStartPopUI")) return Press(s, o_.lipstick ? "btnHelp" : "texNo", "LipstickStartPopUI");
    // A lipstick level won: on to the run's next level while there is one.
    if (auto s = Open(ui, "GameSettle_LipstickUI"))
      return PressShown(s, {"texNextLevel", "texNextExit"}, "GameSettle_LipstickUI");
    // The level windows' prizes and tips: open the prize and take it, decline a second gift, accept a box.
    if (auto s = Open(ui, "GiftGetUI")) return PressShown(s, {"btnGet", "btnNoAgin", "btnOpen"}, "GiftGetUI");
    if (auto s = Open(ui, "TreasureTipUI"))
      return PressShown(s, {"btnFindKey", "btnOpenKey", "btnLoseKey"}, "TreasureTipUI");
    if (auto s = Open(ui, "NTreasureBoxFindUI")) return Press(s, "btnFindKey", "NTreasureBoxFindUI");
    if (auto s = Open(ui, "OpenNTreasurePopUI")) return Press(s, "btnOpen", "OpenNTreasurePopUI");
    // The timed offers: the player looks and goes on.
    if (auto s = Open(ui, "SpecialGiftUI")) return Press(s, "btnExit", "SpecialGiftUI");
    if (auto s = Open(ui, "OnlineRewardUI")) return Press(s, "btnClose", "OnlineRewardUI");
    if (auto s = Open(ui, "SavePortUI")) return Press(s, "btnExit", "SavePortUI");
    // The race or championship is offered: the player starts it; its result and standings are taken note of.
    if (auto s = Open(ui, "RaceStartUI")) return Press(s, "btnStart", "RaceStartUI");
    for (const char* seen : {"RaceCompleSucUI", "RaceCompleFailUI", "RaceProShowUI", "ChampionshipProShowUI"})
      if (auto s = Open(ui, seen)) return Press(s, "btnOK", seen);
    // A mode unlocked on the way: the player takes note with its OK button.
    for (const auto& full : GameFramework::UIScreenRegistry::Names()) {
      const std::string simple = full.substr(full.rfind('.') + 1);
      if (simple.size() > 11 && simple.compare(simple.size() - 11, 11, "UnlockPopUI") == 0)
        if (auto s = Open(ui, simple)) return Press(s, "btnOK", simple);
    }
    // A new diamond-puzzle chapter: the player closes the notice and plays on.
    if (auto s = Open(ui, "DiamondSpuzzleUnlockUI")) return Press(s, "btnExit", "DiamondSpuzzleUnlockUI");
    // A diamond or gold coin picked up in a level: the player declines its offer and plays on.
    for (const char* collect : {"CollectDiamondUI", "CollectGoldCoinUI"})
      if (auto s = Open(ui, collect)) return Press(s, "texNoGet", collect);
    // The ball line's forced guide: the player taps what its hole leaves open.
    if (Open(ui, "ForceGuideUI")) return TapForceGuide();
    // The ball line's list: into a ball level, and back to the home after one.
    if (auto s = Open(ui, "StickModelLevelUI"))
      return Press(s, lastWasBall_ ? "btnBack" : "btnStart", "StickModelLevelUI");
    // The endgame puzzles' list, reached by their guide: the player goes back to the normal line.
    if (auto s = Open(ui, "EndgameSelectUI")) {
      if (!o_.endgame) return Press(s, "btnExit", "EndgameSelectUI");
      return PressShown(s, {"btnStart", "btnStartAD"}, "EndgameSelectUI");
    }
    if (auto s = Open(ui, "Endgame_GameSettleUI")) return PressShown(s, {"texBtnNext", "btnExit"}, "Endgame_GameSettleUI");
    auto main = Open(ui, "MainFunUI");
    if (!main) main = Open(ui, "MainFun_StickModelUI");
    // The online chapters' start pop-up and chapter screen, once what opened over them is handled: on a visit into the level, else closed.
    for (const char* online : {"OnlineLevelUI", "OnlineLevelPuzzleUI"})
      if (auto s = Open(ui, online)) {
        if (visiting_.empty()) return Press(s, "btnExit", online);
        return PressShown(s, {"btnStart", "btnOK", "btnExit"}, online);
      }
    std::string popup = Popup(ui);
    const bool board = BoardLoaded() && !Home(ui) && !Open(ui, "HomeUI");
    // A lipstick run under way is taken up again from a normal level's button.
    if (main && popup.empty() && o_.lipstick && Open(ui, "MainFunUI"))
      if (auto* enter = main->Get("btnEnterLipModel"); enter && enter->activeInHierarchy() && BoardLoaded())
        return Press(main, "btnEnterLipModel", "MainFunUI");
    if ((main || board) && popup.empty()) {
      if (!main) Gap("a level is played without its in-level screen MainFunUI (or MainFun_StickModelUI)");
      if (!lc || !lc->board) Gap("the board on the screen is not the level hub's (no level control behind it)");
      return PlayBoard();
    }
    if (!popup.empty()) return Stuck(popup);
    if (auto s = Home(ui); s && VisitDue())
      if (auto visit = Visit(s)) return *visit;
    // The ball home opens its visit's page a moment after the home itself.
    if (auto s = Open(ui, "HomeMenu_StickModelUI"); s && !visiting_.empty() && frame_ - homeSince_ < 120)
      return Waiting("the ball home's page for " + visiting_);
    if (auto s = Open(ui, "HomeMenuUI"); s && o_.endgame) return Press(s, "btnEndgameLevelModel", "HomeMenuUI");
    if (auto s = Open(ui, "HomeMenuUI"); s && o_.endless && !homeEntryTapped_) {
      homeEntryTapped_ = PressShown(s, {"btnEndLessModel", "btnEndLessLevelModel"}, "HomeMenuUI") && nextAction_ > frame_;
      return true;
    }
    if (auto s = Home(ui)) {
      visiting_.clear();  // back on the plain home: the visit is over
      // Online, the player taps the title at once but waits on the home for
      // the login: the level it then names is the one the cloud's records hold.
      if (!o_.server.empty() && !o_.startBeforeLogin && !(CommonGameModule::Login::LoginControl::HasInstance() &&
                                  CommonGameModule::Login::LoginControl::I()->isLoginSuc))
        return Waiting("the login");
      if (r_.firstStartShown.empty())
        if (auto* go = s->objectList().count("texLevelNum") ? s->Get("texLevelNum") : nullptr)
          if (auto* text = go->GetComponent<engine::Text>()) r_.firstStartShown = text->text();
      return Press(s, "btnStart", s->ClassName());
    }
    if (auto s = Open(ui, "HomeUI")) return Press(s, "btnStart", "HomeUI");
    return Waiting(std::string("no screen (level control ") + (lc ? "there" : "missing") + ", hub's board " +
                   (lc && lc->board ? "there" : "missing") + ", board loaded " + (BoardLoaded() ? "yes" : "no") +
                   ", tube views " + std::to_string(TubeViews()) + ")");
  }

  void SetFrame(int f) { frame_ = f; }
  void EndOfRun() {
    if (inLevel_) Finish("run ended");
    if (r_.firstLevel) {
      r_.playFrames = frame_ - firstBoardFrame_;
      r_.playSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - firstBoardAt_).count();
    }
  }

 private:
  struct Pending {
    bool active = false;
    int from = -1, to = -1;
    int tapToAt = 0;
    int deadline = 0;
    std::vector<std::string> before;
    int misses = 0;
  };

  bool VisitDue() const {
    return nextVisit_ < o_.visits.size() && static_cast<int>(r_.lines.size()) >= o_.visits[nextVisit_].afterWon &&
           static_cast<int>(r_.ballLines.size()) >= o_.visits[nextVisit_].afterBallWon;
  }

  // At the home with a visit due: its entry is tapped once it shows; one that
  // does not show within two seconds waits for a later return home.
  std::optional<bool> Visit(const std::shared_ptr<GameFramework::BaseUI>& home) {
    const HomeVisit& v = o_.visits[nextVisit_];
    engine::Vector2 at;
    if (!home->IsLoadOver() || !Centre(home->Get(v.entry), at)) {
      if (homeSince_ >= 0 && frame_ - homeSince_ < 120) return Waiting("the home's entry " + v.entry);
      return std::nullopt;
    }
    if (!Press(home, v.entry, home->ClassName())) return false;
    visiting_ = v.name;
    chaptersBefore_ = Tolvane::SpuzzleLevelControl::HasInstance() ? Tolvane::SpuzzleLevelControl::I()->getChapters.size() : 0;
    rewardsSeen_ = false;
    unlockTried_ = false;
    r_.visited.push_back(v.name.empty() ? v.entry : v.name);
    ++nextVisit_;
    return true;
  }

  // The screens a visit opens that the player goes through on the way to its reward.
  std::optional<bool> VisitScreens(GameFramework::UIModule* ui) {
    // A granted reward's pop-up: its button takes it (the next one then opens).
    if (auto pop = Open(ui, "GetTaskRewardUI")) return Press(pop, "GetButton", "GetTaskRewardUI");
    if (visiting_.empty()) return std::nullopt;
    // The task page behind the hub's achievement tab: each waiting task claimed
    // by its button once the list has loaded, then back to the home page.
    if (auto s = Open(ui, "AchievementUI"); s && visiting_ == "tasks") {
      if (!s->IsLoadOver() || !Tolvane::AchievementCtl::HasInstance()) return Waiting("AchievementUI");
      auto& ctl = Tolvane::AchievementCtl::Instance();
      const size_t listed = Tolvane::TaskControl::HasInstance() ? Tolvane::TaskControl::I()->showItemList.size() : 0;
      if (ctl.taskItems.size() < listed) return Waiting("the task list");
      engine::Vector2 at;
      for (auto& item : ctl.taskItems)
        if (item && Centre(item->Get("GetButton"), at)) {
          engine::Input::Synthetic().Tap(at.x, at.y);
          nextAction_ = frame_ + 30;
          return true;
        }
      if (auto* fly = s->Get("AchiPointsObj"); fly && fly->activeInHierarchy()) return Waiting("the points' flight");
      visiting_.clear();
      if (auto home = Open(ui, "HomeMenuUI")) return Press(home, "btnHome", "HomeMenuUI");
      return Waiting("the hub under AchievementUI");
    }
    // The trophy calendar on the home: today's day, free or for a video.
    if (auto home = Open(ui, "HomeMenuUI"); home && Open(ui, "TrophyChall_insertUI") && !Open(ui, "TrophyChaIntroUI")) {
      auto cal = Open(ui, "TrophyChall_insertUI");
      engine::Vector2 at;
      for (const char* b : {"btnStart", "btnStartAD"})
        if (cal->IsLoadOver() && Centre(cal->Get(b), at)) return Press(cal, b, "TrophyChall_insertUI");
      visiting_.clear();  // the day is done: nothing to play
      return std::nullopt;
    }
    // The collection's chapter page on the ball home: the chapter's covered
    // pieces played one by one; once it is collected, its picture looked at
    // among the collected ones, then back to the home page.
    if (auto s = Open(ui, "LevelPuzzleUI")) {
      if (!s->IsLoadOver()) return Waiting("LevelPuzzleUI");
      const bool collected = Tolvane::SpuzzleLevelControl::I()->getChapters.size() > chaptersBefore_;
      engine::Vector2 at;
      if (!collected) return PressShown(s, {"btnStart", "btnNext"}, "LevelPuzzleUI");
      if (!rewardsSeen_) {
        rewardsSeen_ = true;
        return Press(s, "btnReward", "LevelPuzzleUI");
      }
      if (Centre(s->Get("objRewards"), at)) return Press(s, "btnBack", "LevelPuzzleUI");
      visiting_.clear();
      if (auto home = Open(ui, "HomeMenu_StickModelUI")) return Press(home, "btnHome", "HomeMenu_StickModelUI");
      return Waiting("the ball home under LevelPuzzleUI");
    }
    // The picture puzzle: one block uncovered with the diamonds held, then back.
    if (auto s = Open(ui, "DiamondPuzzleUI")) {
      engine::Vector2 at;
      if (!unlockTried_ && s->IsLoadOver() && Centre(s->Get("btnUnlock"), at)) {
        unlockTried_ = true;
        return Press(s, "btnUnlock", "DiamondPuzzleUI");
      }
      if (!s->IsLoadOver()) return Waiting("DiamondPuzzleUI");
      visiting_.clear();
      return Press(s, "btnBack", "DiamondPuzzleUI");
    }
    return std::nullopt;
  }

  static bool InEndless(LevelControl* lc) {
    return lc && lc->CurLevelModelType() == Tolvane::LevelModelType::EndlessTimeLevel;
  }

  // The dead-end and endless screens, noted as they open.
  void NoteOpenings(GameFramework::UIModule* ui) {
    static const char* const kNoted[] = {"GameEndPopUI", "EndlessRestartPopUI", "EndLessEndUI",
                                         "GameSettle_EndLessUI"};
    for (const char* name : kNoted) {
      const bool open = Open(ui, name) != nullptr;
      if (open && !openNoted_.count(name)) r_.steps.push_back(name);
      if (open)
        openNoted_.insert(name);
      else
        openNoted_.erase(name);
    }
  }

  static std::shared_ptr<GameFramework::BaseUI> Open(GameFramework::UIModule* ui, const std::string& name) {
    auto s = ui->GetUI(name);
    return s && s->gameObject() && s->gameObject()->activeInHierarchy() ? s : nullptr;
  }
  // The home that is open: the normal one or the ball home.
  static std::shared_ptr<GameFramework::BaseUI> Home(GameFramework::UIModule* ui) {
    if (auto s = Open(ui, "HomeMenuUI")) return s;
    return Open(ui, "HomeMenu_StickModelUI");
  }

  // Open screens other than the ones the player knows how to go through.
  std::string Popup(GameFramework::UIModule* ui) {
    static const std::set<std::string> kKnown = {"MainFunUI", "MainFun_StickModelUI", "HomeUI", "HomeMenuUI",
                                                 "HomeMenu_StickModelUI", "AchievementUI",
                                                 "GameSettleUI", "FirstPassLevelUI", "TipUI", "GuideUI",
                                                 "ForceGuideUI", "StickModelLevelUI", "GameEndPopUI"};
    for (const auto& full : GameFramework::UIScreenRegistry::Names()) {
      std::string simple = full.substr(full.rfind('.') + 1);
      if (kKnown.count(simple)) continue;
      if (simple.size() > 11 && simple.compare(simple.size() - 11, 11, "UnlockPopUI") == 0) continue;
      if (Open(ui, simple)) return simple;
    }
    return {};
  }

  std::string OpenScreensText(GameFramework::UIModule* ui) {
    std::string out;
    for (const auto& full : GameFramework::UIScreenRegistry::Names()) {
      std::string simple = full.substr(full.rfind('.') + 1);
      if (Open(ui, simple)) out += (out.empty() ? " (open: " : ", ") + simple;
    }
    return out.empty() ? out : out + ")";
  }

  void Gap(const std::string& what) {
    for (const auto& g : r_.gaps)
      if (g == what) return;
    r_.gaps.push_back(what);
  }

  bool Waiting(const std::string& what) {
    if (waitWhat_ != what) {
      waitWhat_ = what;
      waitSince_ = frame_;
    } else if (frame_ - waitSince_ > 900) {
      Fail("waited 900 frames on: " + what);
      return false;
    }
    return true;
  }

  bool Stuck(const std::string& screen) { return Waiting("the screen " + screen + " (the player has no way through it)"); }

  // Taps a named button of a screen, again every half second until the screen goes.
  bool Press(const std::shared_ptr<GameFramework::BaseUI>& s, const std::string& button, const std::string& screen) {
    engine::Vector2 at;
    if (!s->IsLoadOver() || !Centre(s->Get(button), at)) return Waiting(screen + "." + button);
    if (!Waiting(screen + "." + button)) return false;
    engine::Input::Synthetic().Tap(at.x, at.y);
    nextAction_ = frame_ + 30;
    return true;
  }

  // The first of the buttons that shows.
  bool PressShown(const std::shared_ptr<GameFramework::BaseUI>& s, std::initializer_list<const char*> buttons,
                  const std::string& screen) {
    engine::Vector2 at;
    for (const char* b : buttons)
      if (s->IsLoadOver() && Centre(s->Get(b), at)) return Press(s, b, screen);
    return Waiting(screen);
  }

  // The day's gift cards: one card picked, the video's second pick declined, the gift taken.
  bool TakeDayGift(const std::shared_ptr<GameFramework::BaseUI>& s) {
    engine::Vector2 at;
    for (const char* b : {"btnGetGift", "texNoAdd"})
      if (s->IsLoadOver() && Centre(s->Get(b), at)) return Press(s, b, "EvDayRewardUI");
    auto* cards = s->Get("objGifts");
    if (!cards || cards->transform().childCount() == 0 || !Centre(&cards->transform().GetChild(0)->gameObject(), at))
      return Waiting("EvDayRewardUI's cards");
    if (!Waiting("EvDayRewardUI's cards")) return false;
    engine::Input::Synthetic().Tap(at.x, at.y);
    nextAction_ = frame_ + 30;
    return true;
  }

  // The target of a running forced guide step, lifted above its mask; none without one.
  static engine::RectTransform* GuideHole() {
    if (!Tolvane::GuideControl::HasInstance()) return nullptr;
    auto* guide = Tolvane::GuideControl::I();
    return guide->IsForceGuide() ? guide->guideTarget.Get() : nullptr;
  }

  // The forced guide's target, tapped through its hole.
  bool TapForceGuide() {
    auto* target = Tolvane::ForceGuideCtrl::I().forceGuideData().targetRect.Get();
    engine::Vector2 at;
    if (!target || !Centre(&target->gameObject(), at))
      return Waiting(target ? "the forced guide's target " + target->gameObject().Name() + " (hidden)"
                            : std::string("the forced guide's target"));
    if (!Waiting("the forced guide's target")) return false;
    engine::Input::Synthetic().Tap(at.x, at.y);
    nextAction_ = frame_ + 30;
    return true;
  }

  // The ball board of a ball level, when one is on the screen.
  static Tolvane::StickItemControl* Sticks() {
    if (!Tolvane::CupStickControl::HasInstance()) return nullptr;
    auto& sc = Tolvane::CupStickControl::Instance();
    if (!sc.isInModel || !sc.itemControl || sc.itemControl->stickItemCtrls.empty()) return nullptr;
    return sc.itemControl.get();
  }

  // The board with its views, loaded: what the player sees and taps.
  static bool BoardLoaded() {
    return TubeViews() > 0 && Tolvane::BoardLevelServices().IsInstalled() &&
           Tolvane::BoardLevelServices()->LevelLoadCom() && WatersLoaded();
  }
  // Each tube's waters are made over a few frames after the board reports
  // itself loaded; the board is read once they are all there.
  static bool WatersLoaded() {
    if (Sticks()) return true;
    for (const auto& c : CupCtrl::Instance().itemControl->cupItemCtrls)
      if (!c || !c->waterItemCtrl || !c->waterItemCtrl->Loaded()) return false;
    return true;
  }
  static int BoardLevel() { return Tolvane::BoardLevelServices()->CurModelLevelIndex(); }
  // The ball line's own level number (the board reports it with an offset).
  static int BallLevel() { return Tolvane::StickLevelControl::I()->CurSelectLevelIndex(); }

  // Tubes, or sticks on a ball level.
  static int TubeViews() {
    if (auto* sticks = Sticks()) return static_cast<int>(sticks->stickItemCtrls.size());
    if (!CupCtrl::HasInstance() || !CupCtrl::Instance().itemControl) return 0;
    return static_cast<int>(CupCtrl::Instance().itemControl->cupItemCtrls.size());
  }

  // Colour ids per tube or stick, bottom first.
  static void ReadBoard(Tolvane::CupDatas& d) {
    d.clear();
    if (auto* sticks = Sticks())
      sticks->GetCurCupDatas(d);
    else
      Tolvane::CupCtrlBoard::Instance().GetCurCupDatas(d);
  }

  static int Capacity() {
    if (auto* sticks = Sticks()) return sticks->stickItemCtrls.front()->cupItemData.waterNum;
    return Tolvane::CupCtrlBoard::Instance().CurCupWaterNum();
  }

  static bool BoardIdle() {
    if (auto* sticks = Sticks()) return sticks->CheckAllCupIsIdel() && sticks->CheckWaterOperateIsOver();
    auto& board = Tolvane::CupCtrlBoard::Instance();
    return board.CheckAllCupIsIdel() && board.CheckWaterOperateIsOver();
  }

  // What a move changes: the tubes' or sticks' strings, masks included, and
  // the colours the tubes show (an endless re-deal leaves the record behind:
  // the game plays an endless board by what it shows).
  static std::vector<std::string> BoardState() {
    auto state = Tolvane::CupCtrlBoard::Instance().GetCurCupStrA();
    Tolvane::CupDatas shown;
    ReadBoard(shown);
    for (const auto& t : shown) {
      std::string tube = "shown";
      for (int c : t) tube += " " + std::to_string(c);
      state.push_back(std::move(tube));
    }
    return state;
  }

  // The tube the player has lifted, or -1.
  static int LiftedTube() {
    if (Sticks() || !CupCtrl::HasInstance() || !CupCtrl::Instance().itemControl) return -1;
    auto* lifted = CupCtrl::Instance().itemControl->CurSelectCupItem;
    return lifted ? lifted->index() : -1;
  }

  bool TapTube(int index) {
    engine::RectTransform* rt = nullptr;
    if (auto* sticks = Sticks()) {
      if (index >= 0 && index < static_cast<int>(sticks->stickItemCtrls.size()))
        rt = sticks->stickItemCtrls[static_cast<size_t>(index)]->itemRect();
    } else if (CupCtrl::HasInstance() && CupCtrl::Instance().itemControl) {
      auto* item = CupCtrl::Instance().itemControl->GetCupItemCtrlByIndex(index);
      rt = item ? item->itemRect() : nullptr;
    }
    engine::Vector2 at;
    if (!rt || !Centre(&rt->gameObject(), at)) return false;
    engine::Input::Synthetic().Tap(at.x, at.y);
    return true;
  }

  void StartLine() {
    Tolvane::CupDatas d;
    ReadBoard(d);
    line_ = {};
    lineIsBall_ = Sticks() != nullptr;
    lineIsEndless_ = LevelControl::HasInstance() && InEndless(LevelControl::I());
    lineMode_ = LevelControl::HasInstance() ? LevelControl::I()->CurLevelModelType() : Tolvane::LevelModelType::None;
    // A collection piece is played on the ball board, but for its visit.
    const bool piece = lineMode_ == Tolvane::LevelModelType::SpuzzleLevel;
    lineVisit_ = (piece || !lineIsBall_) && !lineIsEndless_ && LevelControl::HasInstance() &&
                         lineMode_ != Tolvane::LevelModelType::NormalModel
                     ? visiting_
                     : std::string();
    if (piece) lineIsBall_ = false;
    line_.level = lineIsBall_ ? BallLevel() : BoardLevel();
    line_.tubes = TubeViews();
    line_.colours = Colours(d);
    line_.frames = frame_;  // the start frame until the line ends
    inLevel_ = true;
    sortedSince_ = -1;
    if (lineIsBall_) return;
    if (r_.firstLevel == 0) {
      r_.firstLevel = line_.level;
      firstBoardFrame_ = frame_;
      firstBoardAt_ = std::chrono::steady_clock::now();
      if (o_.progress) o_.progress->firstLevel = line_.level;
    }
    if (o_.progress) o_.progress->level = line_.level;
  }

  void Finish(const std::string& result) {
    line_.frames = frame_ - line_.frames;
    line_.result = result;
    inLevel_ = false;
    pending_ = {};
    lastWasBall_ = lineIsBall_;
    if (!lineVisit_.empty()) {
      r_.visitLines.emplace_back(lineVisit_, line_);
      if (!o_.reportFile.empty())
        std::ofstream(o_.reportFile, std::ios::app) << "visit " << lineVisit_ << " " << line_.Text() << "\n";
      // A chapter visit goes on over its pieces until the chapter is collected.
      if (lineMode_ != Tolvane::LevelModelType::SpuzzleLevel) visiting_.clear();
      lineVisit_.clear();
      return;
    }
    if (lineIsBall_) {
      r_.ballLines.push_back(line_);
      if (result == "won" && o_.progress) o_.progress->lastBallWon = line_.level;
      if (!o_.reportFile.empty()) std::ofstream(o_.reportFile, std::ios::app) << "ball " << line_.Text() << "\n";
      return;
    }
    r_.lines.push_back(line_);
    if (!o_.reportFile.empty()) {
      std::ofstream out(o_.reportFile, std::ios::app);
      out << line_.Text() << "\n";
    }
    if (result == "won" && o_.progress) o_.progress->lastWon = line_.level;
    for (int n : o_.memoryAt)
      if (n == static_cast<int>(r_.lines.size())) {
        r_.rssKb.emplace_back(n, ResidentKb());
        r_.heapKb.emplace_back(n, static_cast<long>(::mallinfo2().uordblks / 1024));
      }
  }

  void Fail(const std::string& why) {
    if (inLevel_) Finish(why);
    r_.stop = why;
  }

  // The game counts a level as won when its index moves on or its settle screen opens.
  void CheckLevelEnd(GameFramework::UIModule* ui, LevelControl* lc) {
    if (!inLevel_) return;
    // A ball level counts on the ball line, not on the hub's normal line.
    // A mode's level (the every-day challenge's) counts by the mode's own number.
    // An endless run counts once, when its result opens.
    if (lineIsEndless_) {
      if (Open(ui, "EndLessEndUI") || Open(ui, "GameSettle_EndLessUI")) Finish("settled");
      return;
    }
    const bool normal = lc && lc->CurLevelModelType() == Tolvane::LevelModelType::NormalModel;
    // The lipstick run taken at a level's start replaces that level's board.
    if (lineMode_ == Tolvane::LevelModelType::NormalModel && lc &&
        lc->CurLevelModelType() == Tolvane::LevelModelType::LipstickLevel) {
      Finish("left for the lipstick run");
      return;
    }
    const bool moved = lineIsBall_ ? BallLevel() != line_.level
                       : normal    ? lc->CurLevelIndex() != line_.level
                                   : BoardLevel() != line_.level;
    const bool settled = Open(ui, "GameSettleUI") || Open(ui, "GameSettle_DairlyModeUI") ||
                         Open(ui, "GameSettle_LipstickUI") || Open(ui, "Endgame_GameSettleUI") ||
                         Open(ui, "NewYearLvGameSucUI") || Open(ui, "ValentineGameSucUI");
    // Records restored from the cloud move the line elsewhere than the next
    // level, under a board that then goes back to the home: left, not won.
    if (lineMode_ == Tolvane::LevelModelType::NormalModel && !lineIsBall_ && moved && !settled && lc &&
        lc->CurLevelIndex() != line_.level + 1) {
      Finish("left for the home");
      return;
    }
    if (moved || settled) Finish("won");
  }

  static bool SolverPour(const Tolvane::CupDatas& d, int capacity, int& from, int& to) {
    Tolvane::SortArithmetic solver;
    bool answered = false, solved = false;
    auto copy = d;
    solver.GetSolution(copy, capacity, [&](Tolvane::IStep* step, bool ok, int) {
      answered = true;
      solved = ok && step;
      if (solved) {
        from = step->from();
        to = step->to();
      }
    }, false);
    if (!answered) solver.ResumeUntilDone(200000);
    return answered && solved && from >= 0 && to >= 0;
  }

  // No pour left. A normal level's pop-up ends the run (see Look); an endless
  // run is restarted from the level's restart button while restarts are
  // left, after the game's own check has seen the dead end, and otherwise
  // settles by itself.
  bool AtDeadEnd() {
    if (deadEndSince_ < 0) {
      deadEndSince_ = frame_;
      r_.steps.push_back("dead end");
    }
    // A restart taken deals the board again after its effect: no second one meanwhile.
    if (lineIsEndless_ && Tolvane::EndlessLevelFactory::Instance().CurRestartTimes() > 0 && frame_ - deadEndSince_ > 60 &&
        !restartTaken_)
      if (auto main = Open(Tolvane::UtilityHelper::UIModule(), "MainFunUI")) {
        deadEndSince_ = frame_;  // tapped again a second later if the prompt does not open
        return Press(main, "btnRestart", "MainFunUI");
      }
    return Waiting(lineIsEndless_ ? "the endless run's answer to its dead end" : "the dead-end pop-up");
  }

  bool PlayBoard() {
    // The in-level screen can open before its board's waters are there.
    if (!BoardLoaded()) return Waiting("the board and its waters to load");
    if (!inLevel_) {
      // A won board stays until the next level loads over it.
      Tolvane::CupDatas shown;
      ReadBoard(shown);
      if (Sorted(shown, Capacity())) {
        const std::string what = "the next level's board after a win (no settle screen leads on)";
        if (o_.idleOnGap && waitWhat_ == what && frame_ - waitSince_ > 600) {
          Gap("a won level is not left (no settle screen leads on to the next level)");
          if (o_.progress) o_.progress->idlingOnGap = 1;
          return true;
        }
        return Waiting(what);
      }
      StartLine();
    }
    // The tutorial's forced step: only the tube in its hole takes a tap.
    if (auto* hole = GuideHole()) {
      engine::Vector2 at;
      const std::string what = "the guide's step " + std::to_string(Tolvane::GuideControl::I()->curGuideStep);
      if (!Waiting(what)) return false;
      if (!Centre(&hole->gameObject(), at)) return true;
      const std::string step = "level " + std::to_string(line_.level) + " step " +
                               std::to_string(Tolvane::GuideControl::I()->curGuideStep);
      if (r_.guideSteps.empty() || r_.guideSteps.back() != step) r_.guideSteps.push_back(step);
      engine::Input::Synthetic().Tap(at.x, at.y);
      nextAction_ = frame_ + 30;
      return true;
    }
    if (!BoardIdle() || (lineIsEndless_ && Tolvane::PlayBoard::haveInComingCups())) {
      // A tube left lifted (a tap that did not land on its target) is put down.
      if (waitWhat_ == "the tubes to settle" && frame_ - waitSince_ > 90 && frame_ > pending_.deadline)
        if (const int lifted = LiftedTube(); lifted >= 0 && TapTube(lifted)) {
          ++pending_.misses;
          waitSince_ = frame_;
          return true;
        }
      return Waiting("the tubes to settle");
    }
    waitWhat_.clear();
    Tolvane::CupDatas d;
    ReadBoard(d);
    const int capacity = Capacity();
    if (pending_.active) {
      if (BoardState() != pending_.before) {
        ++line_.pours;
        pending_.active = false;
        pending_.misses = 0;
      } else if (frame_ > pending_.deadline) {
        // The pour did not take: tap it again, a few times at most.
        if (++pending_.misses > 3) {
          Fail("the pour " + std::to_string(pending_.from) + "->" + std::to_string(pending_.to) + " does not take");
          return false;
        }
        pending_.active = false;
      } else {
        return true;
      }
    }
    if (Sorted(d, capacity)) {
      if (sortedSince_ < 0) sortedSince_ = frame_;
      if (frame_ - sortedSince_ > 600 && o_.idleOnGap) {
        Gap("a won level is not left (no settle screen leads on to the next level)");
        if (o_.progress) o_.progress->idlingOnGap = 1;
        return true;
      }
      if (frame_ - sortedSince_ > 600) {
        Fail("the board is sorted but the level does not end" + OpenScreensText(Tolvane::UtilityHelper::UIModule()));
        return false;
      }
      return true;
    }
    int from = -1, to = -1;
    if (o_.toDeadEnd) {
      // The colours alone miss what the game hides (a masked layer pours on
      // its own): where they see no pour, or a planned one did not take, the
      // game's own first pour is taken; a dead end is one the game sees too.
      Tolvane::PlayStep game;
      const bool gameHasPour = Tolvane::PlayBoard::nextStep(game);
      if (pending_.misses > 0 || !DeadEndPour(d, capacity, from, to)) {
        if (!gameHasPour) return AtDeadEnd();
        from = game.from;
        to = game.to;
      }
      deadEndSince_ = -1;
      restartTaken_ = false;
    } else if (!SolverPour(d, capacity, from, to)) {
      Fail("the solver finds no way");
      return false;
    }
    int misses = pending_.misses;
    pending_ = {};
    pending_.misses = misses;
    pending_.active = true;
    pending_.from = from;
    pending_.to = to;
    pending_.before = BoardState();
    pending_.tapToAt = frame_ + 6;
    pending_.deadline = frame_ + 240;
    if (!TapTube(from)) {
      Fail("tube " + std::to_string(from) + " has no place on the screen");
      return false;
    }
    nextAction_ = frame_ + 8;
    return true;
  }

  const PlayOptions& o_;
  PlayResult& r_;
  int frame_ = 0;
  int nextAction_ = 0;
  bool inLevel_ = false;
  LevelLine line_;
  bool lineIsBall_ = false;   // the level on the board is a ball level
  bool lastWasBall_ = false;  // the last level finished was one
  bool homeEntryTapped_ = false;  // the endless entry was tapped
  bool lineIsEndless_ = false;    // the line is an endless run
  std::size_t nextVisit_ = 0;     // the first of PlayOptions::visits not yet made
  std::string visiting_;          // the visit under way, from its tap to its level's end
  std::string lineVisit_;         // the visit the level on the board belongs to
  int homeSince_ = -1;            // the frame the home was first seen open, this time
  bool unlockTried_ = false;      // a picture block was uncovered (or tried) on this visit
  std::size_t chaptersBefore_ = 0;  // the collection's collected chapters when the visit began
  bool rewardsSeen_ = false;        // the collected pictures were looked at on this visit
  Tolvane::LevelModelType lineMode_ = Tolvane::LevelModelType::None;  // the hub's mode when the line began
  std::set<std::string> openNoted_;  // NoteOpenings' screens open at the last look
  int deadEndSince_ = -1;         // the frame the board was found without a pour
  bool restartTaken_ = false;     // an endless restart was taken and its board has no pour yet
  Pending pending_;
  int sortedSince_ = -1;
  std::string waitWhat_;
  int waitSince_ = 0;
  int firstBoardFrame_ = 0;
  std::chrono::steady_clock::time_point firstBoardAt_;
};

}  // namespace

Playthrough::Playthrough(PlayOptions options) : o_(std::move(options)) {}

namespace {
// The hub is up with its level map built: what a player sees first there.
bool HomeHubOpen() {
  auto* ui = Tolvane::UtilityHelper::UIModule();
  return ui && ui->GetUI("HomeMenuUI");
}
}  // namespace

PlayResult Playthrough::Run() {
  const auto started = std::chrono::steady_clock::now();
  PlayResult r;
  std::deque<std::string> tail;
  engine::Debug::SetConsoleEnabled(false);
  std::unique_ptr<std::ofstream> logFile;
  if (!o_.logFile.empty()) logFile = std::make_unique<std::ofstream>(o_.logFile, std::ios::app);
  // The listener refers to this call's locals: it goes when the call ends, however it ends,
  // before a later log line (a static destructor's, say) could reach it.
  struct ListenerGuard {
    int id;
    ~ListenerGuard() { engine::Debug::RemoveListener(id); }
  } listener{engine::Debug::AddListener([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error || t == engine::LogType::Exception || t == engine::LogType::Assert) {
      r.errors.push_back(m);
      if (!o_.errorFile.empty()) std::ofstream(o_.errorFile, std::ios::app) << m << "\n";
    }
    // Counted without the log's time stamp "[hh:mm:ss:ms-frame]", so that a line said again is one line.
    if (t == engine::LogType::Warning) ++r.warnings[m.size() > 1 && m[0] == '[' && m.find(']') != std::string::npos
                                                        ? m.substr(m.find(']') + 1)
                                                        : m];
    if (logFile) *logFile << m << "\n";
    tail.push_back(m);
    if (tail.size() > 40) tail.pop_front();
    if (o_.echoLog) std::fprintf(stderr, "[%d] %s\n", r.frames, m.c_str());
  })};

  engine::EngineSettings settings;
  settings.headless = true;
  settings.seed = o_.seed;
  // As the host with --seed: the game's own draws too, so its taps replay there.
  tolvane_app::SeedGameDraws(o_.seed);
  settings.application.persistentDataPath = fs::absolute(o_.dataDir).string();
  const std::string content =
      o_.contentDir.empty() ? tolvane_app::DefaultContentFolder() : fs::absolute(o_.contentDir).string();
  settings.application.streamingAssetsPath = content;
  engine::Engine::Init(settings);
  engine::Screen::SetResolution(720, 1280);
  engine::HeadlessRenderBackend backend;
  engine::RenderSettings rs;
  rs.width = 720;
  rs.height = 1280;
  backend.Init(rs);
  engine::RenderLoop::Attach(&backend);
  std::unique_ptr<engine::InputRecorder> recorder;
  if (!o_.tapScriptFile.empty()) recorder = std::make_unique<engine::InputRecorder>();
  auto& net = GameFramework::NetSettings::Instance();
  net.online = !o_.server.empty();
  if (net.online) net.fallbackUserDataUrl = o_.server;
  net.patchBaseUrl = o_.patch;
  // As the host does headless: the servers reply in real time.
  if (net.online || !o_.patch.empty()) tolvane_app::WaitForTransfersEachFrame();
  if (const ClockStart& c = o_.clock; c.year) tolvane_app::StartClockAt(c.year, c.month, c.day, c.hour, c.minute, c.second);
  tolvane_app::LaunchGame(tolvane_app::PlatformContentRoot(content, !o_.contentDir.empty()), false, o_.flow);

  Session session(o_, r);
  for (;;) {
    if (o_.progress) {
      o_.progress->levelAtFrameStart = o_.progress->level.load();
      o_.progress->inFrame = 1;
    }
    engine::Engine::Step();
    ++r.frames;
    if (o_.progress) {
      o_.progress->frame = r.frames;
      o_.progress->inFrame = 0;
    }
    if (tolvane_app::StartFailed()) {
      r.stop = "start failed: " + tolvane_app::StartFailureMessage();
      break;
    }
    if (engine::Application::quitRequested()) {
      r.stop = "the game quit";
      break;
    }
    session.SetFrame(r.frames);
    if (o_.onFrame) o_.onFrame(r.frames);
    if (o_.stopAtHomeHub && tolvane_app::HomeHubShown()) {
      r.secondsToHomeHub = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      for (int i = 0; i < o_.idleHomeFrames; ++i) {
        const auto t = std::chrono::steady_clock::now();
        engine::Engine::Step();
        r.idleFrameSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count());
      }
      r.stop = "home";
      break;
    }
    // On the way to the hub the player does not leave it again.
    if (o_.stopAtHomeHub && HomeHubOpen()) {
      if (r.frames > 3000) {
        r.stop = "the hub's level map did not load";
        break;
      }
      continue;
    }
    if (!session.Look()) break;
  }
  if (r.stop == "done")
    for (int i = 0; i < o_.framesAfterDone && !engine::Application::quitRequested(); ++i) {
      engine::Engine::Step();
      ++r.frames;
    }
  session.EndOfRun();
  if (recorder) std::ofstream(o_.tapScriptFile, std::ios::trunc) << recorder->Text();
  recorder.reset();
  if (o_.holdAtExit && o_.progress) {
    o_.progress->atExit = 1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!o_.progress->mayExit && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  }
  engine::Engine::Shutdown();
  engine::RenderLoop::Detach();
  backend.Shutdown();
  r.tail.assign(tail.begin(), tail.end());
  return r;
}

}  // namespace e2e
