/*
 * Runs the result of a lipstick level as up to two panels. Refresh counts the win, pays the coins
 * and spawns one lipstick for each level of the run, the newest of which flies into its slot. If
 * the box is not full, leaving the first panel enters the mode again. If it is full, the box flies
 * to its place once both the coins and the lipstick have landed, and a second panel offers the
 * bonus. Both panels share two delay timers and the isLeaving flag, so FlyBox has to clear the
 * first panel's timers before the second begins.
 */
#include "game/screens/level/settle/GameSettle_LipstickUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/LevelControl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/level/settle/SettleModes.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/FlyCoinAnima.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::CLog;
using GameFramework::UIExtension;

namespace {
// Accepts null, so a label the layout does not have is simply skipped.
void SetText(engine::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
constexpr const char* kLipstickTemplate = "ui/MainMenu/items/FlyLipstick";

// The flying-lipstick object: its picture first, its arrival mark second.
engine::GameObject* BuildLipstick(engine::Transform* parent) {
  // The child order is a contract: OnLipstickSpawned sets the sprite on child 0, and
  // OnLipstickArrived shows child 1. A template used by the pool has to keep the same order.
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("FlyLipstick", parent);
  auto* pic = engine::GameObject::CreateWith<engine::RectTransform>("img", &go->transform());
  // Neither picture takes raycasts, so a lipstick cannot swallow a click meant for a button.
  pic->AddComponent<engine::Image>()->SetRaycastTarget(false);
  auto* mark = engine::GameObject::CreateWith<engine::RectTransform>("imgArrive", &go->transform());
  auto* m = mark->AddComponent<engine::Image>();
  m->SetRaycastTarget(false);
  m->SetColor(engine::Color(1, 1, 1, 0.35f));
  mark->SetActive(false);
  for (auto* child : {pic, mark}) {
    auto* rt = static_cast<engine::RectTransform*>(&child->transform());
    // Both children stretch over the parent, so setting the size of the root resizes them too.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
  }
  return go;
}
}  // namespace

GameSettle_LipstickUI::GameSettle_LipstickUI() { UINode = GameFramework::EUINode::UITip; }
GameSettle_LipstickUI::~GameSettle_LipstickUI() = default;

void GameSettle_LipstickUI::Awake() {
  BaseUI::Awake();
  SliceBorderedImages(gameObject());
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) {
    // Milliseconds in the table, seconds in the tweens.
    lipstickFlyT = s->lipstickFlyAnimT / 1000.0f;
    boxFlyT = s->lipstickBoxFlyAnimT / 1000.0f;
  }
  for (const char* name : {"objCoinFly", "imgLipStickBox", "imgCoinIcon"})
    if (auto* go = Get(name))
      if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->SetSortingLayerName("UIStory");
  // The coins land on the in-level coin icon, as every other level pay-out does.
  coinFly_ = std::make_unique<GameFramework::FlyCoinAnima>(Get("objCoinFly"), MainFunUICtrl::Instance().coinFlyPos(),
                                                           nullptr, nullptr);
  coinsFlown = lipstickArrived = false;
  isLeaving = false;
  auto& modes = SettleModeServices().Get();
  firstDelayTimer.SetTimeV(modes.LipstickBtnDelayShowT());
  secondDelayTimer.SetTimeV(modes.LipstickNormalBtnDelayShowT());
  // Stays in use when LayoutSlots finds no box or no slots; the proportions are the same as there.
  slotSize = {128, 440};
  UtilityHelper::ChangeFont(gameObject());
  AdServices()->ReportLevelSucceed();
  auto& hub = *LevelControl::I();
  if (hub.bgMusicAudioID > 0) AudioCtrl::Instance().StopAudio(hub.bgMusicAudioID);
  hub.bgMusicAudioID = -1;
  LevelControl::I()->CloseBgAudio();
  AudioCtrl::Instance().PlayAudio(AudioDefine::passLevelSound);
  // All four start hidden and are brought back one at a time by the delay timers.
  HideButtons();
}

void GameSettle_LipstickUI::HideButtons() {
  for (const char* name : {"objbtnRatioCoinAD_NoCom", "objbtnRatioCoinAD_Com", "texNextExit", "texNextLevel"}) Show(Get(name), false);
}

