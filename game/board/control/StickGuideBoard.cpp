/*
 * Plans the whole demo in advance on copies of the ball stacks, then replays it on the real sticks
 * through tween callbacks. Load gathers sticks as their views arrive, and Play builds the sequence
 * at once or waits until the balls are in. Hops are planned against the loaded state, so a loop
 * begins by restoring that state and ends by hiding the caps it raised. The stacks in m_BallItems
 * and the child order of the ball holders must change together, since the completion check reads
 * both. Work that may run late holds a weak copy of alive_, which expires on Clear or destruction.
 */
#include "game/board/control/StickGuideBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Tweens.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "framework/services/TestResets.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/PickItem.h"
#include "game/board/stick/StickItem.h"
#include "game/board/stick/StickItemCtrl.h"

namespace Tolvane {
namespace {

using engine::Vector3;

// One leg of a hop, in the local space of the receiver's ball holder. The
// start is fixed when the sequence is built, so that every loop plays the
// same path whenever the tween first starts.
engine::Tween Leg(const engine::Ref<PickItem>& ball, Vector3 from, Vector3 to) {
  return engine::Tweens::To<Vector3>(
             engine::Ref<engine::Object>(ball), [from] { return from; },
             [ball](const Vector3& v) {
               if (auto* b = ball.Get()) b->transform().SetLocalPosition(v);
             },
             to, StickGuideBoard::kLegT)
      .SetEase(engine::Ease::Linear);
}

// An expired alive also ends the wait, so a cleared board leaves no routine polling; the second
// check then keeps the continuation from running on it.
engine::Routine WaitForBalls(std::weak_ptr<bool> alive, std::function<void()> then) {
  co_await engine::WaitUntil([alive] {
    auto on = alive.lock();
    return !on || StickGuideBoard::Instance().BallsIn();
  });
  if (alive.lock()) then();
}

}  // namespace

// The reset replaces the object, so a reference kept across it dangles; fetch the instance anew
// instead.
StickGuideBoard& StickGuideBoard::Instance() {
  static std::unique_ptr<StickGuideBoard> slot;
  if (!slot) {
    slot = std::make_unique<StickGuideBoard>();
    GameFramework::TestResets::Add("StickGuideBoard", [] { slot = std::make_unique<StickGuideBoard>(); });
  }
  return *slot;
}

StickGuideBoard::~StickGuideBoard() { *alive_ = false; }

// The sticks of an earlier load are not removed here and would count towards expected_, so Clear
// has to come between two loads.
void StickGuideBoard::Load(engine::RectTransform* root, std::vector<std::string> waters, std::vector<int> rows,
                           int capacity, GuideBoard::PlaceAt placeAt, std::function<void()> onLoaded) {
  auto& board = CupCtrl::Instance();
  StopLoad();
  GuideBoard::Instance().Borrow(capacity, StickItem::kPath);
  root_ = root;
  waters_ = std::move(waters);
  expected_ = static_cast<int>(waters_.size());
  placeAt_ = std::move(placeAt);
  onLoaded_ = std::move(onLoaded);
  std::weak_ptr<bool> alive = alive_;
  loadRoutine_ = GameFramework::UpdateManager::StartRoutine(
      board.levelLoader->LoadCupByDatas(root, std::move(rows), [this, alive](engine::GameObject* go) {
        // A view that arrives after Clear still belongs to the pool and is returned without
        // touching this object.
        if (alive.lock()) {
          OnGuideStickLoaded(go);
        } else if (go) {
          BoardLevelServices()->UnSpawn(go);
        }
      }));
}

void StickGuideBoard::StopLoad() {
  if (loadRoutine_.IsRunning()) GameFramework::UpdateManager::StopRoutine(loadRoutine_);
  loadRoutine_ = {};
}

void StickGuideBoard::OnGuideStickLoaded(engine::GameObject* go) {
  if (!go) return;
  auto& hub = BoardLevelServices().Get();
  auto* root = root_.Get();
  // The pop-up closed meanwhile, or the board has all its sticks.
  if (!root || static_cast<int>(stickItemCtrls.size()) >= expected_) {
    hub.UnSpawn(go);
    return;
  }
  if (auto* uiRoot = hub.UIRootRect()) go->transform().SetParent(uiRoot, false);
  auto* view = go->GetComponent<StickItem>();
  if (!view) view = go->AddComponent<StickItem>();
  // Strings are assigned by order of arrival: the third view to arrive takes waters_[2].
  const int i = static_cast<int>(stickItemCtrls.size());
  CupItemData data =
      GuideBoard::SeatDemoItem(*go, *root, placeAt_, i, waters_[static_cast<std::size_t>(i)], GuideBoard::Instance().capacity());
  auto ctrl = view->SetData(data, std::string("UITip"));
  // Remembered so that HideCaps can tell a stick that was complete from the start from one the
  // demo completed.
  completeAtLoad_.push_back(ctrl->cupItemData.isFillCom);
  stickItemCtrls.push_back(std::move(ctrl));
  if (static_cast<int>(stickItemCtrls.size()) == expected_ && onLoaded_) {
    // The callback is moved out before the call, so it runs once and may itself start another Load
    // or Clear without its own function object being overwritten.
    auto done = std::move(onLoaded_);
    onLoaded_ = nullptr;
    done();
  }
}

// An empty board counts as not ready because Loaded is false for it. Past that, a set
// pushWaterStrategy is the sign that a stick has its balls.
bool StickGuideBoard::BallsIn() const {
  if (!Loaded()) return false;
  for (const auto& s : stickItemCtrls)
    if (!s || !s->pushWaterStrategy) return false;
  return true;
}

// Replaces a running demo or a pending wait. The steps are kept in a member because the build may
// happen frames later; calling this before the last stick has arrived is fine, as the wait covers
// loading too.
void StickGuideBoard::Play(std::vector<GuideBoard::Step> steps) {
  steps_ = std::move(steps);
  stickSequence.Kill();
  if (waitRoutine_.IsRunning()) GameFramework::UpdateManager::StopRoutine(waitRoutine_);
  waitRoutine_ = {};
  if (BallsIn()) {
    BuildSequence();
    return;
  }
  // A pool that hands balls out later: the demo starts once they are all in.
  waitRoutine_ = GameFramework::UpdateManager::StartRoutine(WaitForBalls(alive_, [this] { BuildSequence(); }));
}

void StickGuideBoard::BuildSequence() {
  const int n = static_cast<int>(stickItemCtrls.size());
  loadedBalls_.assign(static_cast<std::size_t>(n), {});
  // The stacks as the steps leave them, bottom first: which ball hops where.
  std::vector<std::vector<PickItem*>> stacks(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto& balls = stickItemCtrls[static_cast<std::size_t>(i)]->m_BallItems;
    // Index 0 of m_BallItems is the top ball, so the walk goes backwards to get bottom-first
    // lists. With 3 balls, balls[2] is stored first and balls[0] ends up at the back, where the
    // planning below takes it.
    for (int k = balls.Count() - 1; k >= 0; --k) {
      loadedBalls_[static_cast<std::size_t>(i)].emplace_back(balls[k]);
      stacks[static_cast<std::size_t>(i)].push_back(balls[k]);
    }
  }
  const float h = CupStickControl::Instance().foodRealH();
  std::weak_ptr<bool> alive = alive_;
  engine::Sequence seq = engine::Tweens::NewSequence();
  seq.Pause();
  seq.SetUpdate(true);
  // Each loop starts from the balls as loaded, whatever the last one left.
  seq.AppendCallback([this, alive] {
    if (alive.lock()) PutBallsBack();
  });
  int hops = 0;
  for (const GuideBoard::Step& step : steps_) {
    StickItemCtrl* source = Stick(step.source);
    StickItemCtrl* receiver = Stick(step.receiver);
    // A bad step is skipped as a whole, without hops or a gap, and leaves the planned stacks as
    // they were for the steps after it.
    if (!source || !receiver || source == receiver || !source->BallParent() || !receiver->BallParent()) {
      GameFramework::CLog::Warning("引导演示步骤无效:" + std::to_string(step.source) + "_" +
                                      std::to_string(step.receiver));
      continue;
    }
    auto& from = stacks[static_cast<std::size_t>(step.source)];
    auto& to = stacks[static_cast<std::size_t>(step.receiver)];
    engine::RectTransform* fromHolder = source->BallParent();
    engine::RectTransform* toHolder = receiver->BallParent();
    // Moves up to step.layers balls and stops early when the source runs out; an empty source adds
    // just the pause.
    for (int j = 0; j < step.layers && !from.empty(); ++j) {
      PickItem* ball = from.back();
      from.pop_back();
      to.push_back(ball);
      // After the pop, from.size() is the slot the ball left: the top one of 3 started at 2h. The
      // point is converted into the receiver's holder, since the ball is reparented before its
      // first leg.
      const Vector3 start =
          toHolder->InverseTransformPoint(fromHolder->TransformPoint({0, static_cast<float>(from.size()) * h, 0}));
      const Vector3 over = toHolder->InverseTransformPoint(source->m_cupItem->initUpWorldPos());
      const engine::Vector2 up = receiver->upInitPos();
      const Vector3 top{up.x, up.y, 0};
      // The ball is already counted in the planned stack, hence the minus one: landing on one
      // other ball gives size 2 and height h.
      const Vector3 rest{0, static_cast<float>(to.size() - 1) * h, 0};
      const int s = step.source, r = step.receiver;
      engine::Ref<PickItem> ref(ball);
      seq.AppendCallback([this, alive, s, r, ref, start] {
        if (!alive.lock()) return;
        StickItemCtrl* a = Stick(s);
        StickItemCtrl* b = Stick(r);
        PickItem* p = ref.Get();
        // The real stack must still have the planned ball on top; otherwise nothing is popped and
        // both stacks stay as they are.
        if (!a || !b || !p || a->m_BallItems.Count() == 0 || a->m_BallItems.Peek() != p) return;
        a->m_BallItems.Pop();
        b->m_BallItems.Push(p);
        p->transform().SetParent(b->BallParent(), false);
        // Keeps the sibling index equal to the ball's slot, which OnBallArrived depends on.
        p->transform().SetAsLastSibling();
        p->transform().SetLocalPosition(start);
      });
      // Three legs of 0.05 s make a hop of 0.15 s, so a step with two layers takes 0.3 s plus the
      // 0.1 s gap.
      seq.Append(Leg(ref, start, over));
      seq.Append(Leg(ref, over, top));
      seq.Append(Leg(ref, top, rest).OnComplete([this, alive, r, ref] {
        if (alive.lock()) OnBallArrived(r, ref);
      }));
      ++hops;
    }
    seq.AppendInterval(kStepGapT);
  }
  // Without a hop the endless loop would hold nothing but callbacks and pauses, so it is dropped
  // and stickSequence stays killed.
  if (hops == 0) {
    GameFramework::CLog::Warning("引导演示无可移动的球");
    seq.Kill();
    return;
  }
  seq.SetLoops(-1, engine::LoopType::Restart);
  seq.OnStepComplete([this, alive] {
    if (alive.lock()) HideCaps();
  });
  stickSequence = seq;
  seq.Play();
}

// Completion goes by count, not colour: the stack must hold 4 balls and the arriving one must be
// the holder's fourth child, index 3.
void StickGuideBoard::OnBallArrived(int receiver, const engine::Ref<PickItem>& ball) {
  StickItemCtrl* stick = Stick(receiver);
  PickItem* p = ball.Get();
  if (!stick || !p || !stick->m_cupItem) return;
  if (stick->m_BallItems.Count() == kFullBalls && p->transform().GetSiblingIndex() == kFullBalls - 1)
    stick->m_cupItem->PlayComAnim();
}

// All stacks are emptied before refilling, so a ball that hopped cannot end up on two of them.
// Destroyed balls are skipped without using up a slot, which leaves no gap in the pile.
void StickGuideBoard::PutBallsBack() {
  for (auto& s : stickItemCtrls)
    if (s) s->m_BallItems.Clear();
  const float h = CupStickControl::Instance().foodRealH();
  for (std::size_t i = 0; i < stickItemCtrls.size() && i < loadedBalls_.size(); ++i) {
    StickItemCtrl* stick = stickItemCtrls[i].get();
    engine::RectTransform* holder = stick ? stick->BallParent() : nullptr;
    if (!holder) continue;
    int slot = 0;
    for (const auto& ref : loadedBalls_[i]) {
      PickItem* p = ref.Get();
      if (!p) continue;
      p->transform().SetParent(holder, false);
      p->transform().SetAsLastSibling();
      p->transform().SetLocalPosition({0, static_cast<float>(slot++) * h, 0});
      stick->m_BallItems.Push(p);
    }
  }
}

void StickGuideBoard::HideCaps() {
  for (std::size_t i = 0; i < stickItemCtrls.size() && i < completeAtLoad_.size(); ++i)
    if (auto& s = stickItemCtrls[i]; s && !completeAtLoad_[i] && s->m_cupItem) s->m_cupItem->ShowCap(false);
}

// Null for an index outside the list, so step indices can be passed in unchecked.
StickItemCtrl* StickGuideBoard::Stick(int index) const {
  if (index < 0 || index >= static_cast<int>(stickItemCtrls.size())) return nullptr;
  return stickItemCtrls[static_cast<std::size_t>(index)].get();
}

// A missing stick still yields an empty entry, keeping positions aligned with stick indices.
// Colours 2, 2 and 5 give "2/2/5".
std::vector<std::string> StickGuideBoard::StickStrings() const {
  std::vector<std::string> out;
  for (const auto& s : stickItemCtrls) {
    std::string text;
    if (s) {
      std::vector<int> colours;
      s->GetCurData(colours);
      for (int c : colours) {
        if (!text.empty()) text += "/";
        text += std::to_string(c);
      }
    }
    out.push_back(text);
  }
  return out;
}

void StickGuideBoard::Clear() {
  // Nothing of the demo runs from here on: no tween, no callback, no load.
  *alive_ = false;
  // Replacing the pointer is what expires the weak copies, and the fresh one serves the next Load.
  // This comes before the sticks are torn down.
  alive_ = std::make_shared<bool>(true);
  stickSequence.Kill();
  stickSequence = {};
  StopLoad();
  if (waitRoutine_.IsRunning()) GameFramework::UpdateManager::StopRoutine(waitRoutine_);
  waitRoutine_ = {};
  root_ = nullptr;
  onLoaded_ = nullptr;
  placeAt_ = nullptr;
  steps_.clear();
  loadedBalls_.clear();
  completeAtLoad_.clear();
  expected_ = 0;
  // Every ball is on exactly one stack, wherever the sequence stopped.
  auto sticks = std::move(stickItemCtrls);
  stickItemCtrls.clear();
  for (auto& s : sticks) {
    if (!s) continue;
    s->Recycle();
    // Ownership passes to the board controller if there is one; otherwise the stick is destroyed
    // with the local list.
    if (CupCtrl::HasInstance()) CupCtrl::Instance().Retire(std::shared_ptr<StickItemCtrl>(s.release()));
  }
}

}  // namespace Tolvane
