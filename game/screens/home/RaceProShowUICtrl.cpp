#include "game/screens/home/RaceProShowUICtrl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "game/foundation/util/LangSource.h"
#include "game/screens/home/HomeListPool.h"

namespace Tolvane {

namespace {
constexpr const char* kRowPath = "ui/MainMenu/items/LevelProItem";

RaceProShowUICtrl*& Slot() {
  static RaceProShowUICtrl* ctrl = nullptr;
  return ctrl;
}
}  // namespace

void LevelProItem::SetData(const LevelProItemData& d, float maxPro) {
  data = d;
  if (auto* t = Get<engine::Text>("texRank")) t->SetText(std::to_string(d.rank));
  if (auto* t = Get<engine::Text>("texName")) t->SetText(d.name.empty() ? LangSource::Get(d.nameKey) : d.name);
  if (auto* t = Get<engine::Text>("texPro")) {
    const int shown = static_cast<int>(d.proRatio);
    t->SetText(std::to_string(shown));
  }
  if (auto* fill = Get<engine::Image>("imgProValue")) {
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(maxPro > 0 ? d.proRatio / maxPro : 0);
  }
  if (auto* me = Get("imgPlayer")) me->SetActive(d.isPlayer);
}

void LevelProItem::Recycle() { UnSpawnHomeListItem(gameObject()); }

RaceProShowUICtrl& RaceProShowUICtrl::Instance() {
  if (!Slot()) {
    Slot() = new RaceProShowUICtrl();
    GameFramework::TestResets::Add("RaceProShowUICtrl", [] { RaceProShowUICtrl::ResetForTests(); });
  }
  return *Slot();
}

void RaceProShowUICtrl::ResetForTests() {
  delete Slot();
  Slot() = nullptr;
}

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

engine::Routine RaceProShowUICtrl::LoadLevelProItems(engine::RectTransform* parent, std::function<void()> afterLoad) {
  parent_ = engine::Ref<engine::RectTransform>(parent);
  std::vector<LevelProItemData> records;
  const bool race = activityLevelType != ActivityLevelType::ChampionshipLevel;
  for (const ChampionJoint& j : race ? ActivityServices()->RaceJoints() : ActivityServices()->ChampJoints())
    records.push_back(MakeRecord(j));
  float maxPro = 0;
  for (const auto& r : records) maxPro = std::max(maxPro, r.proRatio);
  // The race's bar fills towards its finish line.
  if (race) {
    const LevelMarkActivity w = ActivityServices()->Race();
    maxPro = static_cast<float>(w.endLevelIndex - w.startLevelIndex + 1);
  }
  const int want = static_cast<int>(records.size());
  answered_ = 0;
  for (const auto& r : records) {
    SpawnHomeListItem(kRowPath, [r, maxPro](engine::GameObject* go) { Instance().OnRowSpawned(go, r, maxPro); });
    co_await engine::NextFrame();
    if (!parent_) co_return;
  }
  // The pool may answer later than the frame it was asked in.
  while (answered_ < want && parent_) co_await engine::NextFrame();
  if (parent_ && afterLoad) afterLoad();
}

void RaceProShowUICtrl::OnRowSpawned(engine::GameObject* go, LevelProItemData data, float maxPro) {
  ++answered_;
  if (!go) return;
  if (!parent_) {
    UnSpawnHomeListItem(go);
    return;
  }
  go->transform().SetParent(parent_.Get(), false);
  go->transform().SetLocalScale({1, 1, 1});
  auto row = std::make_unique<LevelProItem>();
  row->InstantiateNoNewItem(go);
  row->SetData(data, maxPro);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) {
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, -static_cast<float>(data.rank - 1) * kRowGap});
  }
  rows.push_back(std::move(row));
}

void RaceProShowUICtrl::CloseUIBefore() {
  for (auto& r : rows)
    if (r) r->Recycle();
  rows.clear();
  parent_ = engine::Ref<engine::RectTransform>();
}

}  // namespace Tolvane