void GameSettle_LipstickUI::Refresh() {
  BaseUI::Refresh();
  auto& modes = SettleModeServices().Get();
  auto& hub = *LevelControl::I();
  // The index is read before the win is reported, so nothing that call changes can alter how many
  // lipsticks are spawned.
  runLevelIndex = modes.LipstickCurLevelIndex();
  boxComplete = modes.LipstickComOneLevel();
  const int coins = modes.LipstickCurLevelCoinNum(), bonus = modes.LipstickComCoinNum();
  SetText(Get<engine::Text>("texCoinNum"), "+" + std::to_string(coins));
  SetText(Get<engine::Text>("texCoinNumCom"), "+" + std::to_string(bonus));
  // The coins are paid here, not when they fly: the later animation is show, and the video adds
  // just the difference.
  hub.AddCoin(coins);
  // The label shows the total, not the extra: with ratio 3 and 20 coins it reads +60, of which 20
  // are already paid.
  SetText(Get<engine::Text>("texRatioCoin"), "+" + std::to_string(modes.LipstickLevelCoinRatio() * coins));
  SetText(Get<engine::Text>("texRatio"), LangFormat("GameSettleUI_Get", std::to_string(modes.LipstickLevelCoinRatio())));
  // The box bonus is also paid at once, before its panel is seen.
  if (boxComplete) hub.AddCoin(bonus);
  Show(Get("objNext"), false);
  // Has to come before the spawning, because a lipstick can be delivered inside the loop and needs
  // its size and slot.
  LayoutSlots(modes.LipstickNeedLevelNum());
  std::weak_ptr<BaseUI> weak = weak_from_this();
  for (int i = 0; i < runLevelIndex; ++i) {
    auto done = [weak](engine::GameObject* go) {
      // A lipstick that arrives after the screen is gone is handed back to the pool.
      if (auto s = std::static_pointer_cast<GameSettle_LipstickUI>(weak.lock())) s->OnLipstickSpawned(go);
      else if (go && LevelControl::I()->poolUnSpawn) LevelControl::I()->poolUnSpawn(go);
    };
    if (hub.poolSpawn) {
      hub.poolSpawn(kLipstickTemplate, done);
    } else {
      // Without a pool the object is built by hand and goes through the same callback.
      auto* start = Get("objFlyStartPoint");
      done(BuildLipstick(start ? &start->transform() : nullptr));
    }
  }
}

// Fits n slots into the box with 30 units free on either side, none wider than 128. For a box 700
// wide, 640 are usable, so 8 slots are 80 wide and, at the fixed proportions, 275 tall.
void GameSettle_LipstickUI::LayoutSlots(int n) {
  slotPositions.clear();
  auto* box = Get<engine::RectTransform>("imgLipStickBox");
  if (!box || n <= 0) return;
  const float W = box->rect().width, H = box->rect().height;
  const float usable = W - 60;
  slotWidth = std::min(usable / n, 128.0f);
  slotSize = {slotWidth, slotWidth * 440 / 128};
  // Turns a position measured from the left of the usable band into one measured from the box
  // centre: x = 40 in a box 700 wide gives 40 + 30 - 350 = -280. The slot stands 18 above the
  // bottom edge.
  for (float x : UtilityHelper::GetMidLayoutPosHor(n, slotWidth, usable))
    slotPositions.push_back({x + 30 - W / 2, slotSize.y / 2 - H / 2 + 18});
}

