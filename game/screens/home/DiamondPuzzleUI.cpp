#include "game/screens/home/DiamondPuzzleUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/TipUI.h"
#include "game/screens/widgets/BgSkinView.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

namespace {
constexpr const char* kBlockPath = "ui/MainMenu/items/SPBlockItem_S";

void SetAlpha(engine::Graphic* g, float a) {
  if (!g) return;
  engine::Color c = g->color();
  c.a = a;
  g->SetColor(c);
}
}  // namespace

void SPBlockItem_S::SetData(int row, int column, int n, const DiamondChapter& chapter) {
  chapterData = chapter;
  i = row;
  j = column;
  size = n;
  levelIndex = column + row * n;
  if (auto* cover = Get("imgCover")) cover->SetActive(IsCanClick());
  if (auto* t = Get<engine::Text>("texIndex")) t->SetText(std::to_string(levelIndex + 1));
  RefreshSelect(PuzzleServices()->CurSPBlockItemIndex() == levelIndex);
  if (!IsCanClick())
    if (auto* sel = Get("imgSelect")) sel->SetActive(false);
}

void SPBlockItem_S::RefreshSelect(bool selected) {
  if (auto* sel = Get("imgSelect")) sel->SetActive(selected);
}

bool SPBlockItem_S::IsCanClick() const {
  const auto& recs = chapterData.blocksCom;
  return levelIndex >= 0 && levelIndex < static_cast<int>(recs.size()) && !recs[static_cast<size_t>(levelIndex)];
}

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

using GameFramework::ELangType;
using GameFramework::UIExtension;

DiamondPuzzleUI::DiamondPuzzleUI() {
  UINode = GameFramework::EUINode::UIPopup;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

std::string DiamondPuzzleUI::DayStrDot(const DataInfo& d) {
  return std::to_string(d.year) + "." + ExtesionMethod::IntToString(d.month, true) + "." +
         ExtesionMethod::IntToString(d.day, true);
}

bool DiamondPuzzleUI::TitleCentred(ELangType l) {
  return l == ELangType::ZH_CN || l == ELangType::ZH_TW || l == ELangType::KO || l == ELangType::RU ||
         l == ELangType::Po || l == ELangType::It || l == ELangType::Ma;
}

void DiamondPuzzleUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
}

void DiamondPuzzleUI::OpenLater() {
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto on = [weak](void (DiamondPuzzleUI::*act)()) {
    return [weak, act] {
      if (auto self = std::static_pointer_cast<DiamondPuzzleUI>(weak.lock())) (self.get()->*act)();
    };
  };
  UIExtension::AddClick(Get<engine::Button>("btnBack"), on(&DiamondPuzzleUI::OnBackClick));
  UIExtension::AddClick(Get<engine::Button>("btnNext"), on(&DiamondPuzzleUI::OnNextChapterClick));
  UIExtension::AddClick(Get<engine::Button>("btnPre"), on(&DiamondPuzzleUI::OnPreChapterClick));
  UIExtension::AddClick(Get<engine::Button>("btnUnlock"), on(&DiamondPuzzleUI::OnUnlockClick));
}

void DiamondPuzzleUI::Refresh() {
  RefreshBgSkin();
  const bool centred = TitleCentred(LangSource::CurrentLang());
  if (auto* t = Get("TitleText_C")) t->SetActive(centred);
  if (auto* t = Get("TitleText_R")) t->SetActive(!centred);
  RefreshDiamondNum();
  RefreshSelectFlag();
}

void DiamondPuzzleUI::RefreshBgSkin() { BgSkinView::Refresh(shared_from_this()); }

void DiamondPuzzleUI::RefreshDiamondNum() {
  if (auto* t = Get<engine::Text>("texDiamondNum"))
    t->SetText(ExtesionMethod::IntToString(PuzzleServices()->CurDiamondNum(), false));
}

