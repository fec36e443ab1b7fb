/*
 * Runs the pop-up that starts a race or championship and the result screens that show the place
 * and pay for it; the race's switch picks the activity served. Opening the pop-up updates the
 * activity's entries, then a routine requests one row per entry, and arriving rows are matched to
 * entries in order of arrival. Opponent rows roll through random names and stop on their own,
 * driven by a fixed-update handle. The start button gets its action once the rows are in. Closing
 * empties the shared controller's callbacks and rows, which the next opening relies on.
 */
#include "game/meta/activities/race/RaceScreens.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/UpdateManager.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/services/TestResets.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/meta/activities/race/RaceJointData.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/activities/windows/WindowSupport.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/screens/home/ChampionshipProShowUI.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/widgets/ranks/RankInfoData_Name.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::UIExtension;

namespace {
constexpr int kClickSound = 1101;
constexpr const char* kRowPath = "ui/MainMenu/items/PlayerRaceBigItem";
// Width and gap add up to one slot step of 152, so a slot value of -1 puts a row at x = -152. The
// width also serves as the picture height when that cannot be measured.
constexpr float kRowWidth = 128;
constexpr float kRowGap = 24;

const SettingConfig* Settings() { return ConfigMgr::Instance().settingConfig.get(); }
ActivityLevelFactory& F() { return ActivityLevelFactory::Instance(); }
// The race serves while its switch is on, otherwise the championship.
bool RaceServes() { return F().raceLevelCtrl->isOpenAcitivityFunc; }
// The switch is read on each call, so entries and player follow it at once; a reference kept
// across a flip of the switch would still point at the other activity's list.
RaceJoints& ActiveJoints() {
  return RaceServes() ? F().raceLevelCtrl->raceJointDatas : F().chanpionshipTCtrl->raceJointDatas;
}
RaceJointData* ActivePlayer() { return RaceServes() ? F().raceLevelCtrl->playerData : F().chanpionshipTCtrl->playerData; }

void SetText(GameFramework::UIObject& ui, const char* name, const std::string& text) {
  if (auto* t = ui.Get<engine::Text>(name)) t->SetText(text);
}
void Show(GameFramework::UIObject& ui, const char* name, bool on) {
  if (auto* go = ui.Get(name)) go->SetActive(on);
}
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
// Places count from 1: with coins {300, 200, 100}, place 2 pays 200, while place 0 or 4 pays 0.
int Reward(const std::vector<int>& coins, int place) {
  return place >= 1 && place <= static_cast<int>(coins.size()) ? coins[static_cast<std::size_t>(place - 1)] : 0;
}
std::vector<int> Coins() {
  if (!Settings()) return {};
  return RaceServes() ? Settings()->raceReward : Settings()->ChampionshipReward;
}

// The click holds a weak pointer, so a button pressed after its screen is gone does nothing, and
// the button does not keep the screen alive. S must be the screen's real type or a base of it,
// because the cast back is unchecked.
template <class S>
void Bind(S& screen, const char* name, void (S::*act)()) {
  auto* b = screen.template Get<engine::Button>(name);
  if (!b) return;
  std::weak_ptr<GameFramework::BaseUI> weak = screen.weak_from_this();
  UIExtension::AddClick(b, [weak, act] {
    if (auto self = std::static_pointer_cast<S>(weak.lock())) ((*self).*act)();
  });
}

RaceStartUICtrl*& Slot() {
  static RaceStartUICtrl* ctrl = nullptr;
  return ctrl;
}
}  // namespace

// --- rows

namespace {
// Returns the k-th part of a semicolon-separated entry, counted from 0: for "a;b;c", k = 1 gives
// "b" and k = 2 runs to the end. An entry with too few parts gives an empty string.
std::string Field(const std::string& entry, int k) {
  std::size_t from = 0;
  for (int i = 0; i < k; ++i) {
    from = entry.find(';', from);
    if (from == std::string::npos) return {};
    ++from;
  }
  const auto to = entry.find(';', from);
  return entry.substr(from, to == std::string::npos ? std::string::npos : to - from);
}
const char* PicName(int pic) { return pic == 0 ? "Img_country" : "img_countryTemp01"; }
ChampionJoint JointOf(const RaceJointData& e) { return {e.infoName, static_cast<float>(e.racePro), e.raceRank, e.imgFramName, e.isPlayer}; }
}  // namespace

