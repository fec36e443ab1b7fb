// The skin screen on the running game, tapped as a player would: from the
// home's skin tab the screen opens, the random buy takes its coins and puts
// the bought tube on, the celebration closes, a tap on the first tube wears
// it and a tap on the bought one wears that again, and the home tab returns.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/RenderLoop.h"
#include "engine/input/Input.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelData.h"
#include "game/meta/activities/dated/DatedDays.h"
#include "game/meta/activities/dated/DragonYearActivity.h"
#include "game/meta/ranks/RankList_insrtUICtrl.h"
#include "game/meta/skins/NewSkinItem.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/home/ForceGuideCtrl.h"
#include "game/screens/home/HomeMenuUI.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/ScreenLooks.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/e2e/driver/GameInProcess.h"
#include "tests/e2e/driver/Playthrough.h"
#include "tests/support/ScreenCompare.h"
#include "ui/core/BaseUI.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"

namespace {

namespace fs = std::filesystem;
using Tolvane::NewSkinUIControl;

const auto Open = e2e::OpenScreen;
using e2e::TapOn;

// Scrolls the tube page so the cell's middle is in view.
void BringIntoView(engine::GameObject* cell) {
  auto* rt = cell ? dynamic_cast<engine::RectTransform*>(&cell->transform()) : nullptr;
  auto* content = rt ? dynamic_cast<engine::RectTransform*>(rt->parent()) : nullptr;
  auto* view = content ? dynamic_cast<engine::RectTransform*>(content->parent()) : nullptr;
  if (!view) return;
  const float middle = -rt->anchoredPosition().y + rt->rect().height * rt->localScale().y / 2;
  const float room = std::max(0.0f, content->rect().height - view->rect().height);
  content->SetAnchoredPosition({content->anchoredPosition().x, std::clamp(middle - view->rect().height / 2, 0.0f, room)});
}

// The tube cell showing a skin, once the page has it.
engine::GameObject* TubeCell(int skinId) {
  if (!NewSkinUIControl::HasInstance()) return nullptr;
  for (const auto& cell : NewSkinUIControl::I()->cupSkinControl->items())
    if (cell && cell->skinID() == skinId)
      if (auto* view = dynamic_cast<Tolvane::NewSkinItem*>(cell->skinItem())) return view->gameObject();
  return nullptr;
}

class SkinShopping {
 public:
  explicit SkinShopping(std::string out) : out_(std::move(out)) {}

  bool Look(int frame) {
    if (frame < next_) return true;
    if (frame > 6000) return Note("stop too many frames at step " + std::to_string(step_));
    next_ = frame + 20;
    auto* skins = NewSkinUIControl::HasInstance() ? NewSkinUIControl::I() : nullptr;
    auto* cup = skins ? skins->cupSkinControl.get() : nullptr;
    switch (step_) {
      case 0:  // the title, then the home: its skin tab
        if (auto home = Open("HomeMenuUI"); home && TapOn(home->Get("btnSkin"))) {
          step_ = 1;
        } else if (auto title = Open("HomeUI")) {
          TapOn(title->Get("btnStart"));
        }
        return true;
      case 1: {  // the skin screen with its tube page loaded: the buy
        auto screen = Open("NewSkinUI");
        if (!screen || !cup || !cup->isItemsLoaded) return true;
        Note("open cells " + std::to_string(cup->items().size()) + " of " + std::to_string(cup->canShowItemNum));
        auto* level = Tolvane::LevelControl::I();
        level->AddCoin(cup->unlockCoinParam);
        coinsBefore_ = level->CurCoinNum();
        if (TapOn(screen->Get("btnRandomUnlock"))) step_ = 2;
        return true;
      }
      case 2: {  // the celebration of the bought tube
        auto shown = Open("UnlockUI");
        if (!shown) return true;
        bought_ = cup->CurUseSkinId();
        Note("bought " + std::string(bought_ != 101 ? "another" : "the default") + " tube, paid " +
             std::to_string(coinsBefore_ - Tolvane::LevelControl::I()->CurCoinNum() == cup->unlockCoinParam ? 1 : 0));
        if (TapOn(shown->Get("btnGet"))) step_ = 3;
        return true;
      }
      case 3:  // back on the page: wear the first tube
        if (Open("UnlockUI")) return true;
        if (TapOn(TubeCell(101))) step_ = 4;
        return true;
      case 4:
        if (cup->CurUseSkinId() != 101) return true;
        Note("wearing the first tube");
        BringIntoView(TubeCell(bought_));
        step_ = 45;
        return true;
      case 45:
        if (TapOn(TubeCell(bought_))) step_ = 5;
        return true;
      case 5:
        if (cup->CurUseSkinId() != bought_) return true;
        Note("wearing the bought tube");
        if (auto home = Open("HomeMenuUI"); home && TapOn(home->Get("btnHome"))) step_ = 6;
        return true;
      case 6: {
        auto home = std::dynamic_pointer_cast<Tolvane::UI::MainMenu::HomeMenuUI>(Open("HomeMenuUI"));
        if (!home || home->curPageType != Tolvane::PageType::HomePage) return true;
        return Note("stop home");
      }
    }
    return true;
  }
  bool Note(const std::string& line) {
    std::ofstream(out_, std::ios::app) << line << "\n";
    return line.rfind("stop", 0) != 0;
  }

