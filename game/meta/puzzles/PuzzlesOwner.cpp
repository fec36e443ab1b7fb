#include "game/meta/puzzles/PuzzlesOwner.h"

#include "game/foundation/services/PuzzleServices.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/meta/puzzles/online/OnlineInstall.h"
#include "game/meta/puzzles/online/OnlineLevelPuzzleUI.h"
#include "game/meta/puzzles/online/OnlineLevelUI.h"
#include "game/meta/puzzles/diamond/DiamondPuzzleUIControl.h"
#include "game/meta/puzzles/diamond/DiamondSpuzzleControl.h"
#include "game/meta/puzzles/entry/H5GaneEntryControl.h"
#include "game/meta/puzzles/views/DiamondChapterPage.h"
#include "game/meta/puzzles/views/DiamondSpuzzleUnlockUI.h"
#include "game/meta/puzzles/views/LevelPuzzleUI.h"
#include "game/meta/puzzles/views/SpuzzleShowUI.h"
#include "game/meta/puzzles/views/PieceGeometry.h"
#include "game/meta/puzzles/views/RewardSPuzzleShow.h"

namespace Tolvane {

PuzzlesOwner::PuzzlesOwner() = default;
PuzzlesOwner::~PuzzlesOwner() = default;

// --- Picture-puzzle collection, diamond puzzle, mini-game entry.

namespace {
DiamondSpuzzleControl& Diamond() { return *DiamondSpuzzleControl::I(); }
DiamondPuzzleUIControl& DiamondUI() { return *DiamondPuzzleUIControl::I(); }
H5GaneEntryControl& H5() { return *H5GaneEntryControl::I(); }
}  // namespace

int PuzzlesOwner::CurDiamondNum() { return Diamond().CurDiamondNum(); }
bool PuzzlesOwner::DiamondEntryAlreadyUnlock() { return Diamond().EntryAlreadyUnlock(); }
bool PuzzlesOwner::UseDiamond(int n) { return Diamond().UseDiamond(n); }
CollectOffer PuzzlesOwner::DiamondCollect() {
  const auto& d = Diamond();
  return {d.diamond_coinGet, d.diamondCoinValue, d.minDiamond_adGet, d.maxDiamond_adGet};
}
int PuzzlesOwner::GetDiamond_Coin() { return Diamond().GetDiamond_Coin(); }
int PuzzlesOwner::GetDiamond_AD() { return Diamond().GetDiamond_AD(); }
// Both ways into the window set this first, so the window opens on the right chapter.
void PuzzlesOwner::SetUnlockOpen(bool on) {
  DiamondUI().isUnlockOpen = on;
  DiamondUI().Init_OpenUI();
}
int PuzzlesOwner::ChapterCount() { return static_cast<int>(DiamondUI().curNeedShowChapterDatas().size()); }
bool PuzzlesOwner::CurChapter(DiamondChapter& out) {
  const ChapterData_S* c = DiamondUI().curChapter();
  if (!c) return false;
  out = {};
  out.index = c->index;
  out.isUnlock = c->isUnlock;
  out.unlockDiamondNum = c->unlockDiamondNum;
  out.acticityNameKey = c->acticityNameKey;
  out.puzzleNameKey = c->tolvaneNameKey;
  out.iconName = c->showActivityTexName;
  out.size = PieceGeometry::Side(c->LevelNum);
  out.blocksCom.assign(static_cast<size_t>(c->LevelNum), c->IsCom());
  for (size_t i = 0; i < c->spuzzleLevelDataRecords.size() && i < out.blocksCom.size(); ++i)
    out.blocksCom[i] = c->spuzzleLevelDataRecords[i].isCom;
  if (c->IsCom()) out.comDate = {c->getTimeDateTime.Year(), c->getTimeDateTime.Month(), c->getTimeDateTime.Day()};
  return true;
}
int PuzzlesOwner::CurSPBlockItemIndex() { return DiamondUI().curSPBlockItemIndex; }
void PuzzlesOwner::ShowNextChapter() { DiamondUI().ShowNextChapter(); }
void PuzzlesOwner::ShowPreChapter() { DiamondUI().ShowPreChapter(); }
// The uncovered piece reaches the file with this save.
void PuzzlesOwner::UnlockOneSPBlockItem() {
  DiamondUI().UnlockOneSPBlockItem();
  Diamond().Save();
}
void PuzzlesOwner::ShowChapterPage(engine::RectTransform* area, engine::RectTransform* row,
                                   std::function<void()> onPageChanged) {
  if (!diamondPage_) diamondPage_ = std::make_unique<DiamondChapterPage>();
  diamondPage_->Show(area, row, std::move(onPageChanged));
}
void PuzzlesOwner::CloseChapterPage() {
  if (diamondPage_) diamondPage_->Close();
}
void PuzzlesOwner::LoadChapterIcon(const std::string& iconName, std::function<void(engine::Texture2D*)> done) {
  if (iconName.empty()) {
    if (done) done(nullptr);
    return;
  }
  SpuzzleLevelControl::I()->LoadIcon(iconName, std::move(done));
}
bool PuzzlesOwner::H5IsOpenGuide() { return H5().IsOpenGuide(); }
bool PuzzlesOwner::H5IsUnlockEnter() { return H5().IsUnlockH5Enter(); }
std::string PuzzlesOwner::H5GameName() { return H5().H5GameName(); }
bool PuzzlesOwner::H5CheckGuide(bool& isUnlockGuide) { return H5().CheckH5GameGuide(isUnlockGuide); }
void PuzzlesOwner::SetH5Guiding(bool on) { H5().isGuiding = on; }
void PuzzlesOwner::H5Enter() { H5().EnterH5GameEntry(); }
void PuzzlesOwner::H5EnterCenter() { H5().EnterH5GameCenterEntry(); }
engine::Sprite* PuzzlesOwner::H5IconSprite() { return H5().sp_h5GameIcon.get(); }
engine::Sprite* PuzzlesOwner::H5UnlockSprite() { return H5().sp__h5GameUnlockImg.get(); }
void PuzzlesOwner::SetHavePopH5UnlockPopUI(bool on) { H5().SetHavePopH5UnlockPopUI(on); }
void PuzzlesOwner::H5CheckIsNeedPopUI() { H5().CheckIsNeedPopUI(); }
void PuzzlesOwner::SpuzzleComOneLevel() { SpuzzleLevelControl::I()->ComOneLevel(); }
int PuzzlesOwner::CurGetSpuzzleNum() { return SpuzzleLevelControl::I()->CurGetSpuzzleNum(); }
void PuzzlesOwner::CheckPuzzleUnlocks() {
  SpuzzleLevelControl::I()->CheckTolvaneUnlock();
  Diamond().CheckSpuzzleUnlock();
}

// --- Online chapters and the limited-time daily activity.
void PuzzlesOwner::OnlineComOneLevel() { OnlineALevelCtrl::I()->ComOneLevel(); }
bool PuzzlesOwner::OnlineIsOpenModel() { return OnlineALevelCtrl::I()->IsOpenModel(); }
bool PuzzlesOwner::OnlineIsUnlocked() { return OnlineALevelCtrl::I()->IsAlreadyUnlock(); }
int PuzzlesOwner::OnlineEntryPhase() {
  auto* act = OnlineALevelCtrl::I();
  if (!act->IsOpenModel() || !act->IsAlreadyUnlock() || !act->HasPictureHost()) return 0;
  if (act->curDairlyState() == DairlyState::Pre) return 1;
  return act->curDairlyState() == DairlyState::Run && act->CurTimeDown() > 0 ? 2 : 0;
}
int PuzzlesOwner::OnlineCurTimeDown() { return OnlineALevelCtrl::I()->CurTimeDown(); }
bool PuzzlesOwner::OnlineStartPopDue() {
  auto* act = OnlineALevelCtrl::I();
  return !act->HaveShowGuide() || !act->isHavePopActivityUI;
}
void PuzzlesOwner::OnlineLoadIcon(std::function<void(engine::Texture2D*)> done) {
  OnlineALevelCtrl::I()->LoadCurActivityIcon(std::move(done));
}
std::vector<std::pair<int, int>> PuzzlesOwner::SpuzzleRecordYears() {
  std::vector<std::pair<int, int>> years;
  if (!OnlineALevelCtrl::HasInstance()) return years;
  for (const auto& g : OnlineALevelCtrl::I()->GetSpuzzleRecordList)
    years.emplace_back(g.year, static_cast<int>(g.chapterDatas.size()));
  return years;
}

namespace {
class RewardCellShow final : public IRewardCell {
 public:
  explicit RewardCellShow(engine::GameObject* cell) : show_(cell) {}
  void ShowChapter(int group, int index) override {
    if (!OnlineALevelCtrl::HasInstance()) return;
    const auto& list = OnlineALevelCtrl::I()->GetSpuzzleRecordList;
    if (group < 0 || group >= static_cast<int>(list.size())) return;
    const auto& chapters = list[static_cast<std::size_t>(group)].chapterDatas;
    if (index < 0 || index >= static_cast<int>(chapters.size())) return;
    show_.SetData(chapters[static_cast<std::size_t>(index)]);
  }
  void ShowMonth(int year, int month) override { show_.SetData(year, month); }
  void Recycle() override { show_.Recycle(); }

 private:
  RewardSPuzzleShow show_;
};
}  // namespace

std::unique_ptr<IRewardCell> PuzzlesOwner::RewardCell(engine::GameObject* cell) {
  return cell ? std::make_unique<RewardCellShow>(cell) : nullptr;
}

void PuzzlesOwner::OnlineUnlockDairlyModel() { OnlineALevelCtrl::I()->UnlockDairlyModel(); }

void PuzzlesInstall::Install() {
  OnlineInstall::Install();
  RegisterSpuzzleLevelControl();
  RegisterDiamondSpuzzleControl();
  RegisterH5GaneEntryControl();
  UI::MainMenu::RegisterDiamondSpuzzleUnlockUI();
  UI::MainMenu::RegisterLevelPuzzleUI();
  UI::MainMenu::RegisterSpuzzleShowUI();
  UI::MainMenu::OnlineLevelUI::Register();
  UI::MainMenu::OnlineLevelPuzzleUI::Register();
  PuzzleServices().Install(std::make_unique<PuzzlesOwner>());
}

}  // namespace Tolvane