// The roll speed in the class stays in force unless the settings give a positive one. A zero speed
// would leave the pictures standing and the roll would never end.
void PlayerRaceBigItem::InitializeComponent() {
  UtilityHelper::ChangeFont(gameObject());
  isStartMove = false;
  // Sized to the sprite, a picture would collapse its anchors onto the window's corner.
  pictureAtNativeSize = false;
  const bool frames = ProcessControl::I()->raceModelNeedFrame;
  imgFrameSize = frames ? 130 : 128;
  imgFramePosY = frames ? -2 : 0;
  if (Settings() && Settings()->AIRandomSP > 0) rollSpeed = static_cast<float>(Settings()->AIRandomSP);
}

// The roll needs a positive height, since it is both the distance between the two pictures and the
// point where one wraps round. A missing picture or one without height yet counts as 128.
float PlayerRaceBigItem::PicHeight() const {
  auto* rt = dynamic_cast<engine::RectTransform*>(Get("Img_country") ? &Get("Img_country")->transform() : nullptr);
  return rt && rt->rect().height > 0 ? rt->rect().height : kRowWidth;
}

// Remembers the entry beside the picture, so that the roll can show the matching name later, when
// this picture reaches the window.
void PlayerRaceBigItem::ShowPicture(int pic, const std::string& entry) {
  picEntry[pic] = entry;
  if (auto* img = Get<engine::Image>(PicName(pic))) {
    UIExtension::SetSprite(img, Field(entry, 0), "CountryFlag");
    img->gameObject().SetActive(true);
    img->SetEnabled(true);
  }
}

// Takes the name from part 1 and the frame from part 2 of the entry; the default frame is used
// when frames are switched off or the entry has none.
void PlayerRaceBigItem::ShowName(const std::string& entry) {
  shownName = Field(entry, 1);
  SetText(*this, "texName", shownName);
  const std::string frame = Field(entry, 2);
  const bool frames = ProcessControl::I()->raceModelNeedFrame;
  if (auto* f = Get<engine::Image>("imgFrame"))
    UIExtension::SetSprite(f, frames && !frame.empty() ? frame : "qyx_gkll_txkbig", "CountryFlag");
}

void PlayerRaceBigItem::SetData(const ChampionJoint& e, bool player, bool shown, int rollCount) {
  PlayerRaceItem::SetData(e, player, shown, rollCount);
  // Both pictures fill the clipping window whatever size their sprites come at.
  for (int i = 0; i < 2; ++i)
    if (auto* rt = dynamic_cast<engine::RectTransform*>(Get(PicName(i)) ? &Get(PicName(i))->transform() : nullptr))
      rt->SetSizeDelta({0, 0});
  // Builds the same "image;name;frame" form that the random entries have, so ShowPicture and
  // ShowName can read either kind. The player's image comes from the chosen skin instead of the
  // entry.
  const std::string own =
      (player ? SkinServices()->RankPlayerImgName() : PlayerRaceItem::ImagePart(e.nameEntry)) + ";" +
      PlayerRaceItem::NamePart(e.nameEntry) + ";" + e.frameName;
  Tolvane::Show(*this, "imgPLayerBg", player && !ProcessControl::I()->raceModelNeedFrame);
  picY[0] = picY[1] = 0;
  if (player) {
    // The second picture copies the main one and stays behind it.
    ShowPicture(0, own);
    ShowPicture(1, own);
    ShowName(own);
    if (auto* second = Get("img_countryTemp01")) second->transform().SetAsFirstSibling();
    PlacePictures();  // a pooled row may come back mid-roll
    return;
  }
  // The list ends on the row's own entry. Its first two entries go to the two pictures here, and
  // the rest stay in rollNames for RollStep to hand out.
  rollNames = RaceStartUICtrl::SetRandomInfo(e.nameEntry, e.frameName, rollCount);
  ShowPicture(0, rollNames.front());
  ShowName(rollNames.front());
  rollNames.erase(rollNames.begin());
  // The second picture waits one height above with the next name.
  picY[1] = PicHeight();
  if (!rollNames.empty()) {
    ShowPicture(1, rollNames.front());
    rollNames.erase(rollNames.begin());
  }
  PlacePictures();
  isStartMove = true;
  // Only one handle id is kept. Without this, a row filled twice would lose the first id and roll
  // at double speed.
  Unregister();
  // The handle may still be called after the row is destroyed; the expired flag then stops it
  // before it reaches the row.
  std::weak_ptr<bool> alive = alive_;
  fixedId_ = GameFramework::UpdateManager::AddFixedHandle(GameFramework::UpdateManager::UpdateHandle([this, alive] {
    if (!alive.expired()) RollStep(engine::Time::FixedDeltaTime());
  }));
}

