/*
 * Builds the standings rows, keeps them in step with the rankings and gives them back when the
 * screen closes. LoadLevelProItems turns the participants into records and asks the pool for one
 * object each; OnRowSpawned wraps each answer in a race or championship row, fills it and places
 * it by rank. RefreshRankInfo later moves and redraws these rows, and CloseUIBefore recycles them.
 * The parent reference doubles as the open flag: once it is empty, the load stops and late answers
 * return to the pool. The activity type must be set before loading, since it picks the data
 * source, the row class and the coins.
 */
#include "game/screens/home/RaceProShowUICtrl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/PlayerRaceItem.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using GameFramework::UIExtension;

namespace {
constexpr const char* kRowPath = "ui/mainmenu/items/LevelProItem";
constexpr const char* kChampionRowPath = "ui/mainmenu/items/ChampionshipShowItem";
constexpr int kHeadKind = 2, kHeadFrameKind = 3;  // NewSkinConst::SkinType
constexpr const char* kFlagAtlas = "CountryFlag";

// Returns a reference to the static pointer, so the test reset can delete the controller and null
// the slot for Instance to fill again.
RaceProShowUICtrl*& Slot() {
  static RaceProShowUICtrl* ctrl = nullptr;
  return ctrl;
}

engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}

std::string TwoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

// --- row

void LevelProItem::InitializeComponent() {
  auto* bar = RectOf(Get("imgProValue"));
  auto* flag = RectOf(Get("imgFlag"));
  // Measured from the layout once; RefreshPro scales it by the progress. A bar 500 wide with a
  // flag 40 wide leaves 460 to travel.
  flagTravel = (bar ? bar->rect().width : 0) - (flag ? flag->rect().width : 0);
  UtilityHelper::ChangeFont(gameObject());
  PlayerRaceItem::ScalePicture(Get("Img_country"));
}

void LevelProItem::SetData(const LevelProItemData& d, bool player) {
  data = d;
  isPlayer = player;
  // Draws the record's own pictures first; for the player the two skin refreshes below then
  // replace them. These calls are virtual, so a championship row runs its own versions.
  ShowData();
  if (!isPlayer) return;
  RefreshHead();
  RefreshFrame();
  FollowSkins(true, true);
}

void LevelProItem::FollowSkins(bool head, bool frame) {
  static int next = 0;
  // Both skin kinds share one key per row, which is how Recycle finds them again.
  if (followKey_.empty()) followKey_ = "LevelProItem." + std::to_string(++next);
  std::weak_ptr<int> alive = alive_;
  if (head)
    SkinServices()->AddRefreshSkinAction(kHeadKind, followKey_, [this, alive] {
      // The weak pointer expires with the row, so a callback that outlives it does nothing.
      if (!alive.expired()) RefreshHead();
    });
  if (frame)
    SkinServices()->AddRefreshSkinAction(kHeadFrameKind, followKey_, [this, alive] {
      if (!alive.expired()) RefreshFrame();
    });
}

void LevelProItem::ShowData() {
  if (auto* pic = Get<engine::Image>("Img_country")) UIExtension::SetSprite(pic, data.nameKey, kFlagAtlas, true);
  // An entry without a display name shows the localised text of its name key.
  if (auto* t = Get<engine::Text>("texName")) t->SetText(data.name.empty() ? LangSource::Get(data.nameKey) : data.name);
  if (auto* me = Get("imgNameFlag")) me->SetActive(isPlayer);
  if (auto* me = Get("imgPlayer")) me->SetActive(isPlayer);
  if (auto* frame = Get<engine::Image>("imgFrame")) {
    // The large frame needs both the race model's switch and a frame name; otherwise the small
    // default frame is used, with its own size and offset.
    const bool frames = ProcessControl::I()->raceModelNeedFrame && !data.imgFrameName.empty();
    UIExtension::SetSprite(frame, frames ? data.imgFrameName : "qyx_gkll_txksmall", kFlagAtlas);
    if (auto* rt = RectOf(&frame->gameObject())) {
      rt->SetSizeDelta(frames ? engine::Vector2{100, 100} : engine::Vector2{88, 88});
      rt->SetAnchoredPosition(frames ? engine::Vector2{-6, 0} : engine::Vector2{0, 0});
    }
  }
  if (auto* score = Get("texPro")) score->SetActive(championship);
  RefreshPro(data.proRatio, data.rank);
}