// Numbers the lipstick, dresses it and either places it or lets it fly. Numbers below
// runLevelIndex belong to earlier levels and go straight into their slots.
void GameSettle_LipstickUI::OnLipstickSpawned(engine::GameObject* go) {
  if (!go) return;
  auto* box = Get<engine::RectTransform>("imgLipStickBox");
  auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
  if (!box || !rt) return;
  // The box's first child is decoration: the count is this lipstick's number.
  const int k = box->childCount();
  if (auto* start = Get("objFlyStartPoint")) go->transform().SetParent(&start->transform(), false);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetLocalPosition({0, 0, 0});
  rt->SetLocalEulerAngles({0, 0, 0});
  rt->SetLocalScale({1, 1, 1});
  rt->SetSizeDelta(slotSize);
  lipsticks.emplace_back(rt);
  if (rt->childCount() > 0)
    if (auto* img = rt->GetChild(0)->gameObject().GetComponent<engine::Image>())
      UIExtension::SetSprite(img, "qyx_kh" + std::to_string(std::clamp(k, 1, 6)), "Lipstick");
  if (k == runLevelIndex) {
    flyingLipstick = rt;
    FlyNewLipstick();
    return;
  }
  rt->SetParent(box, false);
  // Index 1 is right above the decoration, so a newer lipstick is drawn behind the older ones.
  rt->SetSiblingIndex(1);
  // Lipstick k takes slot k - 1; without such a slot it keeps its position.
  if (k - 1 >= 0 && k - 1 < static_cast<int>(slotPositions.size())) rt->SetAnchoredPosition(slotPositions[static_cast<size_t>(k - 1)]);
}

// Flies the newest lipstick from the start point to slot runLevelIndex - 1. If that slot does not
// exist, the end equals the start, yet the tween still completes and the flow goes on.
void GameSettle_LipstickUI::FlyNewLipstick() {
  auto* rt = flyingLipstick.Get();
  auto* box = Get<engine::RectTransform>("imgLipStickBox");
  if (!rt || !box) return;
  // Keeps the world position, so the position read next is the start of the flight in box
  // coordinates.
  rt->SetParent(box, true);
  rt->SetSiblingIndex(1);
  const engine::Vector2 p = rt->anchoredPosition();
  const int slot = runLevelIndex - 1;
  const engine::Vector2 end =
      slot >= 0 && slot < static_cast<int>(slotPositions.size()) ? slotPositions[static_cast<size_t>(slot)] : p;
  // A cubic curve that leaves level and drops into the slot.
  const engine::Vector2 c1 = p, c2{end.x, p.y};
  engine::Ref<engine::RectTransform> ref(rt);
  std::weak_ptr<BaseUI> weak = weak_from_this();
  lipstickTween = engine::Tweens::To<float>(engine::Ref<engine::Object>(rt), [] { return 0.0f; },
                                            [ref, p, c1, c2, end](float t) {
                                              auto* r = ref.Get();
                                              // The lipstick may be destroyed while the tween
                                              // still runs, so the reference is checked at each
                                              // step.
                                              if (!r) return;
                                              const float u = 1 - t;
                                              const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
                                              r->SetAnchoredPosition({a * p.x + b * c1.x + c * c2.x + d * end.x,
                                                                      a * p.y + b * c1.y + c * c2.y + d * end.y});
                                            },
                                            1.0f, lipstickFlyT)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([weak] {
                        if (auto s = std::static_pointer_cast<GameSettle_LipstickUI>(weak.lock())) s->OnLipstickArrived();
                      });
}

// One half of a meeting point with OnLevelCoinsFlown: whichever of the two finishes last starts
// the box, so it flies once whatever the order.
void GameSettle_LipstickUI::OnLipstickArrived() {
  lipstickArrived = true;
  if (auto* rt = flyingLipstick.Get(); rt && rt->childCount() > 1) rt->GetChild(1)->gameObject().SetActive(true);
  if (boxComplete && coinsFlown) FlyBox();
}

// Starts the chain of delays: first the video button appears, then, after the second delay, the
// plain way on.
void GameSettle_LipstickUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  firstDelayTimer.AddTimeCount(nullptr, nullptr, [weak] {
    if (auto s = std::static_pointer_cast<GameSettle_LipstickUI>(weak.lock())) s->OnLevelVideoDelay();
  });
  BindButtons();
}

void GameSettle_LipstickUI::OnLevelVideoDelay() {
  // Removed here because the box panel adds the same timer again later.
  firstDelayTimer.RemoveTimeCount();
  Show(Get("objbtnRatioCoinAD_NoCom"), true);
  std::weak_ptr<BaseUI> weak = weak_from_this();
  secondDelayTimer.AddTimeCount(nullptr, nullptr, [weak] {
    if (auto s = std::static_pointer_cast<GameSettle_LipstickUI>(weak.lock())) s->OnNextLevelDelay();
  });
}