// Moves both pictures down by the same amount, keeping them one height apart. A picture that has
// left the window goes back on top with the next name; when no names are left, the roll ends. Five
// names at height 128 take four heights, 512 units, so about 512 / rollSpeed seconds.
void PlayerRaceBigItem::RollStep(float dt) {
  if (!isStartMove) return;
  // The pictures are gone with the screen: the roll ends.
  if (!Get("Img_country")) {
    StopRoll();
    return;
  }
  const float h = PicHeight();
  for (int i = 0; i < 2 && isStartMove; ++i) {
    picY[i] -= rollSpeed * dt;
    if (picY[i] <= -h) {
      if (rollNames.empty()) {
        // The other picture stands on the row's own name.
        const int other = 1 - i;
        // Set to exactly 0, because the last step usually carries the picture a little past its
        // place.
        picY[other] = 0;
        ShowName(picEntry[other]);
        StopRoll();
        break;
      }
      // Adding two heights instead of setting a fixed position keeps the overshoot: at height 128,
      // -130 becomes 126, still 128 above the other picture at -2.
      picY[i] += 2 * h;
      ShowPicture(i, rollNames.front());
      rollNames.erase(rollNames.begin());
    } else if (picY[i] <= 0) {
      // Only the picture at or below the centre gives the name; the one still coming in from above
      // has a positive position.
      ShowName(picEntry[i]);
    }
  }
  PlacePictures();
}

void PlayerRaceBigItem::PlacePictures() {
  for (int i = 0; i < 2; ++i)
    if (auto* rt = dynamic_cast<engine::RectTransform*>(Get(PicName(i)) ? &Get(PicName(i))->transform() : nullptr))
      rt->SetAnchoredPosition({0, picY[i]});
}

// RollStep calls this from inside the very handle that is being removed here.
void PlayerRaceBigItem::StopRoll() {
  isStartMove = false;
  Unregister();
}

void PlayerRaceBigItem::Unregister() {
  // At exit the host may be gone first; nothing is left to call the handle then.
  if (fixedId_ && GameFramework::UpdateManager::Existing()) GameFramework::UpdateManager::RemoveHandleById(fixedId_);
  // Zero means no handle is registered, so a second call does nothing.
  fixedId_ = 0;
}

// The handle goes first, so that no roll step moves the pictures of a row already handed back.
void PlayerRaceBigItem::Recycle() {
  isStartMove = false;
  Unregister();
  PlayerRaceItem::Recycle();
}

// --- start pop-up controller

RaceStartUICtrl& RaceStartUICtrl::Instance() {
  // Created on first use. The registered reset deletes the controller and clears the slot, so the
  // next call builds a new one instead of returning a dangling pointer.
  if (!Slot()) {
    Slot() = new RaceStartUICtrl();
    GameFramework::TestResets::Add("RaceStartUICtrl", [] {
      delete Slot();
      Slot() = nullptr;
    });
  }
  return *Slot();
}

void RaceStartUICtrl::OnInit() {
  // Relies on activityLevelType having been set by the pop-up beforehand; any type but the
  // championship updates the race.
  if (activityLevelType == ActivityLevelType::ChampionshipLevel) {
    F().chanpionshipTCtrl->UpdateRaceInfo();
  } else {
    F().raceLevelCtrl->UpdateRaceInfo();
  }
}

