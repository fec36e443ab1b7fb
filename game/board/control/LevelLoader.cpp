/*
 * Turns a level's row counts and water strings into seated tubes or sticks. LoadLevelCups picks
 * the strings for the mode and starts LoadCupByDatas, which lays out the rows and then spawns one
 * view a frame. Each view comes back through a callback that seats it, builds its data and adds
 * its controller to the list; the callback that fills the list to tubeTotal finishes the load.
 * GuideBoard runs the same routine with its own callback, so rows, targetInitPos and tubeTotal are
 * shared state that it saves and restores.
 */
#include "game/board/control/LevelLoader.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/GuideBoard.h"
#include "game/board/core/BoardText.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItem.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/lipstick/LipStickCupItem.h"
#include "game/board/views/CupItem.h"
#include "game/foundation/config/BoardTables.h"

namespace Tolvane {
namespace {

// Seven significant digits without padding zeros: 812.5 gives "812.5", where std::to_string would
// give "812.500000".
std::string FloatText(float v) {
  std::ostringstream o;
  o.precision(7);
  o << v;
  return o.str();
}

// The length is in characters, so "3" does not count and "3/3" does.
bool CountsTowardsCompletion(const std::string& s) { return !s.empty() && s != "#" && s.size() > 1; }

}  // namespace

// Tube centres of a row, spread about the middle of its width.
std::vector<SizeVec2> GetTargetPosMidDif(int count, float width, int rows, const CupSizeAdpatSystem& size) {
  std::vector<SizeVec2> out;
  // A row of a single tube stands in the middle.
  if (count == 1) return {SizeVec2{width / 2.0f, size.CupRankPosY()}};
  // Only zero or a negative count gets this far, and it gives an empty row.
  if (count < 2) return out;
  // Up to two rows use the size system's spacing, while more rows share out the full width.
  const float s = rows <= 2 ? size.CupRankSpaceW() : width / static_cast<float>(count);
  const int half = count / 2;
  for (int i = 0; i < count; ++i) {
    // An odd count puts a tube on the middle and an even count straddles it by half a space. In a
    // three-row layout, 3 tubes on width 900 stand at 150, 450 and 750; 4 tubes on width 800 stand
    // at 100, 300, 500 and 700.
    float x = (count % 2 == 1) ? width / 2.0f + static_cast<float>(i - half) * s
                               : width / 2.0f + s / 2.0f + static_cast<float>(i - half) * s;
    out.push_back({x, size.CupRankPosY()});
  }
  return out;
}

std::vector<int> LevelLoader::Cups() const {
  auto& hub = BoardLevelServices().Get();
  if (hub.CurModel() == LevelModelType::EndlessTimeLevel) return hub.EndlessCups();
  const LevelConfig* row = hub.CurLevelRow();
  if (!row) return {};
  // A copy, so the extra tubes do not end up in the config row. With one extra, {5, 4} becomes {5,
  // 5}.
  std::vector<int> cups = row->cups;
  const int extra = hub.ExtraTubesInLastRow();
  if (extra > 0 && !cups.empty()) cups.back() += extra;
  return cups;
}

int LevelLoader::CurCupWaterNum() const {
  auto& hub = BoardLevelServices().Get();
  if (hub.CurModel() == LevelModelType::EndlessTimeLevel) return hub.EndlessCupWaterNum();
  // The order of these cases matters: endless play wins over a loading guide, and the guide over
  // the level's row. The guide's capacity is 0 until its first Borrow, and then 4 stands in.
  if (BoardScreenServices()->GuideLoadLving()) return GuideBoard::Instance().capacity() > 0 ? GuideBoard::Instance().capacity() : 4;
  const LevelConfig* row = hub.CurLevelRow();
  return row ? row->cupWaterNum : 4;
}

int LevelLoader::GetCurCupLinesMaxCupNum() const {
  // max_element returns end() for an empty list, which must not be dereferenced.
  return rows.empty() ? 0 : *std::max_element(rows.begin(), rows.end());
}

void LevelLoader::LoadLevelCups(engine::RectTransform* parent, std::function<void()> onLoaded) {
  auto& board = CupCtrl::Instance();
  auto& hub = BoardLevelServices().Get();
  board.levelComCheck->ResetHaveComing();
  // NewTubeData counts this up tube by tube, so it has to start at zero for each load.
  curNeedComCups = 0;
  parent_ = parent;
  onLoaded_ = std::move(onLoaded);
  hub.InitLevel();

  const LevelModelType mode = hub.CurModel();
  const LevelConfig* row = hub.CurLevelRow();
  bool resumed = false;
  if (mode == LevelModelType::LipstickLevel) {
    waters = hub.LipstickLevelDataStr();
  } else if (mode == LevelModelType::NormalModel) {
    // The normal record survives only when lastLevelModel still says lipstick. That mark is used
    // up here, so the next normal load clears the record before asking for it.
    if (lastLevelModel == LevelModelType::LipstickLevel) {
      lastLevelModel = LevelModelType::NormalModel;
    } else {
      hub.ClearNormalHaveRecord();
    }
    if (hub.NormalHaveRecord()) {
      waters = hub.NormalLevelDataStr();
      resumed = true;
    } else {
      waters = row ? row->waters : std::vector<std::string>{};
    }
  } else {
    waters = row ? row->waters : std::vector<std::string>{};
  }
  // A resumed board was saved after its rotation; its undo steps name its tubes as they stand.
  if (!resumed) hub.LevelDataMix(waters);
  // Gets the strings after any mixing, in the order in which the tubes will take them.
  hub.IsShinmingLevel(waters);
  hub.CheckIsDiamondLevel();
  hub.CheckIsGoldCoinLevel();

  std::function<void(engine::GameObject*)> onView = [this](engine::GameObject* go) { OnCupItemLoaded(go); };
  if (StickMode()) onView = [this](engine::GameObject* go) { OnStickItemLoaded(go); };
  loadRoutine_ = GameFramework::UpdateManager::StartRoutine(LoadCupByDatas(parent, Cups(), std::move(onView)));
}

engine::Routine LevelLoader::LoadCupByDatas(engine::RectTransform* parent, std::vector<int> cups,
                                            std::function<void(engine::GameObject*)> onView) {
  // Set before PrepareCupLines, which reads rows for the widest row and for the tube positions.
  // The cups parameter is taken by value because a coroutine outlives the call that starts it.
  rows = cups;
  const int rowCount = static_cast<int>(rows.size());
  if (parent && rowCount > 0) PrepareCupLines(parent, rowCount);
  // Must be known before the first Spawn, as the callbacks compare their list size with it to find
  // the last tube. Rows {5, 4} give 9.
  tubeTotal = std::accumulate(rows.begin(), rows.end(), 0);
  // Read once, so a later change of the board's template path does not affect the tubes of this
  // load.
  const std::string path = CupCtrl::Instance().cupItem_ABPath;
  for (int i = 0; i < tubeTotal; ++i) {
    BoardLevelServices()->Spawn(path, onView);
    co_await engine::EndOfFrame();
  }
}

void LevelLoader::StopLoadCupItemCor() {
  if (loadRoutine_.IsRunning()) GameFramework::UpdateManager::StopRoutine(loadRoutine_);
  loadRoutine_ = {};
  // A spawn already under way can still deliver its view; without a parent, KeepLoaded sends it
  // back.
  parent_ = nullptr;
}

bool LevelLoader::StickMode() { return CupStickControl::HasInstance() && CupStickControl::Instance().isInModel; }

void LevelLoader::PrepareCupLines(engine::RectTransform* parent, int rowCount) {
  auto& board = CupCtrl::Instance();
  // Drops the places of the previous layout, so a column beyond the new row counts finds no old
  // position.
  targetInitPos.assign(static_cast<std::size_t>(rowCount), {});
  const engine::Rect area = parent->rect();
  float h = area.height / static_cast<float>(rowCount);
  const bool stick = StickMode();
  const bool guide = BoardScreenServices()->GuideLoadLving();
  // Two rows of sticks leave room for the lifted pieces of the lower row.
  if (stick && rowCount == 2 && !guide) h -= 112.0f;
  auto& size = *board.cupSizeAdpatSystem;
  size.SetStickMode(stick ? &CupStickControl::Instance() : nullptr);
  // Mode, shape and capacity go in before SetCurCupSizeV, and the positions further down read the
  // same size object, so they come last.
  size.SetLevelShape(rowCount, GetCurCupLinesMaxCupNum());
  size.SetLevelCapacity(CurCupWaterNum());
  size.SetCurCupSizeV(h, area.width, 0);
  GameFramework::CLog::Log("PrepareLoad:" + FloatText(h) + ":" + FloatText(stick ? CupStickControl::Instance().foodH() : 0.0f));
  for (int r = 0; r < rowCount; ++r) {
    engine::RectTransform* line = nullptr;
    // Rows left under the parent by an earlier load are used again; a new one is made only where
    // no RectTransform stands at that place.
    if (parent->childCount() > r) {
      line = dynamic_cast<engine::RectTransform*>(parent->GetChild(r));
    }
    if (!line) {
      auto* go = engine::GameObject::CreateWith<engine::RectTransform>("obj" + std::to_string(r), parent);
      line = static_cast<engine::RectTransform*>(&go->transform());
      line->SetLocalPosition({0, 0, 0});
      line->SetLocalRotation(engine::Quaternion::identity());
      line->SetLocalScale({1, 1, 1});
    }
    line->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    line->SetSizeDelta({area.width, h});
    targetInitPos[static_cast<std::size_t>(r)] =
        GetTargetPosMidDif(rows[static_cast<std::size_t>(r)], area.width, rowCount, size);
    // The distance from the parent's top to the row's centre. Three rows in a height of 1200 give
    // 200, 600 and 1000, negated below because the anchor is at the top.
    float y = rowCount == 1 ? area.height * 0.5f : h * 0.5f + h * static_cast<float>(r);
    if (stick && rowCount == 2 && !guide) {
      auto& sc = CupStickControl::Instance();
      // The second stick row moves down by the two extra heights on top of h; the first stays at
      // half of h.
      y = h * 0.5f + (h + sc.FoodUpH() + sc.foodHstickH_value.CurValue01) * static_cast<float>(r);
    }
    line->SetAnchoredPosition({0.0f, -y});
  }
}

engine::Transform* LevelLoader::RowOf(int index, int& r) const {
  r = 0;
  int before = 0;
  const int rowCount = static_cast<int>(rows.size());
  for (int k = 0; k < rowCount; ++k) {
    // With rows {5, 4}, index 6 is not below 5, so before becomes 5, and 6 - 5 = 1 is below 4,
    // which gives row 1. An index past all rows, here 9, falls back to row 0.
    if (index - before < rows[static_cast<std::size_t>(k)]) {
      r = k;
      break;
    }
    before += rows[static_cast<std::size_t>(k)];
    if (k == rowCount - 1) r = 0;
  }
  // Used without a null check, so callers must have passed KeepLoaded first.
  auto* parent = parent_.Get();
  return parent->childCount() > r ? parent->GetChild(r) : parent;
}

CupItemData LevelLoader::NewTubeData(int index, int r, int column) {
  CupItemData data;
  data.index = index;
  data.waterNum = CurCupWaterNum();
  if (index < static_cast<int>(waters.size())) {
    data.waterDates = waters[static_cast<std::size_t>(index)];
    if (CountsTowardsCompletion(data.waterDates)) ++curNeedComCups;
  } else {
    // Tubes beyond the level's strings, such as extra ones in the last row, get "#" and do not
    // raise curNeedComCups.
    data.waterDates = "#";
  }
  data.lineIndex = r;
  if (r < static_cast<int>(targetInitPos.size()) && column < static_cast<int>(targetInitPos[static_cast<std::size_t>(r)].size())) {
    const auto& p = targetInitPos[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)];
    data.initPosX = p.x;
    data.initPosY = p.y;
  }
  // The capacity grows to fit the string: with a level capacity of 4, "1/1/2/2/3" gives 5.
  data.waterNum = std::max(data.waterNum, static_cast<int>(BoardText::SplitText(data.waterDates, '/').size()));
  return data;
}