void LevelProItem::RefreshHead() {
  if (auto* pic = Get<engine::Image>("Img_country"))
    UIExtension::SetSprite(pic, SkinServices()->RankPlayerImgName(), kFlagAtlas, true);
}

void LevelProItem::RefreshFrame() {
  // Leaving here keeps the frame ShowData has just set.
  if (!isPlayer || !ProcessControl::I()->raceModelNeedFrame) return;
  if (auto* frame = Get<engine::Image>("imgFrame")) {
    UIExtension::SetSprite(frame, SkinServices()->RankPlayerFrameName(), kFlagAtlas);
    if (auto* rt = RectOf(&frame->gameObject())) {
      rt->SetSizeDelta({100, 100});
      rt->SetAnchoredPosition({-6, 0});
    }
  }
}

void LevelProItem::RefreshRankShow() {
  const int r = data.rank;
  if (auto* badge = Get<engine::Image>("Img_rank")) UIExtension::SetSprite(badge, PlayerRaceItem::RankSprite(r), kFlagAtlas);
  if (auto* first = Get("imgFirstFlag")) first->SetActive(r == 1);
  ShowPlaceCoins("imgTar", "texCoinNum");
}

// Places 1 to 3 show their coins and the coin picture of the place; the others neither.
void LevelProItem::ShowPlaceCoins(const char* iconOutlet, const char* coinsOutlet) {
  const int r = data.rank;
  const bool paid = r >= 1 && r <= 3;
  if (auto* icon = Get<engine::Image>(iconOutlet)) {
    if (paid) UIExtension::SetSprite(icon, rewardIconPrefix + TwoDigits(r), "RacePopUI");
    icon->gameObject().SetActive(paid);
  }
  if (auto* t = Get<engine::Text>(coinsOutlet)) {
    // Place r reads index r - 1, so with coins {300, 200, 100} place 2 shows 200. A list shorter
    // than the place shows 0.
    const int c = paid && r <= static_cast<int>(coins.size()) ? coins[static_cast<std::size_t>(r - 1)] : 0;
    t->SetText(std::to_string(c));
    t->gameObject().SetActive(paid);
  }
}

void LevelProItem::RefreshPro(float value, int rank) {
  // The rank is stored first because RefreshRankShow reads it from data, not from an argument.
  data.rank = rank;
  RefreshRankShow();
  data.proRatio = value;
  if (championship) {
    if (auto* t = Get<engine::Text>("texPro")) t->SetText(std::to_string(static_cast<int>(value)));
  }
  // The guard avoids dividing by zero while every score is still 0.
  const float fill = championship ? (scoreMax > 0 ? value / scoreMax : 0) : value;
  if (auto* bar = Get<engine::Image>("imgProValue")) {
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
  }
  auto* flag = RectOf(Get("imgFlag"));
  if (championship) {
    if (flag) flag->gameObject().SetActive(false);
    return;
  }
  // Runs from -2 at the start to flagTravel at the finish. With a travel of 460, a value of 0.5
  // gives 462 * 0.5 - 2 = 229, and 1 gives 460.
  if (flag) flag->SetAnchoredPosition({(flagTravel + 2) * value - 2, 0});
  if (value >= 1) {
    // At the finish the flag stands at the bar's end and the coins are won.
    if (auto* icon = Get("imgTar")) icon->SetActive(false);
    // This has to come after RefreshRankShow, which switches the coins of a paid place back on at
    // each refresh.
    if (auto* t = Get("texCoinNum")) t->SetActive(false);
    // The value isn't clamped for the flag as it is for the fill, so this holds the flag at the
    // end when progress runs past 1.
    if (flag) flag->SetAnchoredPosition({flagTravel, 0});
  }
}

void LevelProItem::Recycle() {
  if (!followKey_.empty()) {
    SkinServices()->RemoveRefreshSkinAction(kHeadKind, followKey_);
    SkinServices()->RemoveRefreshSkinAction(kHeadFrameKind, followKey_);
    // With the key cleared, a second Recycle removes no callbacks, and a later FollowSkins makes a
    // new key.
    followKey_.clear();
  }
  UnSpawnHomeListItem(gameObject());
}

