/*
 * Runs one effect from creation to destruction. Start requests the template and launches Run,
 * which waits until the instance exists or the effect is disposed, then hands over to the virtual
 * Play. SetActive, SetPosition and SetOrder store their values in fields, so a call made before
 * the instance exists still takes effect later. Run holds a shared reference, while the loader and
 * tween callbacks hold weak ones and may outlive the effect. Dispose marks and destroys; Finish
 * and the tween callback also report through onComplete.
 */
#include "ui/effects/BaseEffect.h"

#include <cmath>
#include <mutex>

#include "engine/assets/ObjectTemplate.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/TestResets.h"
#include "ui/core/UIAssetLoader.h"
#include "ui/effects/EffectModule.h"

namespace GameFramework {

namespace {
std::mutex& UidLock() {
  static std::mutex m;
  return m;
}
// Callers must hold UidLock while they use the returned reference. The static flag registers the
// reset once, on first use; after a reset the next effect gets UID 1 again.
int& UidCounter() {
  static int n = 0;
  [[maybe_unused]] static const bool reset = TestResets::Add("BaseEffect.UID", [] {
    std::lock_guard<std::mutex> lock(UidLock());
    n = 0;
  });
  return n;
}
}  // namespace

BaseEffect::BaseEffect(const EffectData& config, engine::Vector3 pos, engine::Vector3 rot, engine::Transform* parent,
                       bool autoSort) {
  {
    std::lock_guard<std::mutex> lock(UidLock());
    UID = ++UidCounter();
  }
  m_pos = pos;
  m_rot = rot;
  Config = config;
  m_parent = parent;
  m_autoSort = autoSort;
}

std::string BaseEffect::getEffectFolder() const {
  switch (static_cast<EffectType>(Config.type)) {
    case EffectType::Normal: return "UI/";
    case EffectType::Fly: return "Fly/";
    case EffectType::Line: return "Line/";
    case EffectType::Scene: return "Scene/";
  }
  return "";
}

// LoadInstance has to come first: m_IsLoad starts out true, so a Run launched earlier could pass
// Await at once and finish the effect for want of an instance.
void BaseEffect::Start() {
  LoadInstance();
  engine::RoutineScheduler::Start(Run(shared_from_this()));
}

// The self parameter lives in the routine's frame and keeps the effect alive, so the raw pointer
// used by the wait stays valid.
engine::Routine BaseEffect::Run(std::shared_ptr<BaseEffect> self) {
  BaseEffect* e = self.get();
  co_await engine::WaitUntil([e] { return e->Await(); });
  engine::Routine play = e->Play();
  co_await play;
}

void BaseEffect::LoadInstance() {
  // Cleared before the request, so that a callback arriving during LoadTemplate is not
  // overwritten.
  m_IsLoad = false;
  std::weak_ptr<BaseEffect> weak = weak_from_this();
  UIAssets::Loader().LoadTemplate(TemplatePath(), [weak](const engine::ObjectTemplate* tpl, const std::string&) {
    if (!tpl) return;  // never loads: the effect waits until it is closed
    engine::GameObject* go = tpl->Instantiate();
    auto self = weak.lock();
    if (!self || self->m_isDispose) {
      // The effect ended while its template loaded.
      if (go) engine::Object::Destroy(go);
      return;
    }
    self->OnInstance(go);
  });
}

void BaseEffect::OnInstance(engine::GameObject* go) {
  if (!go) return;
  instance_ = go;
  go->transform().SetParent(m_parent.Get(), false);
  go->transform().SetLocalPosition(m_pos);
  go->transform().SetLocalEulerAngles(m_rot);
  // Needs the parent set above, since it searches upward for a canvas. m_IsLoad follows last, so
  // Play starts on a placed and sorted instance.
  SetComponent();
  m_IsLoad = true;
}

void BaseEffect::SetComponent() {
  engine::GameObject* go = instance_.Get();
  if (!m_autoSort || !go) return;
  // An order of -1 means none was chosen. Under a canvas of order 10 the effect takes 11, and
  // template canvases of order 0 and 2 end at 11 and 13.
  if (m_sortingOrder == -1) {
    // The template's own canvases stand for its renderers: the screen's canvas
    // is the nearest one above the instance.
    engine::Canvas* canvas = nullptr;
    for (engine::Transform* t = go->transform().parent(); t && !canvas; t = t->parent())
      canvas = t->gameObject().GetComponent<engine::Canvas>();
    if (canvas) {
      m_sortingLayer = canvas->sortingLayerName();
      m_sortingOrder = canvas->sortingOrder() + 1;
    }
    SetOrder(m_sortingLayer, m_sortingOrder);
  } else if (m_orderPending) {
    SetOrder(m_sortingLayer, m_sortingOrder);
  }
}

void BaseEffect::SetOrder(const std::string& layerName, int order) {
  m_sortingLayer = layerName;
  m_sortingOrder = order;
  engine::GameObject* go = instance_.Get();
  if (!go) {
    // SetComponent applies the stored layer and order when the instance arrives.
    m_orderPending = true;
    return;
  }
  for (auto* canvas : go->GetComponentsInChildren<engine::Canvas>(false)) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(layerName);
    canvas->SetSortingOrder(canvas->sortingOrder() + order);
  }
  m_orderPending = false;
}

