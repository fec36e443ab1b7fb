/*
 * Creates effects from table rows and keeps the playing ones in a map by UID. The Show overloads
 * lead to CreateEffect, which reads the table on first need, picks the class and parent from the
 * row's type, and starts the effect. Show then registers it with a callback that removes it from
 * the map on completion. Close and CloseAll take effects out of the map themselves, because Stop
 * does not call onComplete. The three root objects are made on first use and destroyed in
 * Shutdown.
 */
#include "ui/effects/EffectModule.h"

#include "engine/ui/Canvas.h"
#include "engine/render/SortingLayer.h"
#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/LogText.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/config/ConfigRead.h"
#include "ui/core/UIModule.h"

namespace GameFramework {

void EffectModule::Init(const ArgList&) {
  table_.Clear();
  loaded_ = false;
  Complete();
}

void EffectModule::Shutdown() {
  // Dispose does not call onComplete, so nothing erases from the map during this loop.
  for (auto& [uid, e] : playing_) e->Dispose();
  playing_.clear();
  table_.Clear();
  loaded_ = false;
  for (auto* root : {&uiRoot_, &lineRoot_, &worldRoot_}) {
    if (auto* go = root->Get()) engine::Object::Destroy(go);
    *root = nullptr;
  }
  *alive_ = false;
  // Replacing the pointer expires the weak copies held by earlier completion callbacks. A routine
  // that still owns an old effect can then finish without touching this module's map.
  alive_ = std::make_shared<bool>(true);
  SetInitialized(false);
}

void EffectModule::ReadEffectData() {
  if (loaded_) return;
  // loaded_ stays false here, so the next CreateEffect tries again.
  if (!ConfigRead::ConfigRes() && !AppSetting::UseNewRes()) {
    CLog::Error("Effect:配置文件AB资源为null");
    return;
  }
  CLog::Log(LogTAG::Effect, "Effect:设置特效数据");
  ConfigRead::readConfig(table_);
  loaded_ = true;
}

// Null leaves the current table alone, while an empty list installs an empty table. Setting
// loaded_ keeps ReadEffectData from reading over these rows. Playing effects hold their own copy
// of their row and do not change.
void EffectModule::SetEffectData(const std::vector<EffectData>* rows) {
  if (!rows) return;
  table_.Clear();
  for (const auto& r : *rows) table_.Add(r);
  loaded_ = true;
}

// Does not read the table itself: before ReadEffectData or SetEffectData has filled it, an id is
// reported as not found.
const EffectData* EffectModule::GetEffectDataById(int id) {
  const EffectData* row = table_.Find(id);
  if (!row) CLog::Error(FormatMessage("未找到ID[{0}]为的特效", std::to_string(id)));
  return row;
}

std::string EffectModule::LayerName(int layerId) {
  if (layerId == -1) return "Top";
  return engine::SortingLayer::IDToName(layerId);
}

engine::Transform* EffectModule::UIEffectRoot() {
  if (!uiRoot_) {
    auto* ui = GameFrameEntry::HaveModule<UIModule>();
    engine::GameObject* canvas = ui ? ui->canvas() : nullptr;
    uiRoot_ = engine::GameObject::Create("_UIEffectRoot");
    // The parent is chosen once, when the root is made; without a canvas the root has none.
    uiRoot_->transform().SetParent(canvas ? &canvas->transform() : nullptr, false);
  }
  return &uiRoot_->transform();
}

engine::RectTransform* EffectModule::LineEffectRoot() {
  if (!lineRoot_) {
    auto* ui = GameFrameEntry::HaveModule<UIModule>();
    // Created with a RectTransform, which the cast at the end relies on.
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("_LineEffectRoot");
    go->transform().SetParent(ui && ui->UIRoot() ? ui->UIRoot() : nullptr, false);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // An automatically sorted line finds this canvas first on its way up and so takes order 101 on
    // "Top".
    canvas->SetSortingOrder(100);
    canvas->SetSortingLayerName("Top");
    lineRoot_ = go;
  }
  return static_cast<engine::RectTransform*>(&lineRoot_->transform());
}

engine::Transform* EffectModule::WorldEffectRoot() {
  if (!worldRoot_) {
    worldRoot_ = engine::GameObject::Create("__WorldEffectRoot");
    // Keeps the root, and the effects under it, across scene loads.
    engine::Object::DontDestroyOnLoad(worldRoot_.Get());
  }
  return &worldRoot_->transform();
}

// Creates the line root if it does not exist yet. Without the module the world x and y come back
// unchanged.
engine::Vector2 EffectModule::WorldToRectLocalPoint(engine::Vector3 world) {
  auto* self = GameFrameEntry::HaveModule<EffectModule>();
  engine::Vector2 local{world.x, world.y};
  if (!self) return local;
  // UI canvases draw in screen space: the world point is its screen point.
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*self->LineEffectRoot(), {world.x, world.y}, local);
  return local;
}