// --- championship row

void ChampionshipShowItem::InitializeComponent() { UtilityHelper::ChangeFont(gameObject()); }

void ChampionshipShowItem::SetData(const LevelProItemData& d, bool player) {
  LevelProItem::SetData(d, player);
  // Other participants get a frame name from ConfigMgr here, not the one in their record. It is
  // chosen once per SetData, so later rankings leave it alone.
  if (!player) SetFrame(ConfigMgr::Instance().GetAIRandomHeadFrameName());
}

// The championship shows every player's frame; the player's follows its skin.
void ChampionshipShowItem::RefreshFrame() {
  if (isPlayer) SetFrame(SkinServices()->RankPlayerFrameName());
}

void ChampionshipShowItem::SetFrame(const std::string& name) {
  // An empty name leaves the current sprite in place.
  if (auto* frame = Get<engine::Image>("imgFrame"); frame && !name.empty())
    UIExtension::SetSprite(frame, name, kFlagAtlas);
}

void ChampionshipShowItem::ShowData() {
  if (auto* head = Get<engine::Image>("imgHead")) UIExtension::SetSprite(head, data.nameKey, kFlagAtlas);
  if (auto* t = Get<engine::Text>("texName")) t->SetText(data.name.empty() ? LangSource::Get(data.nameKey) : data.name);
  if (auto* bg = Get<engine::Image>("imgBg")) UIExtension::SetSprite(bg, isPlayer ? bgPlayer : bgOther, kFlagAtlas);
  // Comes last and draws place, coins and score through this class's own overrides.
  RefreshPro(data.proRatio, data.rank);
}

void ChampionshipShowItem::RefreshHead() {
  if (auto* head = Get<engine::Image>("imgHead"))
    UIExtension::SetSprite(head, SkinServices()->RankPlayerImgName(), kFlagAtlas);
}

void ChampionshipShowItem::RefreshRankShow() {
  const int r = data.rank;
  // The number goes in without a leading zero, unlike the race badge: place 3 gives "qyx_jbs_tx3".
  if (auto* pic = Get<engine::Image>("imgRank")) UIExtension::SetSprite(pic, rankSpritePrefix + std::to_string(r), kFlagAtlas);
  ShowPlaceCoins("imgReward", "texCoinValue");
}

void ChampionshipShowItem::RefreshPro(float value, int rank) {
  data.rank = rank;
  RefreshRankShow();
  data.proRatio = value;
  // The cast drops the fraction, so 12.9 reads as 12.
  if (auto* t = Get<engine::Text>("texValue")) t->SetText(std::to_string(static_cast<int>(value)));
}

// --- controller

RaceProShowUICtrl& RaceProShowUICtrl::Instance() {
  if (!Slot()) {
    Slot() = new RaceProShowUICtrl();
    GameFramework::TestResets::Add("RaceProShowUICtrl", [] {
      delete Slot();
      Slot() = nullptr;
    });
  }
  return *Slot();
}

// "img;Ann" gives the key "img" and the name "Ann"; without a ";" the whole entry becomes the key
// and the name stays empty. The ratio is the raw progress, which the loader replaces with Value.
LevelProItemData RaceProShowUICtrl::MakeRecord(const ChampionJoint& j) {
  LevelProItemData d;
  d.rank = j.rank;
  const auto cut = j.nameEntry.find(';');
  d.nameKey = j.nameEntry.substr(0, cut);
  d.name = cut == std::string::npos ? std::string() : j.nameEntry.substr(cut + 1);
  d.proRatio = j.progress;
  d.imgFrameName = j.frameName;
  d.isPlayer = j.isPlayer;
  return d;
}

std::vector<ChampionJoint> RaceProShowUICtrl::Joints() const {
  return Race() ? ActivityServices()->RaceJoints() : ActivityServices()->ChampJoints();
}