// The module's callback erases its reference to this effect, so the caller must hold another, as
// Run does.
void BaseEffect::Finish() {
  Dispose();
  if (onComplete) onComplete(this);
}

engine::Routine BaseEffect::Play() {
  engine::GameObject* go = instance_.Get();
  if (!go) {
    Finish();
    co_return;
  }
  go->SetActive(m_isActive);
  // With a duration of 0 or less the routine ends here and the instance stays until Dispose.
  if (Config.duration > 0) {
    co_await engine::WaitForSeconds(static_cast<float>(Config.duration));
    if (!m_isDispose) Finish();
  }
}

void BaseEffect::Dispose() {
  // Set even without an instance: it releases Await and makes a late template callback destroy
  // what it created.
  m_isDispose = true;
  if (auto* go = instance_.Get()) engine::Object::Destroy(go);
}

void BaseEffect::SetActive(bool on) {
  if (auto* go = instance_.Get()) go->SetActive(on);
  m_isActive = on;
}

void BaseEffect::SetPosition(engine::Vector3 pos) {
  m_pos = pos;
  if (auto* go = instance_.Get()) go->transform().SetLocalPosition(pos);
}

namespace {
engine::Routine PlaceWhenLoaded(std::shared_ptr<BaseEffect> self, engine::Vector3 pos) {
  BaseEffect* e = self.get();
  // The disposed test lets the routine end when no instance will come.
  co_await engine::WaitUntil([e] { return e->instance() != nullptr || e->m_isDispose; });
  if (auto* go = e->instance()) go->transform().SetPosition(pos);
}
}  // namespace

void BaseEffect::SetWorldPosition(engine::Vector3 pos) {
  engine::RoutineScheduler::Start(PlaceWhenLoaded(shared_from_this(), pos));
}

void PointUpAlong(engine::Transform& t, engine::Vector3 d) {
  if (d.x == 0 && d.y == 0) return;
  // atan2 measures from the x axis and the up axis lies 90 degrees further: direction (1, 0) gives
  // -90, (0, 1) gives 0.
  float angle = std::atan2(d.y, d.x) * 180.0f / 3.14159265f - 90.0f;
  t.SetRotation(engine::Quaternion::Euler(0, 0, angle));
}

engine::Routine FlyEffect::Play() {
  engine::GameObject* go = instance_.Get();
  if (!go) {
    Finish();
    co_return;
  }
  go->SetActive(m_isActive);
  PointUpAlong(go->transform(), m_target - go->transform().position());
  std::weak_ptr<BaseEffect> weak = weak_from_this();
  // Play returns while the tween still runs, and Run then drops its reference. The locked pointer
  // keeps the effect alive while onComplete removes it from the module. Flight time comes from
  // m_flyTime, not the row's duration.
  engine::TweenMove(&go->transform(), m_target, m_flyTime).OnComplete([weak] {
    if (auto self = weak.lock()) {
      self->Stop();
      if (self->onComplete) self->onComplete(self.get());
    }
  });
}

engine::Routine LineEffect::Play() {
  engine::GameObject* go = instance_.Get();
  if (!go) {
    Finish();
    co_return;
  }
  go->SetActive(m_isActive);
  PointUpAlong(go->transform(), m_target - m_start);
  engine::Vector2 a = EffectModule::WorldToRectLocalPoint(m_start), b = EffectModule::WorldToRectLocalPoint(m_target);
  engine::Vector3 s = go->transform().localScale();
  // Replaces the y scale by the length over 256: points 512 apart in the line root's space give 2.
  go->transform().SetLocalScale({s.x, (a - b).magnitude() * 0.00390625f, s.z});
  go->transform().SetPosition(m_start);
  go->SetActive(m_isActive);
  if (Config.duration > 0) {
    co_await engine::WaitForSeconds(static_cast<float>(Config.duration));
    if (!m_isDispose) Finish();  // a closed line reports nothing
  }
}

}  // namespace GameFramework