std::shared_ptr<BaseEffect> EffectModule::CreateEffect(int id, engine::Vector3 pos, engine::Vector3 rot,
                                                       engine::Vector3 target, float flyTime,
                                                       engine::Transform* parent, int layerId, int order) {
  ReadEffectData();
  const EffectData* row = GetEffectDataById(id);
  if (!row) return nullptr;
  // NoSorting leaves the template's canvases as they are, -1 places them above the nearest canvas,
  // and another value is added to their own orders: 5 turns 0 and 1 into 5 and 6. layerId counts
  // only in that last case.
  bool autoSort = order != NoSorting;
  std::shared_ptr<BaseEffect> effect;
  switch (static_cast<EffectType>(row->type)) {
    case EffectType::Line:
      // A line starts at its parent's position, so it cannot do without one; the instance itself
      // goes under the line root.
      if (!parent) return nullptr;
      effect = std::make_shared<LineEffect>(*row, pos, rot, LineEffectRoot(), autoSort, parent->position(), target);
      break;
    case EffectType::Fly:
      effect = std::make_shared<FlyEffect>(*row, pos, rot, parent ? parent : UIEffectRoot(), autoSort, target, flyTime);
      break;
    case EffectType::Normal:
      effect = std::make_shared<UIEffect>(*row, pos, rot, parent ? parent : UIEffectRoot(), autoSort);
      break;
    // Takes Scene and type values outside the enum.
    default:
      effect = std::make_shared<BaseEffect>(*row, pos, rot, parent ? parent : WorldEffectRoot(), autoSort);
      break;
  }
  if (order != NoSorting && order != -1) effect->SetOrder(LayerName(layerId), order);
  effect->Start();
  return effect;
}

int EffectModule::Show(int id, engine::Transform* parent) { return Show(id, {}, {}, {}, 0, parent, -1, -1); }
int EffectModule::Show(int id, engine::Vector3 pos, engine::Transform* parent, int layerId, int order) {
  return Show(id, pos, {}, {}, 0, parent, layerId, order);
}
int EffectModule::Show(int id, engine::Vector3 pos, engine::Vector3 rot, engine::Transform* parent, int layerId,
                       int order) {
  return Show(id, pos, rot, {}, 0, parent, layerId, order);
}

int EffectModule::Show(int id, engine::Vector3 pos, engine::Vector3 rot, engine::Vector3 target, float flyTime,
                       engine::Transform* parent, int layerId, int order) {
  auto effect = CreateEffect(id, pos, rot, target, flyTime, parent, layerId, order);
  if (!effect) return -1;
  int uid = effect->UID;
  std::weak_ptr<bool> alive = alive_;
  // Captures the UID instead of the shared pointer, which would make the effect own itself through
  // its callback.
  effect->onComplete = [this, alive, uid](BaseEffect*) {
    if (alive.expired()) return;
    playing_.erase(uid);
  };
  // An effect that ended during its creation (no instance) is not kept.
  if (!effect->m_isDispose) playing_[uid] = std::move(effect);
  return uid;
}

void EffectModule::Close(int uid) {
  auto it = playing_.find(uid);
  if (it == playing_.end()) return;
  // The local pointer keeps the effect alive through Stop after its map entry is gone.
  auto effect = std::move(it->second);
  playing_.erase(it);
  effect->Stop();
}

void EffectModule::CloseAll() {
  auto all = std::move(playing_);
  // A moved-from map has unspecified contents, so it is emptied explicitly.
  playing_.clear();
  for (auto& [uid, e] : all) e->Stop();
}

// The pointer does not own the effect; keep the UID and ask again rather than storing it.
BaseEffect* EffectModule::Get(int uid) const {
  auto it = playing_.find(uid);
  return it == playing_.end() ? nullptr : it->second.get();
}

// An unknown UID gives 0, the same as a row without a duration.
double EffectModule::GetEffectDuration(int uid) const {
  auto* e = Get(uid);
  return e ? e->Config.duration : 0;
}

}  // namespace GameFramework