void GameSettle_LipstickUI::OnNextLevelDelay() {
  secondDelayTimer.RemoveTimeCount();
  Show(Get("texNextLevel"), true);
}

// Blocks or frees a whole panel through its raycasts; the buttons keep their look.
void GameSettle_LipstickUI::SetGroupClicks(const char* group, bool on) {
  if (auto* g = Get<engine::CanvasGroup>(group)) g->SetBlocksRaycasts(on);
}

// Moves the place the coins burst from to the button or icon that pays them.
void GameSettle_LipstickUI::MoveCoinsTo(const char* outlet) {
  auto* coins = Get("objCoinFly");
  auto* at = Get(outlet);
  if (coins && at) coins->transform().SetPosition(at->transform().position());
}

void GameSettle_LipstickUI::BindButtons() {
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // Handlers hold a weak reference, so a click or a video answer that outlives the screen does
  // nothing.
  auto self = [weak] { return std::static_pointer_cast<GameSettle_LipstickUI>(weak.lock()); };
  UIExtension::AddClick(Get<engine::Button>("texNextLevel"), [self] {
    if (auto s = self()) s->OnNextLevelClick();
  });
  UIExtension::AddClick(Get<engine::Button>("texNextExit"), [self] {
    if (auto s = self()) s->OnBoxExitClick();
  });
  for (bool box : {false, true}) {
    auto* b = Get<engine::Button>(box ? "btnRatioCoinAD_Com" : "btnRatioCoinAD_NoCom");
    if (!b) continue;
    ListenLevelVideoBtn(
        b, box ? "lipstick_box" : "lipstick_level",
        [self, box](bool active) {
          auto s = self();
          if (!s) return;
          if (box) s->OnBoxVideoClick(active);
          else s->OnLevelVideoClick(active);
          // Runs after the click handler has blocked the panel, as the wait is what frees it again
          // if no answer comes.
          if (active) s->StartVideoWait(box);
        },
        [self, box](bool ok) {
          if (auto s = self()) s->OnVideoResult(box, ok);
        });
  }
}

// Marks which panel waits, 1 for the level and 2 for the box, and starts a timer that gives the
// clicks back. The timer leaves the mark set, so an answer that comes later, while the player is
// still on the panel, is accepted.
void GameSettle_LipstickUI::StartVideoWait(bool box) {
  videoPending_ = box ? 2 : 1;
  std::weak_ptr<BaseUI> weak = weak_from_this();
  videoGiveBackTimer.AddTimeCount(nullptr, nullptr, [weak, box] {
    auto s = std::static_pointer_cast<GameSettle_LipstickUI>(weak.lock());
    if (!s) return;
    s->videoGiveBackTimer.RemoveTimeCount();
    if (!s->isLeaving) s->SetGroupClicks(box ? "objNext" : "objDown", true);
  });
}

void GameSettle_LipstickUI::OnVideoResult(bool box, bool ok) {
  // A late answer after the player left, or one for the other panel, is ignored.
  if (isLeaving || videoPending_ != (box ? 2 : 1)) return;
  // Cleared before the handlers run, so a second answer to the same video is not paid again.
  videoPending_ = 0;
  videoGiveBackTimer.RemoveTimeCount();
  if (box) OnBoxVideoResult(ok);
  else OnLevelVideoResult(ok);
}

void GameSettle_LipstickUI::OnNextLevelClick() {
  if (isLeaving) return;
  PlayClick();
  // Set before the coins fly, so neither a second click nor a video answer can start another
  // leave.
  isLeaving = true;
  MoveCoinsTo("imgCoin");
  SetGroupClicks("objDown", false);
  FlyLevelCoins();
}

void GameSettle_LipstickUI::OnLevelVideoClick(bool active) {
  if (!active) return;
  SetGroupClicks("objDown", false);
  PlayClick();
}

// On failure the panel simply becomes clickable again. On success the video is counted and the
// rest of the multiplied coins is paid.
void GameSettle_LipstickUI::OnLevelVideoResult(bool ok) {
  if (!ok) {
    SetGroupClicks("objDown", true);
    return;
  }
  isLeaving = true;
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  MoveCoinsTo("btnRatioCoinAD_NoCom");
  auto& modes = SettleModeServices().Get();
  const int coins = modes.LipstickCurLevelCoinNum();
  // With ratio 3 and 20 coins this adds 40, which makes up the 60 on the label. A ratio below 1
  // adds nothing instead of taking coins away.
  LevelControl::I()->AddCoin(std::max(0, modes.LipstickLevelCoinRatio() - 1) * coins);
  FlyLevelCoins();
}