void DiamondPuzzleUI::RefreshSelectFlag() {
  auto& puzzles = PuzzleServices().Get();
  DiamondChapter chapter;
  const bool has = puzzles.CurChapter(chapter);
  const int count = puzzles.ChapterCount();
  const bool unlocked = has && chapter.isUnlock;
  const bool complete = has && chapter.IsCom();
  SetAlpha(Get<engine::Graphic>("imgTopic"), unlocked ? 1 : 0);
  SetAlpha(Get<engine::Graphic>("imgLock"), unlocked ? 0 : 1);
  if (auto* b = Get("btnNext")) b->SetActive(has && chapter.index != count);
  if (auto* b = Get("btnPre")) b->SetActive(has && chapter.index != 1);
  if (unlocked) {
    if (auto* t = Get<engine::Text>("texActivityName")) t->SetText(LangSource::Get(chapter.acticityNameKey));
    if (auto* t = Get<engine::Text>("texPuzzleName")) t->SetText("—" + LangSource::Get(chapter.puzzleNameKey));
    if (auto* t = Get<engine::Text>("texUnlockDiamondNum")) t->SetText(std::to_string(chapter.unlockDiamondNum));
  } else {
    if (auto* t = Get<engine::Text>("texActivityName")) t->SetText("? ? ? ? ?");
    if (auto* t = Get<engine::Text>("texPuzzleName")) t->SetText("—? ? ? ? ?");
  }
  if (complete)
    if (auto* t = Get<engine::Text>("texGetComTime")) t->SetText(LangFormat("Spuzzle_ComData", DayStrDot(chapter.comDate)));
  if (auto* o = Get("texGetComTime")) o->SetActive(complete);
  if (auto* o = Get("btnUnlock")) o->SetActive(unlocked && !complete);
  if (auto* o = Get("objLock")) o->SetActive(has && !unlocked && !complete);
  if (auto* o = Get("objCom")) o->SetActive(complete);
  RefreshBlocks(has ? &chapter : nullptr);
}

// The page's blocks: asked for once per chapter, refreshed on every change.
void DiamondPuzzleUI::RefreshBlocks(const DiamondChapter* chapter) {
  auto* holder = Get("imgSPuzzle");
  auto* rt = holder ? dynamic_cast<engine::RectTransform*>(&holder->transform()) : nullptr;
  if (!chapter || !rt || chapter->index != blocksFor_) {
    for (auto& b : blocks) UnSpawnHomeListItem(b->gameObject());
    blocks.clear();
    blocksFor_ = 0;
  }
  if (!chapter || !rt) return;
  if (blocksFor_ != 0) {
    for (auto& b : blocks) b->SetData(b->i, b->j, b->size, *chapter);
    return;
  }
  blocksFor_ = chapter->index;
  const int n = std::max(1, chapter->size);
  const float cell = rt->rect().width / static_cast<float>(n);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  for (int k = 0; k < n * n; ++k) {
    SpawnHomeListItem(kBlockPath, [weak, k, n, cell, index = chapter->index](engine::GameObject* go) {
      if (!go) return;
      auto self = std::static_pointer_cast<DiamondPuzzleUI>(weak.lock());
      auto* parent = self ? self->Get("imgSPuzzle") : nullptr;
      // A block of a page no longer shown goes back.
      if (!parent || self->blocksFor_ != index) {
        UnSpawnHomeListItem(go);
        return;
      }
      DiamondChapter now;
      if (!PuzzleServices()->CurChapter(now)) {
        UnSpawnHomeListItem(go);
        return;
      }
      go->transform().SetParent(&parent->transform(), false);
      go->transform().SetLocalScale({1, 1, 1});
      if (auto* b = dynamic_cast<engine::RectTransform*>(&go->transform())) {
        b->SetAnchors({0, 1}, {0, 1});
        b->SetPivot({0, 1});
        b->SetSizeDelta({cell, cell});
        b->SetAnchoredPosition({cell * static_cast<float>(k % n), -cell * static_cast<float>(k / n)});
      }
      auto block = std::make_unique<SPBlockItem_S>();
      block->InstantiateNoNewItem(go);
      block->SetData(k / n, k % n, n, now);
      self->blocks.push_back(std::move(block));
    });
  }
}

void DiamondPuzzleUI::OnUnlockClick() {
  PlayClick();
  auto& puzzles = PuzzleServices().Get();
  DiamondChapter chapter;
  if (!puzzles.CurChapter(chapter)) return;
  if (!puzzles.UseDiamond(chapter.unlockDiamondNum)) {
    UtilityHelper::ShowTips<UI::MainMenu::TipUI>(LangSource::Get("DiamondSp_tipLackDiamond"), false);
    return;
  }
  puzzles.UnlockOneSPBlockItem();
  RefreshSelectFlag();
  RefreshDiamondNum();
}

void DiamondPuzzleUI::OnBackClick() {
  PlayClick();
  if (auto* go = gameObject()) go->SetActive(false);
  CloseSelf();
}

void DiamondPuzzleUI::OnNextChapterClick() {
  PlayClick();
  PuzzleServices()->ShowNextChapter();
  RefreshSelectFlag();
}

void DiamondPuzzleUI::OnPreChapterClick() {
  PlayClick();
  PuzzleServices()->ShowPreChapter();
  RefreshSelectFlag();
}

void DiamondPuzzleUI::CloseBefore() {
  for (auto& b : blocks) UnSpawnHomeListItem(b->gameObject());
  blocks.clear();
  HomeMenuUICtrl::Instance().ShowPopUI();
}

}  // namespace Tolvane::UI::MainMenu
