/*
 * Draws an immediate-mode cheat panel on the overlay's object and applies each edit or button
 * press to the live game controls in the same pass. Open attaches the component, the overlay's GUI
 * pass calls OnOverlayGUI, and DrawContent lays out the sections until Close destroys the
 * component. Sections whose control does not exist or is not in a fitting state are left out.
 * Typed text lives in members between passes, because the fields themselves keep nothing.
 */
#include "debug/gm/GMWindow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "debug/gm/LevelCheats.h"
#include "debug/gui/DebugGui.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/stick/CupStickControl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/AdServices.h"
#include "game/meta/activities/dated/DragonYearActivity.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/meta/rewards/offers/OnlineRewardControl.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/startup/process/ProcessControl.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/services/LevelUiServices.h"
#include "game/screens/level/MainFunUICtrl.h"

namespace Tolvane {
namespace {

using GameFramework::Gui;
using GameFramework::GuiOptions;

std::optional<int> ParseInt(const std::string& text) {
  int v = 0;
  const char* end = text.data() + text.size();
  auto r = std::from_chars(text.data(), end, v);
  // The whole text must be one int: "-5" passes, while "12a", " 7", "+7", an empty text and a
  // number too large for int give nullopt.
  if (r.ec != std::errc() || r.ptr != end || text.empty()) return std::nullopt;
  return v;
}

// Empty parts in the middle are kept, but a separator at the end adds none: "a;;b;" gives "a", ""
// and "b".
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, sep)) out.push_back(part);
  return out;
}

GuiOptions Size(float width, float height) {
  GuiOptions o;
  o.width = width;
  o.height = height;
  return o;
}

// A field over an integer text: a new text is kept only when it parses, in
// its normal form.
void IntField(std::string& text, float width = 0) {
  const std::string typed = Gui().TextField(text, Size(width, 50));
  if (typed == text) return;
  // "007" is stored as "7"; clearing the field fails to parse, so the old number comes back on the
  // next pass.
  if (auto v = ParseInt(typed)) text = std::to_string(*v);
}

// A field over an integer the game owns; a text that is no number writes 0.
int TuningField(int value) {
  const std::string shown = std::to_string(value);
  const std::string typed = Gui().TextField(shown, Size(0, 50));
  if (typed == shown) return value;
  return ParseInt(typed).value_or(0);
}

void NotAvailable(const std::string& what) { engine::Debug::Log("GMWindow: " + what + " not available"); }

}  // namespace

bool GMWindow::InTestMode() {
  const auto* overlay = GameFramework::DebuggerSystem::I();
  return overlay && overlay->ActiveWindow();
}

// Returns null unless the overlay is active. The full overlay window is folded away first, and a
// component already on the object is reused, so repeated calls do not stack panels.
GMWindow* GMWindow::Open() {
  auto* overlay = GameFramework::DebuggerSystem::I();
  if (!overlay || !overlay->ActiveWindow()) return nullptr;
  overlay->SetShowFullWindow(false);
  auto& go = overlay->gameObject();
  auto* window = go.GetComponent<GMWindow>();
  if (!window) window = go.AddComponent<GMWindow>();
  window->ShowGM = true;
  return window;
}

void GMWindow::Close() {
  ShowGM = false;
  // The flag limits Destroy to one call however often Close runs.
  if (closed_) return;
  closed_ = true;
  engine::Object::Destroy(this);
}