float RaceProShowUICtrl::Value(const ChampionJoint& j) const {
  if (!Race()) return j.progress;
  const LevelMarkActivity w = ActivityServices()->Race();
  // Both end levels count: levels 11 to 20 make a length of 10, so a progress of 4 gives 0.4. A
  // length of zero or less gives 0.
  const int len = w.endLevelIndex - w.startLevelIndex + 1;
  return len > 0 ? j.progress / static_cast<float>(len) : 0;
}

void RaceProShowUICtrl::Place(LevelProItem& row, int rank) const {
  if (auto* rt = row.rectTransform()) {
    // Anchor and pivot sit at the top centre, so offsets run downwards from there: rank 1 stands
    // at 0, rank 3 at -260.
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, -static_cast<float>(rank - 1) * kRowGap});
  }
}

engine::Routine RaceProShowUICtrl::LoadLevelProItems(engine::RectTransform* parent, std::function<void()> afterLoad) {
  parent_ = engine::Ref<engine::RectTransform>(parent);
  std::vector<LevelProItemData> records;
  scoreMax_ = 0;
  for (const ChampionJoint& j : Joints()) {
    records.push_back(MakeRecord(j));
    records.back().proRatio = Value(j);
    // Takes the raw progress, not the race's ratio, and is complete before the first row is
    // requested, because each row copies it on arrival.
    scoreMax_ = std::max(scoreMax_, j.progress);
  }
  const int want = static_cast<int>(records.size());
  answered_ = 0;
  // The rows come in one after another, a tenth of a second apart in game time.
  for (const auto& r : records) {
    // The record is captured by value and the controller looked up through Instance, so an answer
    // that comes after this routine has ended still finds valid data.
    SpawnHomeListItem(Race() ? kRowPath : kChampionRowPath, [r](engine::GameObject* go) { Instance().OnRowSpawned(go, r); });
    co_await engine::WaitForSeconds(kRowInterval);
    // The screen may have closed during the wait; no further rows are requested then, and
    // afterLoad isn't called.
    if (!parent_) co_return;
  }
  // The pool may answer later than the frame it was asked in.
  while (answered_ < want && parent_) co_await engine::NextFrame();
  if (parent_ && afterLoad) afterLoad();
}

void RaceProShowUICtrl::OnRowSpawned(engine::GameObject* go, LevelProItemData data) {
  // Counted before the null test, so a spawn that failed doesn't keep the loader waiting forever.
  ++answered_;
  if (!go) return;
  if (!parent_) {
    // The screen closed before the answer came, so the object goes straight back.
    UnSpawnHomeListItem(go);
    return;
  }
  go->transform().SetParent(parent_.Get(), false);
  go->transform().SetLocalScale({1, 1, 1});
  std::unique_ptr<LevelProItem> row =
      Race() ? std::make_unique<LevelProItem>() : std::make_unique<ChampionshipShowItem>();
  // Maximum and coins go in before SetData, which already draws the coins.
  row->scoreMax = scoreMax_;
  if (const SettingConfig* s = ConfigMgr::Instance().settingConfig.get())
    row->coins = Race() ? s->raceReward : s->ChampionshipReward;
  row->InstantiateNoNewItem(go);
  row->SetData(data, data.isPlayer);
  Place(*row, data.rank);
  rows.push_back(std::move(row));
}

void RaceProShowUICtrl::RefreshRankInfo() {
  if (!parent_ || rows.empty()) return;
  // A local copy that must live through the loop, since j points into it.
  const auto joints = Joints();
  if (joints.empty()) return;
  for (auto& row : rows) {
    if (!row) continue;
    // Two participants of one display name both follow the first of them.
    const ChampionJoint* j = &joints.front();
    for (const auto& c : joints)
      if (MakeRecord(c).name == row->data.name) {
        j = &c;
        break;
      }
    Place(*row, j->rank);
    row->RefreshPro(Value(*j), j->rank);
  }
}

void RaceProShowUICtrl::CloseUIBefore() {
  for (auto& r : rows)
    if (r) r->Recycle();
  // Destroying the rows comes after recycling them, because Recycle needs each row's object and
  // key.
  rows.clear();
  // Emptying the parent is what ends a load still in progress.
  parent_ = engine::Ref<engine::RectTransform>();
}

}  // namespace Tolvane