namespace {
void PlaceUnder(engine::GameObject* view, engine::Transform* line) {
  // The local values are reset after the parent is set, so they hold relative to the row.
  view->transform().SetParent(line, false);
  view->transform().SetLocalPosition({0, 0, 0});
  view->transform().SetLocalRotation(engine::Quaternion::identity());
  view->transform().SetLocalScale({1, 1, 1});
}
}  // namespace

bool LevelLoader::KeepLoaded(engine::GameObject* view) {
  if (!view) return false;
  auto& hub = BoardLevelServices().Get();
  // The load was stopped or its parent has gone, so the view is returned and the caller must not
  // touch it again.
  if (!parent_.Get()) {
    hub.UnSpawn(view);
    return false;
  }
  if (auto* root = hub.UIRootRect()) view->transform().SetParent(root, false);
  return true;
}

CupItemData LevelLoader::Seat(engine::GameObject* view, int index) {
  int r = 0;
  auto* line = RowOf(index, r);
  // Counted before PlaceUnder adds the view, so the first tube in a row gets column 0. This holds
  // only while a row has no children but its tubes.
  const int column = line->childCount();
  PlaceUnder(view, line);
  return NewTubeData(index, r, column);
}

void LevelLoader::OnCupItemLoaded(engine::GameObject* view) {
  if (!KeepLoaded(view)) return;
  auto& hub = BoardLevelServices().Get();
  std::unique_ptr<CupItem> cupView;
  if (hub.CurModel() == LevelModelType::LipstickLevel) cupView = std::make_unique<LipStickCupItem>(view);
  else cupView = std::make_unique<CupItem>(view);
  auto& board = CupCtrl::Instance();
  auto& list = board.itemControl->cupItemCtrls;
  // The slot is added first, so the list size already includes this tube while SetData runs, but
  // the slot stays null until the controller is stored below.
  list.emplace_back();
  const int index = static_cast<int>(list.size()) - 1;
  CupItemData data = Seat(view, index);

  auto ctrl = cupView->SetData(data);
  ctrl->AdoptView(std::move(cupView));
  list[static_cast<std::size_t>(index)] = std::move(ctrl);

  // The whole list is counted, so it must be empty when a load begins; leftover entries would
  // shift the indexes and the moment of completion.
  if (static_cast<int>(list.size()) == tubeTotal) {
    GameFramework::CLog::Log("关卡加载完成");
    if (onLoaded_) onLoaded_();
    board.levelDataRecoder->RecordOriginLevelDatas(true);
    // Until this is set, StartCheckLvComAfterComCup returns early, so onLoaded_ and the origin
    // record run before any completion check can start.
    hub.SetLevelLoadCom(true);
    board.itemControl->RandomDiamondCup(false);
  }
}

void LevelLoader::OnStickItemLoaded(engine::GameObject* view) {
  if (!KeepLoaded(view)) return;
  auto& hub = BoardLevelServices().Get();
  auto* stickView = view->GetComponent<StickItem>();
  // A view that already carries the component keeps it, so a spawned object never gets a second
  // StickItem here.
  if (!stickView) stickView = view->AddComponent<StickItem>();
  auto& board = CupCtrl::Instance();
  auto& list = CupStickControl::Instance().itemControl->stickItemCtrls;
  list.emplace_back();
  const int index = static_cast<int>(list.size()) - 1;
  CupItemData data = Seat(view, index);
  list[static_cast<std::size_t>(index)] = stickView->SetData(data, false);

  if (static_cast<int>(list.size()) == tubeTotal) {
    GameFramework::CLog::Log("关卡加载完成");
    // Unlike the tube path, the level already counts as loaded when onLoaded_ runs, and the origin
    // record is taken after it.
    hub.SetLevelLoadCom(true);
    if (onLoaded_) onLoaded_();
    board.levelDataRecoder->RecordOriginLevelDatas(true);
  }
}

}  // namespace Tolvane