// Without a coin animation the next step is called at once, so the flow never waits for a flight
// that cannot happen.
void GameSettle_LipstickUI::FlyLevelCoins() {
  CLog::Log("CloseSelf!!!LevelComBtnDeal");
  if (!coinFly_) return OnLevelCoinsFlown();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  coinFly_->SetAfterCoinFlyCom([weak] {
    if (auto s = std::static_pointer_cast<GameSettle_LipstickUI>(weak.lock())) s->OnLevelCoinsFlown();
  });
  coinFly_->StartFlyCoin();
}

void GameSettle_LipstickUI::OnLevelCoinsFlown() {
  CLog::Log("CloseSelf!!!LevelComBtnDeal_AfterCoinFly:" + std::string(boxComplete ? "True" : "False"));
  // The box still has room: enter the mode again and close this screen.
  if (!boxComplete) {
    SettleModeServices()->LipstickEnterModel();
    CloseSelf();
    return;
  }
  coinsFlown = true;
  // The box panel takes new clicks: the level panel's leave is over.
  isLeaving = false;
  // If the lipstick is still in the air, OnLipstickArrived starts the box instead.
  if (lipstickArrived) FlyBox();
}

void GameSettle_LipstickUI::FlyBox() {
  Show(Get("objDown"), false);
  // lipstickTween is used for the box next, so the flight it held is ended first.
  lipstickTween.Kill();
  // The level panel's delays must not show its buttons over the box panel.
  firstDelayTimer.RemoveTimeCount();
  secondDelayTimer.RemoveTimeCount();
  auto* box = Get<engine::RectTransform>("imgLipStickBox");
  auto* to = Get<engine::RectTransform>("objBoxRect");
  // Without a box there is nothing to animate, and the second panel opens directly.
  if (!box) return OnBoxFlown();
  boxStartPos = box->anchoredPosition();
  const engine::Vector2 v = to ? engine::Vector2{to->anchoredPosition().x - boxStartPos.x, to->anchoredPosition().y - boxStartPos.y}
                               : engine::Vector2{0, 0};
  boxFlyLength = std::sqrt(v.x * v.x + v.y * v.y);
  // A target at the same place gives a zero direction instead of a division by zero; an offset of
  // (300, -400) gives length 500 and direction (0.6, -0.8).
  boxFlyDir = boxFlyLength <= 0.00001f ? engine::Vector2{0, 0} : engine::Vector2{v.x / boxFlyLength, v.y / boxFlyLength};
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // One tween of the scale down to 0.5 drives the movement as well. Its accessors hold the raw
  // this pointer, so it must not outlive the screen; CloseBefore kills it.
  lipstickTween = engine::Tweens::To<float>(engine::Ref<engine::Object>(box), [this] { return GetBoxScale(); },
                                            [this](float s) { SetBoxScale(s); }, 0.5f, boxFlyT)
                      .SetEase(engine::Ease::InOutQuart)
                      .OnComplete([weak] {
                        if (auto s = std::static_pointer_cast<GameSettle_LipstickUI>(weak.lock())) s->OnBoxFlown();
                      });
}

float GameSettle_LipstickUI::GetBoxScale() const {
  auto* box = Get<engine::RectTransform>("imgLipStickBox");
  return box ? box->localScale().x : 1.0f;
}

// Derives the position from the scale, using the start, direction and length set by FlyBox. For a
// length of 500, scale 1 gives 0, 0.75 gives 250 and 0.5 the full 500, so the box arrives exactly
// as the shrinking ends.
void GameSettle_LipstickUI::SetBoxScale(float s) {
  auto* box = Get<engine::RectTransform>("imgLipStickBox");
  if (!box) return;
  box->SetLocalScale({s, s, s});
  const float k = boxFlyLength * (1 - s) * 2;
  box->SetAnchoredPosition({boxStartPos.x + boxFlyDir.x * k, boxStartPos.y + boxFlyDir.y * k});
}