// One entry belongs to the player, hence the minus one. With three opponents, the setting {5, 2}
// is logged as a mismatch and becomes {5, 3, 3}: the missing count is filled with 3 and the 2 is
// raised to 3. Surplus counts are cut off.
std::vector<int> RaceStartUICtrl::RollCounts() const {
  const int opponents = static_cast<int>(ActiveJoints().size()) - 1;
  std::vector<int> counts = Settings() ? Settings()->AIRandomNums : std::vector<int>{};
  if (static_cast<int>(counts.size()) != opponents)
    CLog::Error("AIRandomNums: " + std::to_string(counts.size()) + " entries for " + std::to_string(opponents) +
                " opponents; the rows without one roll 3 names");
  counts.resize(static_cast<std::size_t>(std::max(0, opponents)), 3);
  for (int& c : counts) c = std::max(3, c);
  return counts;
}

std::vector<std::string> RaceStartUICtrl::SetRandomInfo(const RaceJointData& e, int rollCount) {
  return SetRandomInfo(e.infoName, e.imgFramName, rollCount);
}

std::vector<std::string> RaceStartUICtrl::SetRandomInfo(const std::string& infoName, const std::string& frame,
                                                        int rollCount) {
  // Three is the least that works: below it the insert position rollCount - 3 would be negative.
  rollCount = std::max(3, rollCount);
  std::vector<std::string> list = RankInfoData_Name().RandAIInfo(rollCount - 2, false);
  // If fewer random names come back than asked for, the gap is filled with entries whose image and
  // name are empty, so the result still has rollCount entries.
  list.resize(static_cast<std::size_t>(rollCount - 2), ";");
  for (auto& entry : list) entry += ";" + ConfigMgr::Instance().GetAIRandomHeadFrameName();
  const std::string own = infoName + ";" + frame;
  // The own entry goes in third from last and again at the end. For a count of 5 the order is r0,
  // r1, own, r2, own; for 3 it is own, r0, own. The last one is where the roll stops.
  list.insert(list.begin() + (rollCount - 3), own);
  list.push_back(own);
  return list;
}

engine::Routine RaceStartUICtrl::LoadRaceItems(std::function<void(engine::GameObject*)> onItemLoaded,
                                               std::function<void()> onAllLoaded) {
  // Restarts the slot count at the first opponent. The row list is not emptied here: CloseBefore
  // must have done it, or new rows would be taken as surplus.
  aiItemIndex_ = 0;
  answered_ = 0;
  onItemLoaded_ = std::move(onItemLoaded);
  onAllLoaded_ = std::move(onAllLoaded);
  const int itemNum = static_cast<int>(ActiveJoints().size());
  for (int i = 0; i < itemNum; ++i) {
    SpawnHomeListItem(kRowPath, [](engine::GameObject* go) { Instance().OnRowSpawned(go); });
    // Spaces the rows out by a tenth of a second; the callbacks are checked after the wait because
    // the pop-up may have closed meanwhile.
    co_await engine::WaitForSeconds(0.1f);
    if (!onItemLoaded_) co_return;
  }
}

void RaceStartUICtrl::OnRowSpawned(engine::GameObject* go) {
  if (!go) return;
  const auto& joints = ActiveJoints();
  // A row that arrives after closing, or beyond the number of entries, goes straight back to the
  // pool.
  if (!onItemLoaded_ || raceItems.size() >= joints.size()) {
    UnSpawnHomeListItem(go);
    return;
  }
  // The callback puts the row under its holder first, so the anchored position set below is
  // relative to that holder.
  onItemLoaded_(go);
  auto row = std::make_unique<PlayerRaceBigItem>();
  row->InstantiateNoNewItem(go);
  // The rows already kept give the index of the next entry, so the new row must not be added to
  // the list before this.
  const RaceJointData& e = *joints[raceItems.size()];
  float x = 0;
  if (e.isPlayer) {
    // The player's row stays at x = 0 and its pictures do not roll, so it takes no opponent slot.
    row->SetData(JointOf(e), true, false, 3);
  } else {
    const auto counts = RollCounts();
    // Slots run from 0 to 3; a fifth opponent would share the position of the fourth.
    const int slot = std::min(aiItemIndex_, 3);
    row->SetData(JointOf(e), false, false, counts[static_cast<std::size_t>(std::min<int>(aiItemIndex_, static_cast<int>(counts.size()) - 1))]);
    x = (kRowWidth + kRowGap) * static_cast<float>(aiSlotX[slot]);
    ++aiItemIndex_;
  }
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) rt->SetAnchoredPosition({x, 0});
  raceItems.push_back(std::move(row));
  if (raceItems.size() == joints.size() && onAllLoaded_) onAllLoaded_();
}