 private:
  std::string out_;
  int step_ = 0, next_ = 0, coinsBefore_ = 0, bought_ = 0;
};

// A player past the first level: it is played in a child, its saves kept in dir/data.
e2e::ChildPlay PlayFirstLevel(const fs::path& dir, e2e::PlayOptions& o) {
  o.dataDir = (dir / "data").string();
  o.levels = 1;
  o.errorFile = (dir / "errors.txt").string();
  return e2e::PlayInChild(o, dir.string());
}

// The lines a run noted, and all of them as one text for a failure message.
std::vector<std::string> NotedLines(const fs::path& notes, std::string& all) {
  std::vector<std::string> lines;
  std::ifstream in(notes);
  for (std::string l; std::getline(in, l);) lines.push_back(l), all += "\n  " + l;
  return lines;
}

TEST(SkinScreenRoad, FromHomeTheSkinScreenBuysAndWearsATubeAndTheHomeTabReturns) {
  const fs::path dir = e2e::FreshDir("skin-screen");
  e2e::PlayOptions o;
  e2e::ChildPlay first = PlayFirstLevel(dir, o);
  E2E_ASSERT_PLAYED_TO_THE_END(first);

  const fs::path notes = dir / "shopping.txt";
  const int status = e2e::RunInChild([&] {
    SkinShopping shopping(notes.string());
    return e2e::RunGameInProcess(o.dataDir, notes.string(), [&](int frame) { return shopping.Look(frame); });
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  std::string all;
  const std::vector<std::string> lines = NotedLines(notes, all);
  const std::vector<std::string> want = {"bought another tube, paid 1", "wearing the first tube", "wearing the bought tube",
                                         "stop home"};
  ASSERT_EQ(lines.size(), want.size() + 1) << all;
  EXPECT_EQ(lines[0].rfind("open cells ", 0), 0u) << all;
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i + 1], want[i]) << all;
}

// A background worn in the skin screen shows on the home behind it at once,
// before the skin screen closes.
TEST(SkinScreenRoad, ABackgroundWornInTheSkinScreenRepaintsTheHomeBehindIt) {
  const fs::path dir = e2e::FreshDir("skin-background");
  e2e::PlayOptions o;
  e2e::ChildPlay first = PlayFirstLevel(dir, o);
  E2E_ASSERT_PLAYED_TO_THE_END(first);
  const fs::path notes = dir / "notes.txt";
  const int status = e2e::RunInChild([&] {
    int step = 0, until = 0;
    const engine::Texture2D* before = nullptr;
    auto note = [&](const std::string& line) { std::ofstream(notes, std::ios::app) << line << "\n"; };
    auto homeBg = [] {
      auto home = Open("HomeMenuUI");
      auto* bg = home ? home->Get<engine::RawImage>("imgBg") : nullptr;
      return bg ? bg->texture() : nullptr;
    };
    return e2e::RunGameInProcess(o.dataDir, notes.string(), [&](int frame) {
      if (frame > 6000) return false;
      switch (step) {
        case 0:
          if (auto home = Open("HomeMenuUI"); home && frame % 20 == 0 && TapOn(home->Get("btnSkin"))) step = 1;
          else if (auto title = Open("HomeUI"); title && frame % 20 == 0) TapOn(title->Get("btnStart"));
          return true;
        case 1: {
          if (!Open("NewSkinUI")) return true;
          auto* bgs = NewSkinUIControl::I()->bgSkinControl.get();
          before = homeBg();
          note(std::string("wearing ") + std::to_string(bgs->CurUseSkinId()));
          bgs->UseSkin(bgs->CurUseSkinId() == 202 ? 203 : 202);
          until = frame + 60;
          step = 2;
          return true;
        }
        case 2:
          if (homeBg() != before && homeBg()) {
            note(std::string("home repainted, skin screen ") + (Open("NewSkinUI") ? "open" : "closed"));
            return false;
          }
          if (frame < until) return true;
          note("home not repainted");
          return false;
      }
      return false;
    });
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  std::string all;
  const std::vector<std::string> lines = NotedLines(notes, all);
  ASSERT_EQ(lines.size(), 2u) << all;
  EXPECT_EQ(lines[1], "home repainted, skin screen open") << all;
}

// The home's add-coin shortcut, tubes sold out: the home slides to its skin
// page and the skin screen turns to the backgrounds, where coins still buy.
TEST(SkinScreenRoad, TheAddCoinShortcutTurnsTheSkinScreenToThePageThatStillSells) {
  const fs::path dir = e2e::FreshDir("add-coin");
  e2e::PlayOptions o;
  e2e::ChildPlay first = PlayFirstLevel(dir, o);
  E2E_ASSERT_PLAYED_TO_THE_END(first);
  const fs::path notes = dir / "notes.txt";
  const int status = e2e::RunInChild([&] {
    int step = 0, next = 0;
    auto note = [&](const std::string& line) { std::ofstream(notes, std::ios::app) << line << "\n"; };
    return e2e::RunGameInProcess(o.dataDir, notes.string(), [&](int frame) {
      if (frame > 6000) return note("stop too many frames at step " + std::to_string(step)), false;
      if (frame < next) return true;
      next = frame + 20;
      auto home = std::dynamic_pointer_cast<Tolvane::UI::MainMenu::HomeMenuUI>(Open("HomeMenuUI"));
      if (step == 0) {
        if (!home) {
          if (auto title = Open("HomeUI")) TapOn(title->Get("btnStart"));
          return true;
        }
        NewSkinUIControl::I()->cupSkinControl->UnlockAllSkin();
        if (TapOn(home->Get("btnAddCoin"))) step = 1;
        next = frame + 90;
        return true;
      }
      auto* skins = NewSkinUIControl::I();
      note("home page " + std::to_string(static_cast<int>(home->curPageType)) + ", skin page " +
           std::to_string(static_cast<int>(skins->curShowPageType)) + (Open("NewSkinUI") ? ", skin screen open" : ""));
      return false;
    });
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  std::string all;
  const std::vector<std::string> lines = NotedLines(notes, all);
  // SkinUIPageType: the background page is 3.
  EXPECT_EQ(lines, std::vector<std::string>{"home page 1, skin page 3, skin screen open"}) << all;
}

// The dragon-year festival running from yesterday to five days on, as its
// online period would set it; false until its control is there.
bool RunFestivalFromYesterday() {
  using Tolvane::DragonYearActivityControl;
  auto* dragon = DragonYearActivityControl::HasInstance() ? DragonYearActivityControl::I() : nullptr;
  if (!dragon) return false;
  const auto today = Tolvane::DatedDays::Today();
  const auto start = Tolvane::DatedDays::Prev(today);
  auto end = today;
  for (int i = 0; i < 5; ++i) end = Tolvane::DatedDays::Next(end);
  dragon->SetDragonActivityTimeData(true, std::array<int, 3>{start.year, start.month, start.day},
                                    std::array<int, 3>{end.year, end.month, end.day});
  dragon->CheckActicityUnlock();
  return true;
}

// From the title or the home into a level: the home's forced guides first, as a player follows them.
void IntoALevel() {
  auto* guide = Open("ForceGuideUI") ? Tolvane::ForceGuideCtrl::I().forceGuideData().targetRect.Get() : nullptr;
  if (guide) TapOn(&guide->gameObject());
  else
    for (const char* home : {"HomeMenuUI", "HomeUI"})
      if (auto s = Open(home)) TapOn(s->Get("btnStart"));
}

// The dragon-year festival's try-out: with the festival's period moved to
// include today, a level past the first offer's level (here the ball level
// the home's guide leads to) starts with the background try-out, its decline
// button held back a moment; the player watches the video and plays on in the
// tried, not owned, background.
TEST(SkinScreenRoad, ALevelStartOffersTheFestivalBackgroundAndTheVideoPutsItOn) {
  const fs::path dir = e2e::FreshDir("skin-tryout");
  const fs::path data = dir / "data";
  // Past the festival's unlock level (25) and its first background offer (20).
  e2e::WritePlayerAtLevel(data, 30);
  const fs::path notes = dir / "notes.txt", shot = dir / "tryout.png";
  const int status = e2e::RunInChild([&] {
    using Tolvane::DragonYearActivityControl;
    int step = 0, at = 0;
    auto note = [&](const std::string& line) { std::ofstream(notes, std::ios::app) << line << "\n"; };
    return e2e::RunGameInProcess(data.string(), notes.string(), [&](int frame) {
      if (frame > 6000) {
        std::string open;
        for (const auto& full : GameFramework::UIScreenRegistry::Names())
          if (Open(full.substr(full.rfind('.') + 1))) open += " " + full.substr(full.rfind('.') + 1);
        return note("stop too many frames at step " + std::to_string(step) + ", open:" + open), false;
      }
      auto* dragon = DragonYearActivityControl::HasInstance() ? DragonYearActivityControl::I() : nullptr;
      if (step == 0 && RunFestivalFromYesterday()) step = 1;
      if (step == 1) {
        if (auto offer = Open("SkinTryOutUI")) {
          note("offered " + std::string(offer->Get("texNoGet")->activeSelf() ? "with" : "without") + " the decline");
          step = 2;
          at = frame + 150;  // past the decline button's delay
        } else if (frame % 20 == 0) {
          IntoALevel();
        }
        return true;
      }
      if (step == 2 && frame >= at) {
        auto offer = Open("SkinTryOutUI");
        if (!offer) return note("stop the offer went"), false;
        note(std::string("decline ") + (offer->Get("texNoGet")->activeSelf() ? "shown" : "hidden"));
#if TOLVANE_E2E_SDL
        engine::RenderLoop::RequestScreenshot(shot.string());
#endif
        if (TapOn(offer->Get("btnGetAD"))) step = 3;
        return true;
      }
      if (step == 3 && !Open("SkinTryOutUI") && (Open("MainFunUI") || Open("MainFun_StickModelUI"))) {
        auto* bgs = NewSkinUIControl::I()->bgSkinControl.get();
        note("wearing " + std::to_string(bgs->CurUseSkinId()) + (bgs->CheckIsUnlock(bgs->CurUseSkinId()) ? " owned" : " tried") +
             (dragon->CheckSkinIsTryout(DragonYearActivityControl::Kind::Bg) ? ", try-out running" : ""));
        return false;
      }
      return true;
    });
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  std::string all;
  const std::vector<std::string> lines = NotedLines(notes, all);
  // The festival's background (settings dragonAct_Rewards: 207).
  const std::vector<std::string> want = {"offered without the decline", "decline shown", "wearing 207 tried, try-out running"};
  EXPECT_EQ(lines, want) << all;
}

// A level start where the triple speed unlocks and the festival's background
// try-out is due: the announcement shows first, the try-out waits in its queue
// and shows once the announcement is closed; never are both open at once.
TEST(SkinScreenRoad, ATryOutDueWithTheTripleSpeedAnnouncementShowsAfterIt) {
  const fs::path dir = e2e::FreshDir("tryout-after-triple-speed");
  const fs::path data = dir / "data", notes = dir / "notes.txt";
  // Past the festival's levels, the triple speed still locked though its level (6) is long passed.
  e2e::WritePlayerAtLevel(data, 30);
  e2e::WriteRecord(data, "ThreeRatioUIManager", R"({"curTimeCount":0,"lastTimeSpan":0,"isUnlock":false,"curRatio":1})");
  const int status = e2e::RunInChild([&] {
    int step = 0, at = 0;
    bool overlapNoted = false;
    auto note = [&](const std::string& line) { std::ofstream(notes, std::ios::app) << line << "\n"; };
    auto ui = [] { return Tolvane::UtilityHelper::UIModule(); };
    auto registered = [&](const char* name) { return ui() && ui()->GetUI(name) != nullptr; };
    return e2e::RunGameInProcess(data.string(), notes.string(), [&](int frame) {
      if (frame > 6000) return note("stop too many frames at step " + std::to_string(step)), false;
      if (!overlapNoted && registered("ThreeRatioPopUI") && registered("SkinTryOutUI")) {
        overlapNoted = true;
        note("both open at step " + std::to_string(step));
      }
      switch (step) {
        case 0:
          if (RunFestivalFromYesterday()) step = 1;
          return true;
        case 1:
          if (Open("ThreeRatioPopUI")) {
            note(registered("SkinTryOutUI") ? "triple speed over the try-out" : "triple speed alone");
            step = 2;
            at = frame + 150;  // past the delay of its buttons
          } else if (Open("SkinTryOutUI")) {
            return note("stop the try-out came first"), false;
          } else if (frame % 20 == 0) {
            IntoALevel();
          }
          return true;
        case 2:
          if (frame < at) return true;
          if (auto three = Open("ThreeRatioPopUI"); three && TapOn(three->Get("texNoOpen"))) step = 3;
          return true;
        case 3:
          if (Open("SkinTryOutUI")) {
            note(registered("ThreeRatioPopUI") ? "try-out with the triple speed" : "then the try-out");
            step = 4;
            at = frame + 150;  // past the decline button's delay
          }
          return true;
        case 4:
          if (frame < at) return true;
          if (auto offer = Open("SkinTryOutUI"); offer && TapOn(offer->Get("texNoGet"))) step = 5;
          return true;
        default:
          if (registered("SkinTryOutUI") || !(Open("MainFunUI") || Open("MainFun_StickModelUI"))) return true;
          return note("stop playing on"), false;
      }
    });
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  std::string all;
  const std::vector<std::string> lines = NotedLines(notes, all);
  EXPECT_EQ(lines, (std::vector<std::string>{"triple speed alone", "then the try-out", "stop playing on"})) << all;
}

// The rank list of a flow without achievements, from the home's rank tab: its
// player panel and the player's row put on a head changed while they show, a
// drag across the list turns the home to its middle page, and the panel's
// title button opens the player's titles.
TEST(SkinScreenRoad, TheRankListFollowsTheHeadPassesCrossDragsAndOpensTheTitles) {
  const fs::path dir = e2e::FreshDir("rank-list");
  const fs::path data = dir / "data", notes = dir / "notes.txt";
  const int status = e2e::RunInChild([&] {
    int step = 0, next = 0;
    std::string before;
    engine::Vector2 from;
    auto note = [&](const std::string& line) { std::ofstream(notes, std::ios::app) << line << "\n"; };
    auto sprite = [](engine::Image* img) { return img && img->sprite() ? img->sprite()->Name() : std::string("none"); };
    auto playerRowHead = [&] {
      for (const auto& row : Tolvane::RankList_insrtUICtrl::Instance().levelRows)
        if (row && row->isPlayer) return sprite(row->ImageOf("imgCountry"));
      return std::string("no player row");
    };
    return e2e::RunGameInProcess(data.string(), notes.string(), [&](int frame) {
      if (frame > 6000) return note("stop too many frames at step " + std::to_string(step)), false;
      if (frame < next) return true;
      next = frame + 10;
      auto home = std::dynamic_pointer_cast<Tolvane::UI::MainMenu::HomeMenuUI>(Open("HomeMenuUI"));
      auto list = Open("RankList_insertUI");
      auto& ctrl = Tolvane::RankList_insrtUICtrl::Instance();
      switch (step) {
        case 0:
          if (home && TapOn(home->Get("btnRank"))) step = 1;
          else if (auto title = Open("HomeUI")) TapOn(title->Get("btnStart"));
          return true;
        case 1: {  // the list with all its rows: another head
          if (!list || ctrl.isInLoadItem || ctrl.levelRows.empty()) return true;
          before = sprite(list->Get<engine::Image>("imgPlayerHead"));
          auto* heads = NewSkinUIControl::I()->headSkinControl.get();
          heads->UseSkin(heads->CurUseSkinId() == 302 ? 303 : 302);
          step = 2;
          return true;
        }
        case 2: {
          const std::string now = sprite(list->Get<engine::Image>("imgPlayerHead"));
          note(std::string("panel head ") + (now != before ? "changed" : "kept") + ", player row " +
               (playerRowHead() == now ? "the same" : playerRowHead()));
          if (!e2e::Centre(list->Get("RankScrollView_S"), from)) return note("stop no list to drag"), false;
          engine::Input::Synthetic().Press(from.x - 200, from.y);
          step = 3;
          next = frame + 1;
          return true;
        }
        case 3: case 4: case 5: case 6:  // across, to the right
          engine::Input::Synthetic().Move(from.x - 200 + 100.0f * static_cast<float>(step - 2), from.y + 2);
          ++step;
          next = frame + 1;
          return true;
        case 7:
          engine::Input::Synthetic().Release(from.x + 200, from.y + 2);
          step = 8;
          next = frame + 60;
          return true;
        case 8:
          note("home page " + std::to_string(static_cast<int>(home->curPageType)));
          if (TapOn(home->Get("btnRank"))) step = 9;
          return true;
        case 9:
          if (list && TapOn(list->Get("btnChangeTitle"))) step = 10;
          return true;
        case 10:
          if (!Open("PlayerTitleUI")) return true;
          note("titles open");
          return false;
      }
      return false;
    }, 1004);
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  std::string all;
  const std::vector<std::string> lines = NotedLines(notes, all);
  const std::vector<std::string> want = {"panel head changed, player row the same", "home page 2", "titles open"};
  EXPECT_EQ(lines, want) << all;
}

#if TOLVANE_E2E_SDL
// The avatar pop-up over the home, as the rank list opens it.
TEST(SkinScreenRoad, TheAvatarPopUpLooksAsItsReference) {
  const fs::path dir = e2e::FreshDir("avatar-popup");
  e2e::PlayOptions o;
  e2e::ChildPlay first = PlayFirstLevel(dir, o);
  E2E_ASSERT_PLAYED_TO_THE_END(first);
  const fs::path notes = dir / "notes.txt", shot = dir / "avatar-popup.png";
  const int status = e2e::RunInChild([&] {
    int step = 0, at = 0;
    return e2e::RunGameInProcess(o.dataDir, notes.string(), [&](int frame) {
      if (frame > 6000) return false;
      if (step == 0) {
        if (Open("HomeMenuUI")) {
          Tolvane::UtilityHelper::UIModule()->Open("Tolvane.UI.MainMenu", "HeadSkinUI");
          step = 1;
          at = frame + 90;
        } else if (auto title = Open("HomeUI"); title && frame % 20 == 0) {
          TapOn(title->Get("btnStart"));
        }
        return true;
      }
      if (frame < at) return true;
      engine::RenderLoop::RequestScreenshot(shot.string());
      return false;
    });
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  ASSERT_TRUE(fs::exists(shot)) << "no picture of the avatar pop-up";
  EXPECT_TRUE(testsupport::MatchesPicture(shot.string(), testsupport::ReferencePath("avatar-popup")));
}
#endif

}  // namespace