// Takes year-month-day-hour-minute-second, so "2023-1-1-23-0-0" becomes 1 January 2023, 23:00:00.
// Fewer or more than six parts, or a part that is no number, give nullopt.
std::optional<std::chrono::sys_seconds> GMWindow::ParseActivityTime(const std::string& text) {
  const auto parts = Split(text, '-');
  if (parts.size() != 6) return std::nullopt;
  int v[6];
  for (size_t i = 0; i < 6; ++i) {
    auto n = ParseInt(parts[i]);
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  using namespace std::chrono;
  const year_month_day date{year{v[0]}, month{static_cast<unsigned>(std::max(v[1], 0))},
                            day{static_cast<unsigned>(std::max(v[2], 0))}};
  // ok() also catches days the month lacks, such as 2023-2-30; the clock parts need their own
  // range checks because hours, minutes and seconds accept any count.
  if (!date.ok() || v[1] <= 0 || v[2] <= 0 || v[3] < 0 || v[3] > 23 || v[4] < 0 || v[4] > 59 || v[5] < 0 ||
      v[5] > 59)
    return std::nullopt;
  return sys_days{date} + hours{v[3]} + minutes{v[4]} + seconds{v[5]};
}

// With three stages, "5;10;15;20" becomes "5;10;15" and one dropped time is logged. A shorter list
// passes through without padding.
std::string GMWindow::StageTimesFor(const std::string& text, size_t stageCount) {
  const auto parts = Split(text, ';');
  std::string out;
  for (size_t i = 0; i < parts.size() && i < stageCount; ++i) out += (i ? ";" : "") + parts[i];
  if (parts.size() > stageCount)
    engine::Debug::Log("GMWindow: " + std::to_string(parts.size() - stageCount) +
                       " stage times beyond the reward's stages dropped");
  return out;
}

void GMWindow::OnOverlayGUI() {
  // Test mode is checked again on every pass, so an open panel stops drawing as soon as the
  // overlay is deactivated.
  if (!ShowGM || !InTestMode()) return;
  auto& gui = Gui();
  const float scale = gui.Scale();
  gui.SetScale(2);
  // The rectangle is in units of the doubled scale: a 1080 x 1920 screen gives 540 x 935 from y
  // 25, which reaches the full width and the bottom edge.
  const GameFramework::GuiRect rect{0, 25, engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f - 25};
  gui.Window(1, rect, "GMWindow", [this] { DrawContent(); });
  // The scale belongs to the shared GUI, so the earlier value is put back for whatever draws next.
  gui.SetScale(scale);
}

void GMWindow::DrawContent() {
  auto& gui = Gui();
  gui.BeginHorizontal();
  gui.FlexibleSpace();
  const bool close = gui.Button("关闭", Size(50, 50));
  gui.EndHorizontal();
  // The row is ended before returning, so layout calls stay paired; the other early returns below
  // keep the same order.
  if (close) return Close();

  // May be null outside a level hub; the fields are still drawn then, but their edits go nowhere.
  LevelControl* level = LevelControl::HasInstance() ? LevelControl::I() : nullptr;
  gui.BeginHorizontal();
  gui.Label("难度飚飚升闪烁频率");
  const int blink = TuningField(level ? level->levelUpUpAnimT : 0);
  if (level) level->levelUpUpAnimT = blink;
  gui.Label("ms/次");
  gui.EndHorizontal();

  gui.BeginHorizontal();
  gui.Label("倒水音效增长比例");
  // This is a copy, so an edit takes effect only through SetSettings, which is called just when
  // the ratio has changed.
  BoardSettings board = CupCtrl::Instance().settings();
  const int ratio = TuningField(board.audioSpAddRatio);
  if (ratio != board.audioSpAddRatio) {
    board.audioSpAddRatio = ratio;
    CupCtrl::Instance().SetSettings(board);
  }
  gui.Label("%");
  gui.EndHorizontal();

  gui.BeginHorizontal();
  IntField(coinText);
  const bool addCoin = gui.Button("点击AddCoin(不会即时刷新显示)", Size(0, 50));
  gui.EndHorizontal();
  if (addCoin) {
    if (level) level->AddCoin(ParseInt(coinText).value_or(0));
    return Close();
  }

  if (LevelUiServices().Get().IsOpen("MainFunUI")) {
    // The button is evaluated last, so it is drawn only once the game has started.
    if (MainFunUICtrl::HasInstance() && MainFunUICtrl::Instance().isStartGame &&
        gui.Button(LevelCheats::kQuickPassName, Size(0, 50)))
      LevelCheats::QucickPassGM();
    gui.BeginHorizontal();
    // IntField works on text, so the number goes out as text and back on each pass.
    std::string levelText = std::to_string(gotoLevel);
    IntField(levelText);
    gotoLevel = ParseInt(levelText).value_or(gotoLevel);
    const bool go = gui.Button("GotoLevel", Size(0, 50));
    gui.EndHorizontal();
    if (go) {
      if (level) {
        // A typed 0 or -3 becomes 1. The index is set before the mode is left below, so that the
        // re-entry finds the new one.
        level->SetCurLevelIndex(std::max(1, gotoLevel));
        // The normal mode is left and entered again at the new index.
        if (level->CurLevelModelType() == LevelModelType::NormalModel && level->Mode(LevelModelType::NormalModel))
          level->ExitModel(false, false, false);
      }
      return Close();
    }
  }

  DrawOnlineReward();
  DrawStickTip();
  DrawDragonPeriod();

  gui.BeginHorizontal();
  if (gui.Button("一键Unlock All Skin", Size(0, 50))) UnlockAllSkins();
  gui.EndHorizontal();

  gui.BeginHorizontal();
  IntField(bannerMultipleText, 40);
  if (gui.Button("点击设置banner倍数", Size(0, 50))) {
    // The product is cut to a whole number: a size scale of 0.1, a multiple of 2 and a height of
    // 1334 give 266.8, stored as 266.
    if (level)
      level->bannerH = std::trunc(AdServices()->GetBannerSizeScale(1) * ParseInt(bannerMultipleText).value_or(1) *
                                  HomeScreenSize::UIScreenHeight());
    else
      NotAvailable("the level hub");
  }
  gui.EndHorizontal();

  DrawBoosters();
  DrawChapterActivity();
  DrawRaceSliders();
}

void GMWindow::DrawOnlineReward() {
  if (!ProcessControl::HasInstance() || !ProcessControl::I()->curProcessData.isOpenOnlineReward ||
      !OnlineRewardControl::HasInstance())
    return;
  auto& gui = Gui();
  auto* reward = OnlineRewardControl::I();
  // The current stage times are copied in once; doing so on every pass would overwrite what is
  // being typed.
  if (!onlineStageFilled_) {
    onlineStageText = reward->GetStageTimes();
    onlineStageFilled_ = true;
  }
  gui.BeginHorizontal();
  onlineStageText = gui.TextField(onlineStageText, Size(0, 50));
  if (gui.Button("设置在线时长档位（min）", Size(0, 50)))
    reward->SetStageTimes(StageTimesFor(onlineStageText, reward->Stages().Times().size()));
  gui.EndHorizontal();
  gui.BeginHorizontal();
  onlineSecondsText = gui.TextField(onlineSecondsText, Size(0, 50));
  // This field takes free text, and anything that is not an int adds 0 seconds.
  if (gui.Button("增加在线时长(s)", Size(0, 50))) reward->AddTimeCount(ParseInt(onlineSecondsText).value_or(0));
  gui.EndHorizontal();
}

void GMWindow::DrawChapterActivity() {
  if (!OnlineALevelCtrl::HasInstance()) return;
  auto* activity = OnlineALevelCtrl::I();
  // The form is offered only while the activity is in its WaitPre state.
  if (!activity->IsOpenModel() || activity->curDairlyState() != DairlyState::WaitPre) return;
  auto& gui = Gui();
  gui.Space(20);
  const std::pair<const char*, std::string*> fields[] = {
      {"设置限时活动预热时间：年-月-日-时-分-秒（eg:2023-1-1-23-0-0）", &preTimeText},
      {"设置限时活动开始时间：年-月-日-时-分-秒（eg:2023-1-1-23-0-0）", &startTimeText},
      {"设置限时活动结束时间：年-月-日-时-分-秒（eg:2023-1-1-23-0-0））", &endTimeText},
      {"设置拼图id(eg:1001-1002)(可使用测试id:1001、1002、1003)", &chapterIdsText}};
  bool allTyped = true;
  for (const auto& [label, text] : fields) {
    gui.Label(label);
    *text = gui.TextField(*text, Size(0, 30));
    gui.Space(5);
    // This tests only that something was typed; the format is checked when the button is pressed.
    allTyped = allTyped && !text->empty();
  }
  if (allTyped && gui.Button("点击设置限时活动配置", Size(0, 30))) SetChapterActivity();
}

void GMWindow::SetChapterActivity() {
  auto* activity = OnlineALevelCtrl::I();
  const std::pair<const std::string*, GameFramework::LocalDateTime*> dates[] = {
      {&preTimeText, &activity->preDateTime},
      {&startTimeText, &activity->startDateTime},
      {&endTimeText, &activity->endDateTime}};
  // Each date stands alone: one that fails to parse keeps its former value while the others are
  // set. Seconds become milliseconds, so "2023-1-1-0-0-0" is stored as 1672531200000, with no time
  // zone shift.
  for (const auto& [text, date] : dates)
    if (auto t = ParseActivityTime(*text))
      *date = GameFramework::LocalDateTime{static_cast<std::int64_t>(t->time_since_epoch().count()) * 1000};
  // "1001-1002" asks for two chapters; a part that is no number or has no row in the table is
  // skipped.
  for (const auto& part : Split(chapterIdsText, '-'))
    if (auto id = ParseInt(part))
      if (const auto* row = ConfigMgr::Instance().dicOnlineLvChapter.Find(*id)) activity->AddChapter(*row);
  activity->LoadImgRes();
}

void GMWindow::DrawRaceSliders() {
  if (!ActivityLevelFactory::HasInstance()) return;
  RaceLevelCtrl* race = ActivityLevelFactory::Instance().raceLevelCtrl.get();
  if (!race || !race->IsInActivity() || race->raceJointDatas.empty()) return;
  auto& gui = Gui();
  // Must come before the loop, which indexes raceProgress by the racer's position, the player's
  // included.
  SizeRaceProgress(race->raceJointDatas.size());
  gui.Label("竞赛ai进度：");
  const float length = static_cast<float>(race->curRaceLen());
  for (size_t i = 0; i < race->raceJointDatas.size(); ++i) {
    RaceJointData& joint = *race->raceJointDatas[i];
    // The player gets no slider but keeps a place in the index, so the remaining entries still
    // line up.
    if (joint.isPlayer) continue;
    const auto semicolon = joint.infoName.find(';');
    gui.BeginHorizontal();
    // The label is the text after the first semicolon, so "3;bot" shows "bot"; without a semicolon
    // it is empty.
    gui.Label(semicolon == std::string::npos ? std::string() : joint.infoName.substr(semicolon + 1), Size(80, 0));
    // The cast drops the fraction, so a slider at 7.9 stores 7, and the racer's progress is
    // written back on every pass, moved or not.
    raceProgress[i] = static_cast<int>(gui.HorizontalSlider(static_cast<float>(joint.racePro), 0, length));
    joint.racePro = raceProgress[i];
    gui.EndHorizontal();
  }
  // Ranks are worked out after the loop, when all racers have their new progress.
  race->UpdateRaceRank(true, true);
}

void GMWindow::DrawStickTip() {
  const bool stickHome = LevelUiServices().Get().IsOpen("StickModelLevelUI");
  const bool stickPlay = CupStickControl::HasInstance() && CupStickControl::Instance().isInModel;
  // Shown when the mode's level screen is open or the mode is being played; returning before
  // BeginHorizontal leaves no row open.
  if ((!stickHome && !stickPlay) || !ProcessControl::HasInstance()) return;
  auto* process = ProcessControl::I();
  Gui().BeginHorizontal();
  const char* label = process->stickModelOpenTip ? "点击显示烧烤模式游戏中飘字提示" : "点击开启烧烤模式游戏中飘字提示";
  if (Gui().Button(label, Size(0, 50))) {
    process->stickModelOpenTip = !process->stickModelOpenTip;
    CupCtrl::Switches().stickModelOpenTip = process->stickModelOpenTip;  // the board reads its own copy
  }
  Gui().EndHorizontal();
}

std::string GMWindow::DragonPeriodText(const std::array<int, 3>& start, const std::array<int, 3>& end) {
  // All zeros in both dates means no period is set and gives an empty text. Otherwise {2027,1,28}
  // and {2027,2,20} give "2027/1/28_2027/2/20", the form the field's hint shows.
  if (start == std::array<int, 3>{} && end == std::array<int, 3>{}) return {};
  auto day = [](const std::array<int, 3>& d) {
    return std::to_string(d[0]) + "/" + std::to_string(d[1]) + "/" + std::to_string(d[2]);
  };
  return day(start) + "_" + day(end);
}

void GMWindow::DrawDragonPeriod() {
  if (!DragonYearActivityControl::HasInstance()) return;
  auto* dragon = DragonYearActivityControl::I();
  // Filled on the first pass only, so later passes keep the typed text.
  if (!dragonPeriodFilled_) {
    dragonPeriodText = DragonPeriodText(dragon->StartDate, dragon->EndDate);
    dragonPeriodFilled_ = true;
  }
  auto& gui = Gui();
  // No dates yet: an empty field, and above it the form to type.
  if (DragonPeriodText(dragon->StartDate, dragon->EndDate).empty()) gui.Label("龙年活动时间未设置(例:2027/1/28_2027/2/20)");
  gui.BeginHorizontal();
  dragonPeriodText = gui.TextField(dragonPeriodText, Size(0, 50));
  // The text is passed on as typed; nothing here checks its form.
  if (gui.Button("设置龙年活动时间", Size(0, 50))) dragon->SetDragonActivityTimeDataValue_GM(dragonPeriodText);
  gui.EndHorizontal();
}

void GMWindow::UnlockAllSkins() {
  if (!NewSkinUIControl::HasInstance()) return NotAvailable("the skin controls");
  auto* skins = NewSkinUIControl::I();
  using T = NewSkinConst::SkinType;
  // A skin type without a control is skipped, and the others are still unlocked.
  for (T type : {T::headSkin, T::headFramSkin, T::cupSkin, T::bgSkin, T::comEffectSkin})
    if (auto* kind = skins->Kind(type)) kind->UnlockAllSkin();
  // Skins worn on trial become the player's own: the festival's try-outs end.
  if (DragonYearActivityControl::HasInstance() && DragonYearActivityControl::I()->IsInAct()) {
    // Background and cup are the two try-outs ended here, after the unlocking above has run.
    DragonYearActivityControl::I()->TryoutOver(DragonYearActivityControl::Kind::Bg);
    DragonYearActivityControl::I()->TryoutOver(DragonYearActivityControl::Kind::Cup);
  }
}

void GMWindow::DrawBoosters() {
  auto& gui = Gui();
  gui.BeginHorizontal();
  IntField(propNumText, 40);
  // The one number serves all five buttons. It may be negative: with 5 in stock, -3 asks for a
  // count of 2.
  const int n = ParseInt(propNumText).value_or(0);
  const std::pair<const char*, ItemType> boosters[] = {{"AddTip道具", ItemType::TipItem},
                                                       {"AddTap道具", ItemType::AddTap},
                                                       {"AddUndo道具", ItemType::Revoca},
                                                       {"AddCup道具", ItemType::AddCup},
                                                       {"增加重排", ItemType::RearrItem}};
  for (const auto& [label, type] : boosters)
    if (gui.Button(label)) {
      // A booster may be absent from the table; the button then only logs its own label.
      if (auto* prop = MainFunProps::Instance().Get(type))
        prop->SetCurHaveNum(prop->curHaveNum() + n);
      else
        NotAvailable(label);
    }
  gui.EndHorizontal();
}

}  // namespace Tolvane