namespace {
// Both homes show the race block as the race now stands.
void RefreshHomeRaceBlocks() {
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshRaceModel();
  if (auto ball = NHomeMenuUICtrl::Instance().homeMenuUI()) ball->RefreshRaceModel();
}
}  // namespace

// The race is started before the homes refresh, so that their race blocks draw the started state.
void RaceStartUICtrl::StartRace() {
  F().raceLevelCtrl->StartActivity();
  RefreshHomeRaceBlocks();
  HomeMenuUICtrl::Instance().ShowRaceLevelPro();
}

void RaceStartUICtrl::StartChampionship() {
  F().chanpionshipTCtrl->StartActivity();
  GameFramework::MsgDispatcher::SendMessage("RefreshChampionTShow", {});
}

void RaceStartUICtrl::CloseBefore() {
  // Empty callbacks are the sign of a closed pop-up: the loader ends at its next check and late
  // rows are returned.
  onItemLoaded_ = nullptr;
  onAllLoaded_ = nullptr;
  // Recycled before the list lets go of them, so their roll handles are removed and the objects
  // are given back.
  for (auto& r : raceItems) r->Recycle();
  raceItems.clear();
}

namespace UI::MainMenu {

// --- start pop-up

RaceStartUI::RaceStartUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void RaceStartUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  AdServices()->ShowBanner();
  auto& ctrl = RaceStartUICtrl::Instance();
  const bool race = RaceServes();
  // Must be set before OnInit below, which uses it to pick the activity to update.
  ctrl.activityLevelType = race ? ActivityLevelType::RaceLevel : ActivityLevelType::ChampionshipLevel;
  if (auto* rank = Get<engine::Image>("imgRank")) UIExtension::SetSprite(rank, race ? "qyx_gkjs_jb1" : "qyx_jbs_hm", "RacePopUI");
  SetText(*this, "texTitle", LangSource::Get(race ? "Race_Title" : "Championship_T"));
  SetText(*this, "texBtn", LangSource::Get(race ? "RaceStart_Btn" : "HomeUI_StartGame"));
  ctrl.OnInit();
}

// The race shows the level at which it ends, the championship its remaining time; the coin text is
// the prize for first place in both.
void RaceStartUI::Refresh() {
  const bool race = RaceServes();
  if (race) {
    const std::string end = std::to_string(F().raceLevelCtrl->endLevelIndex());
    SetText(*this, "texLevel", GameFramework::FormatMessage(LangSource::Get("MainFunUI_Level"), end));
    SetText(*this, "texTip", GameFramework::FormatMessage(LangSource::Get("RaceStart_Tip"), end));
  } else {
    SetText(*this, "texTip", LangSource::Get("EndlessTimeCount") +
                                 ExtesionMethod::GetMinSecStr_H(F().chanpionshipTCtrl->activityTime, true));
  }
  SetText(*this, "texCoinNum", std::to_string(Reward(Coins(), 1)));
  Show(*this, "texLevel", race);
}

void RaceStartUI::OpenLater() {
  BaseUI::OpenLater();
  // Both callbacks can outlive the pop-up, as the shared controller holds them, so they look the
  // screen up again when called.
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  loading_ = GameFramework::UpdateManager::StartRoutine(RaceStartUICtrl::Instance().LoadRaceItems(
      [weak](engine::GameObject* go) {
        auto self = std::static_pointer_cast<RaceStartUI>(weak.lock());
        auto* holder = self ? self->Get("objPlayer") : nullptr;
        if (holder) go->transform().SetParent(&holder->transform(), false);
      },
      [weak] {
        auto self = std::static_pointer_cast<RaceStartUI>(weak.lock());
        // The flag keeps the click from being added twice, which would start the activity twice on
        // one press.
        if (!self || self->bound_) return;
        self->bound_ = true;
        Bind(*self, "btnStart", &RaceStartUI::OnStart);
      }));
}

void RaceStartUI::OnStart() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  if (RaceServes()) {
    RaceStartUICtrl::Instance().StartRace();
  } else {
    RaceStartUICtrl::Instance().StartChampionship();
  }
  // Closing comes last, so the activity has been started by the time CloseBefore lets the home go
  // on with its pop-ups.
  CloseSelf();
}

