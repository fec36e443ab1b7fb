/*
 * Builds a view and a flag for each chapter and keeps both in step with curChapterIndex, which
 * counts from 1 while the lists count from 0. UIRrfresh makes picture views for finished chapters
 * and piece views for the rest; once pieces are in, InitShowChapter picks a chapter and
 * ShowChapter applies it to flags, screen and views. Flags and pieces arrive later by callback, so
 * each callback carries a weak copy of alive_. CloseUIBefore replaces that token, after which late
 * arrivals go back to the pool and old clicks do nothing.
 */
#include "game/meta/puzzles/online/OnlineLevelPuzzleUICtrl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/services/LevelUiServices.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/meta/puzzles/online/OnlineLevelPuzzleUI.h"
#include "game/meta/puzzles/online/OnlineLevelUI.h"
#include "game/meta/puzzles/views/BlockTexture.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/HomeMenuUI.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/AutoLayouts.h"

namespace Tolvane {

namespace {
constexpr int kClickSound = 1101;
OnlineALevelCtrl& Act() { return *OnlineALevelCtrl::I(); }
using Screen = UI::MainMenu::OnlineLevelPuzzleUI;

void SetAlpha(engine::Graphic* g, float a) { GameFramework::UIExtension::SetAlpha(g, a); }
}  // namespace

std::shared_ptr<UI::MainMenu::HomeMenuUI> OnlineLevelPuzzleUICtrl::OpenHome() {
  if (!LevelUiServices()->IsOpen("HomeMenuUI")) return nullptr;
  auto* ui = UtilityHelper::UIModule();
  return ui ? std::dynamic_pointer_cast<UI::MainMenu::HomeMenuUI>(ui->GetUI("HomeMenuUI")) : nullptr;
}

int OnlineLevelPuzzleUICtrl::ChapterCount() const { return static_cast<int>(Act().chapterDatas.size()); }

// Turns the 1-based index into a list entry: 2 gives list[1]. An index outside the list, such as 1
// while there are no chapters, gives null, which the progress and finished checks below rely on.
std::shared_ptr<ChapterData> OnlineLevelPuzzleUICtrl::CurChapter() const {
  const auto& list = Act().chapterDatas;
  if (curChapterIndex < 1 || curChapterIndex > static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(curChapterIndex - 1)];
}

void OnlineLevelPuzzleUICtrl::RefreshTimeShow() {
  if (auto home = OpenHome()) home->RefreshOnlineLevelTime();
  if (auto s = UI::MainMenu::OnlineLevelUI::Current()) s->RefreshTime();
  if (auto s = Screen::Current()) s->RefreshTime();
}

void OnlineLevelPuzzleUICtrl::CloseAllActivityUI() {
  if (auto s = UI::MainMenu::OnlineLevelUI::Current()) s->CloseSelf();
  if (auto s = Screen::Current()) s->CloseSelf();
}

void OnlineLevelPuzzleUICtrl::InstantSelectFlag(GameFramework::MidLayoutMono* row) {
  selectTabLayout = engine::Ref<engine::GameObject>(row ? &row->gameObject() : nullptr);
  chapterFlagImgs.clear();
  const int count = ChapterCount();
  // A single chapter leaves nothing to switch between, so the row stays empty.
  if (count <= 1) return;
  std::weak_ptr<bool> alive = alive_;
  for (int k = 0; k < count; ++k)
    SpawnHomeListItem(kFlagPath, [this, alive](engine::GameObject* go) {
      if (alive.expired() || !selectTabLayout) {
        UnSpawnHomeListItem(go);  // the screen closed meanwhile
        return;
      }
      OnFlagSpawned(go);
    });
}

void OnlineLevelPuzzleUICtrl::OnFlagSpawned(engine::GameObject* go) {
  if (!go) return;
  auto* row = selectTabLayout.Get();
  // Requests from an earlier call may still be on their way, as only closing the screen renews the
  // token. With 3 chapters a fourth arrival goes straight back to the pool.
  if (static_cast<int>(chapterFlagImgs.size()) >= ChapterCount()) {
    UnSpawnHomeListItem(go);
    return;
  }
  go->transform().SetParent(&row->transform(), false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale({1, 1, 1});
  go->SetActive(true);
  auto* first = go->transform().childCount() > 0 ? &go->transform().GetChild(0)->gameObject() : nullptr;
  auto* img = first ? first->GetComponent<engine::Image>() : nullptr;
  // Stored even when the image is missing: entry k must stay the flag of chapter k + 1, or
  // ShowChapter would light the wrong one.
  chapterFlagImgs.emplace_back(img);
  // Numbered by arrival, so a late or stray child of the row cannot name a chapter that is not there.
  const int number = static_cast<int>(chapterFlagImgs.size());
  std::weak_ptr<bool> alive = alive_;
  GameFramework::UIExtension::AddClick(go, [this, alive, number] {
    if (alive.expired() || number == curChapterIndex) return;
    AudioCtrl::Instance().PlayAudio(kClickSound);
    ShowChapter(number);
  });
  if (first) first->SetActive(true);
  if (auto* m = row->GetComponent<GameFramework::MidLayoutMono>()) m->ResetLayOut();
  // The image's alpha is the selection mark, so a flag arriving after the chapter was chosen still
  // comes up right.
  SetAlpha(img, number == curChapterIndex ? 1.0f : 0.0f);
}

// Expects n within 1 to ChapterCount; the callers see to that. The index is stored before the
// screen refreshes, because CurChapter and the texts built on it read it. With three flags, n = 2
// sets the alphas to 0, 1, 0, and the views of chapters 1 and 3 are hidden.
void OnlineLevelPuzzleUICtrl::ShowChapter(int n) {
  GameFramework::CLog::Log("GetCurLevelChapter:" + std::to_string(n));
  curChapterIndex = n;
  for (size_t k = 0; k < chapterFlagImgs.size(); ++k)
    SetAlpha(chapterFlagImgs[k].Get(), static_cast<int>(k) + 1 == n ? 1.0f : 0.0f);
  if (auto s = Screen::Current()) s->RefreshSelectFlag();
  for (auto& l : chapterLoaders)
    if (l) l->Show(l->Index == n);
}

void OnlineLevelPuzzleUICtrl::ShowPreChapter() {
  if (curChapterIndex > 1) ShowChapter(curChapterIndex - 1);
}

void OnlineLevelPuzzleUICtrl::ShowNextChapter() {
  if (curChapterIndex < ChapterCount()) ShowChapter(curChapterIndex + 1);
}

void OnlineLevelPuzzleUICtrl::UIRrfresh(engine::RectTransform* area) {
  // Destroying a loader recycles its pieces and removes its container, so a repeated call does not
  // stack new pages on old ones.
  for (auto& l : chapterLoaders) l.reset();
  chapterLoaders.clear();
  if (!area) return;
  bool anyPieces = false;
  std::weak_ptr<bool> alive = alive_;
  for (const auto& c : Act().chapterDatas) {
    // Finished chapters, such as 9 of 9, show the whole picture and need no pieces; 4 of 9 takes
    // the branch below.
    if (c->comLevelNum >= c->LevelNum) {
      chapterLoaders.push_back(std::make_unique<ChapterLoader>(area, c));
      continue;
    }
    anyPieces = true;
    chapterLoaders.push_back(std::make_unique<ChapterLoader>(BlockTexture::Shared(), area, c));
    chapterLoaders.back()->LoadBlockItems(
        [this, alive] {
          if (!alive.expired()) InitShowChapter();
        },
        nullptr);
  }
  // The opening chapter is normally chosen by the callback after the last piece. With every
  // chapter finished no such callback is set, so it is chosen here.
  if (!anyPieces) InitShowChapter();
}

void OnlineLevelPuzzleUICtrl::InitShowChapter() {
  auto& act = Act();
  // The return flag is used up on the first pass, so later calls choose by progress again.
  if (act.isComLevelBackUI) {
    act.isComLevelBackUI = false;
    if (act.curChapterData) {
      // The inner max keeps the clamp's upper bound from falling below 1 when the list is empty.
      // With 3 chapters, a stored index of 5 becomes 3.
      ShowChapter(std::clamp(act.curChapterData->index, 1, std::max(1, ChapterCount())));
      return;
    }
  }
  const auto& list = act.chapterDatas;
  // The first unfinished chapter wins: 9/9, 4/9, 0/9 opens the second. If none is left to finish,
  // it falls back to chapter 1.
  auto open = std::find_if(list.begin(), list.end(), [](const auto& c) { return c->comLevelNum < c->LevelNum; });
  ShowChapter(open == list.end() ? 1 : (*open)->index);
}

void OnlineLevelPuzzleUICtrl::UpdateAllSelect() {
  // Handing over the level that is already current makes ClickBlockImg refresh the pieces'
  // selection without storing the level again.
  const int cur = Act().CurLevelIndex();
  for (auto& l : chapterLoaders)
    if (l) l->ClickBlockImg(cur);
}

void OnlineLevelPuzzleUICtrl::CloseUIBefore() {
  alive_ = std::make_shared<bool>(true);  // flags and pieces still on their way go back
  for (auto& img : chapterFlagImgs) {
    auto* i = img.Get();
    if (!i) continue;
    SetAlpha(i, 1);  // the other chapter screens select their flags by showing this image
    // The stored image is the flag's first child, while the pool handed out the flag itself, so it
    // is the parent that goes back.
    if (auto* parent = i->transform().parent()) UnSpawnHomeListItem(&parent->gameObject());
  }
  chapterFlagImgs.clear();
  selectTabLayout.Reset();
  for (auto& l : chapterLoaders)
    if (l) l->RecycleItems();
  chapterLoaders.clear();
}

std::string OnlineLevelPuzzleUICtrl::GetCurChapterPro() const {
  // Reads like "4/9"; without a chapter the text is empty.
  const auto c = CurChapter();
  return c ? std::to_string(c->comLevelNum) + "/" + std::to_string(c->LevelNum) : std::string();
}

bool OnlineLevelPuzzleUICtrl::ChapterIsOver() const {
  const auto c = CurChapter();
  return c && c->comLevelNum >= c->LevelNum;
}

std::string OnlineLevelPuzzleUICtrl::GetCurChapterName(const std::string& key) {
  return "\u2014 " + LangSource::Get(key) + " \u2014";
}

}  // namespace Tolvane