// Opens the second panel and reuses both delay timers, again with the video button first and the
// exit after it.
void GameSettle_LipstickUI::OnBoxFlown() {
  Show(Get("objNext"), true);
  std::weak_ptr<BaseUI> weak = weak_from_this();
  firstDelayTimer.AddTimeCount(nullptr, nullptr, [weak] {
    if (auto s = std::static_pointer_cast<GameSettle_LipstickUI>(weak.lock())) s->OnBoxVideoDelay();
  });
}

void GameSettle_LipstickUI::OnBoxVideoDelay() {
  firstDelayTimer.RemoveTimeCount();
  Show(Get("objbtnRatioCoinAD_Com"), true);
  std::weak_ptr<BaseUI> weak = weak_from_this();
  secondDelayTimer.AddTimeCount(nullptr, nullptr, [weak] {
    if (auto s = std::static_pointer_cast<GameSettle_LipstickUI>(weak.lock())) s->OnBoxExitDelay();
  });
}

void GameSettle_LipstickUI::OnBoxExitDelay() {
  secondDelayTimer.RemoveTimeCount();
  Show(Get("texNextExit"), true);
}

// The bonus was paid in Refresh, so this just shows the coins and leaves.
void GameSettle_LipstickUI::OnBoxExitClick() {
  if (isLeaving) return;
  PlayClick();
  isLeaving = true;
  SetGroupClicks("objNext", false);
  MoveCoinsTo("imgCoin_Com");
  FlyCoinsThenLeave();
}

void GameSettle_LipstickUI::OnBoxVideoClick(bool active) {
  if (!active) return;
  PlayClick();
  SetGroupClicks("objNext", false);
}

void GameSettle_LipstickUI::OnBoxVideoResult(bool ok) {
  if (!ok) {
    SetGroupClicks("objNext", true);
    return;
  }
  isLeaving = true;
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  // Adds the bonus a second time: with a bonus of 100, the player ends up with 200.
  LevelControl::I()->AddCoin(SettleModeServices()->LipstickComCoinNum());
  MoveCoinsTo("btnRatioCoinAD_Com");
  FlyCoinsThenLeave();
}

// LeaveLipstick runs after the flight, or at once when there is no coin animation.
void GameSettle_LipstickUI::FlyCoinsThenLeave() {
  if (!coinFly_) return LeaveLipstick();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  coinFly_->SetAfterCoinFlyCom([weak] {
    if (auto s = std::static_pointer_cast<GameSettle_LipstickUI>(weak.lock())) s->LeaveLipstick();
  });
  coinFly_->StartFlyCoin();
}

void GameSettle_LipstickUI::LeaveLipstick() {
  SettleModeServices()->LipstickExitModel(true, false);
  CloseSelf();
}

// Returns the lipsticks to the pool, or destroys them when there is none. Entries whose object is
// already gone are skipped.
void GameSettle_LipstickUI::RecycleLipsticks() {
  auto& hub = *LevelControl::I();
  for (auto& ref : lipsticks) {
    auto* rt = ref.Get();
    if (!rt) continue;
    // The arrival mark is hidden first, or a reused lipstick would show it before landing.
    if (rt->childCount() > 1) rt->GetChild(1)->gameObject().SetActive(false);
    if (hub.poolUnSpawn) hub.poolUnSpawn(&rt->gameObject());
    else engine::Object::Destroy(&rt->gameObject());
  }
  lipsticks.clear();
}

// Closing can interrupt any stage, so all tweens, timers and the coin flight are stopped here. The
// lipstick tween ends before the lipsticks are recycled, because it would otherwise go on moving
// an object that is back in the pool.
void GameSettle_LipstickUI::CloseBefore() {
  BaseUI::CloseBefore();
  isLeaving = true;
  videoPending_ = 0;
  lipstickTween.Kill();
  firstDelayTimer.RemoveTimeCount();
  secondDelayTimer.RemoveTimeCount();
  videoGiveBackTimer.RemoveTimeCount();
  if (coinFly_) coinFly_->KillAnimaSqe();
  RecycleLipsticks();
}

}  // namespace Tolvane::UI::MainMenu