void RaceStartUI::CloseBefore() {
  // Stops new row requests; rows already requested are dealt with by the controller's cleared
  // callbacks.
  GameFramework::UpdateManager::StopRoutine(loading_);
  RaceStartUICtrl::Instance().CloseBefore();
  HomeMenuUICtrl::Instance().ShowPopUI();
  AdServices()->HideBanner();
}

// --- result screens

RaceCompleSucUI::RaceCompleSucUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void RaceCompleSucUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  AdServices()->ShowBanner();
  // Decides the branches of this screen from here to its closing, whereas Coins and ActivePlayer
  // read the switch anew.
  race_ = RaceServes();
  if (race_) {
    auto& r = *F().raceLevelCtrl;
    // Must be read before the running flag is cleared on the next line; the other way round it
    // would be false and Refresh would pay nothing.
    served_ = r.IsInActivity();
    r.SetIsInActivity(false);
    RefreshHomeRaceBlocks();
    SetText(*this, "texTitle", LangSource::Get("Race_Title"));
  } else {
    auto& c = *F().chanpionshipTCtrl;
    served_ = c.IsInActivity();
    c.SetIsInActivity(false);
    // The home's championship entry shows the contest over.
    if (auto home = Windows::OpenHome()) home->RefreshEntries();
    SetText(*this, "texGetNum", ExtesionMethod::GetMulSignCoinStr(c.PlayerGetNum()));
    SetText(*this, "texTitle", LangSource::Get("Championship_T"));
  }
  Show(*this, "objChampionshipGet", !race_);
  const RaceJointData* me = ActivePlayer();
  // Kept within 1 to 3 because the place picks the coin and rank sprites as well as the prize; a
  // rank of 5 is treated as 3.
  place = std::clamp(me ? me->raceRank : 1, 1, 3);
}

void RaceCompleSucUI::Refresh() {
  // A second opening of a result already shown pays nothing.
  if (!served_) return;
  // Cleared before paying, so another Refresh of the same screen does not add the coins again.
  served_ = false;
  if (!race_) AdServices()->ReportActivityReward(static_cast<int>(ActivityLevelType::ChampionshipLevel), place);
  if (place == 1) TaskControl::I()->SetGetRaceFirst(TaskControl::I()->GetRaceFirst() + 1);
  paid = Reward(Coins(), place);
  LevelControl::I()->AddCoin(paid);
  SetText(*this, "texCoin", std::to_string(paid));
  // The two sprite names number the place differently: second place uses qyx_gkjs_jingb02 for the
  // coin and qyx_gkjs_jb2 for the rank.
  if (auto* icon = Get<engine::Image>("imgCoinIcon")) UIExtension::SetSprite(icon, "qyx_gkjs_jingb" + TwoDigits(place), "RacePopUI");
  if (auto* rank = Get<engine::Image>("imgRank")) UIExtension::SetSprite(rank, "qyx_gkjs_jb" + std::to_string(place), "RacePopUI");
}

void RaceCompleSucUI::OpenLater() {
  BaseUI::OpenLater();
  Bind(*this, "btnOK", &RaceCompleSucUI::OnOK);
}

void RaceCompleSucUI::OnOK() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  CloseSelf();
}

void RaceCompleSucUI::CloseBefore() {
  HomeMenuUICtrl::Instance().ShowPopUI();
  AdServices()->HideBanner();
  // The cool-down counts from the moment the player closes the result.
  if (!race_) F().chanpionshipTCtrl->SetLastEndTimeStamp(Windows::LocalNow());
}

// Shows the rank as it stands, not limited to 3, or 0 without a player entry, and pays nothing.
void RaceCompleFailUI::Refresh() {
  const RaceJointData* me = ActivePlayer();
  SetText(*this, "texRank", std::to_string(me ? me->raceRank : 0));
  served_ = false;
}

void RegisterRaceScreens() {
  GameFramework::UIScreenRegistry::Register<RaceStartUI>();
  GameFramework::UIScreenRegistry::Register<RaceCompleSucUI>();
  GameFramework::UIScreenRegistry::Register<RaceCompleFailUI>();
  GameFramework::UIScreenRegistry::Register<RaceProShowUI>();
}

}  // namespace UI::MainMenu
}  // namespace Tolvane
