#include "game/meta/puzzles/views/SPBlockItem.h"

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/meta/puzzles/views/LevelPuzzleUICtrl.h"
#include "game/meta/puzzles/views/PuzzleClips.h"
#include "game/meta/puzzles/views/TolvaneItem.h"
#include "game/screens/home/HomeListPool.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

namespace {
constexpr int kClickSound = 1101;
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
void SetAlpha(engine::Graphic* g, float a) { GameFramework::UIExtension::SetAlpha(g, a); }
}  // namespace

SPBlockItem::~SPBlockItem() { showTween.Kill(); }

void SPBlockItem::Awake() {
  SetOverlayAlpha(0);
  if (auto* click = Get("imgClickRect")) {
    // The pooled object outlives this item: the click checks the item still lives.
    GameFramework::UIExtension::AddClick(click, [self = this, alive = std::weak_ptr<bool>(alive_)] {
      if (alive.expired() || !self->IsCanClick()) return;
      AudioCtrl::Instance().PlayAudio(kClickSound);
      if (self->onClick) self->onClick(self->levelIndex);
    });
  }
}

void SPBlockItem::Dispose() {
  BaseItem::Dispose();
  onClick = nullptr;
}

void SPBlockItem::SetOverlayAlpha(float a) { SetAlpha(Get<engine::RawImage>("imgMaskGray"), a); }

bool SPBlockItem::IsCanClick() const {
  if (activityChapter) return OnlineALevelCtrl::HasInstance() && !OnlineALevelCtrl::I()->CheckLevelIsCom(levelIndex);
  if (!chapterData || levelIndex < 0) return false;
  const auto& recs = chapterData->spuzzleLevelDataRecords;
  return static_cast<size_t>(levelIndex) < recs.size() && !recs[static_cast<size_t>(levelIndex)].isCom;
}

void SPBlockItem::Place(int i_, int j_, int size_, const TextureType& shape) {
  i = i_;
  j = j_;
  size = size_;
  shapeTexture = shape;
  auto* select = Get<engine::RawImage>("imgSelect");
  SetAlpha(select, 1);
  if (select) select->SetTexture(shape.selectTexture);
  if (auto* gray = Get<engine::RawImage>("imgMaskGray")) gray->SetTexture(shape.texture);
  const float tw = shape.texture ? static_cast<float>(shape.texture->width()) : 120;
  const float th = shape.texture ? static_cast<float>(shape.texture->height()) : 120;
  const PieceRect r = PieceGeometry::SetBlockRect(size, i, j, static_cast<int>(shape.outType), tw, th);
  gapT = r.gap;
  if (auto* rt = rectTransform(); rt && r.placed) {
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
  }
  // The click area is the piece's own grid cell, past its tabs.
  if (auto* cell = RectOf(Get("imgClickRect"))) {
    const float W = PieceGeometry::mainTexSizeW, H = PieceGeometry::mainTexSizeH;
    const bool left = shape.outType == OutType::Left || shape.outType == OutType::LeftAndDown;
    const bool down = shape.outType == OutType::Down || shape.outType == OutType::LeftAndDown;
    cell->SetSizeDelta({W / static_cast<float>(size), H / static_cast<float>(size)});
    cell->SetAnchoredPosition({left ? gapT : 0, down ? gapT : 0});
  }
}

void SPBlockItem::SetData(int i_, int j_, int size_, const TextureType& shape, std::shared_ptr<ChapterData_S> chapter) {
  ReleasePicture();
  chapterData = std::move(chapter);
  activityChapter.reset();
  levelIndex = j_ + i_ * size_;
  Place(i_, j_, size_, shape);
  RefreshSelect(SpuzzleLevelControl::I()->curSPBlockItemIndex);
  if (!IsCanClick()) SetAlpha(Get<engine::RawImage>("imgSelect"), 0);
  auto* ctrl = SpuzzleLevelControl::I();
  texKey_ = ctrl->LoadTex(chapterData, [this, alive = std::weak_ptr<bool>(alive_)](engine::Texture2D* t) {
    if (!alive.expired()) OnPictureLoaded(t);
  });
}

void SPBlockItem::SetData(int i_, int j_, int size_, const TextureType& shape, std::shared_ptr<ChapterData> chapter) {
  ReleasePicture();
  activityChapter = std::move(chapter);
  chapterData.reset();
  auto& act = *OnlineALevelCtrl::I();
  // Numbered across the activity: the chapters before this one come first.
  int before = 0;
  for (const auto& c : act.chapterDatas) {
    if (c == activityChapter) break;
    before += c->LevelNum;
  }
  levelIndex = j_ + i_ * size_ + 1 + before;
  Place(i_, j_, size_, shape);
  RefreshSelect(act.CurLevelIndex());
  if (!activityChapter) return;
  // A covered piece shows its shape in the plain colour before (or without) the picture.
  if (IsCanClick()) ApplyBlockMaterial(nullptr);
  texKey_ = activityChapter->LoadTex([this, alive = std::weak_ptr<bool>(alive_)](engine::Texture2D* t) {
    if (!alive.expired()) OnPictureLoaded(t);
  });
}

void SPBlockItem::ReleasePicture() {
  if (activityChapter) activityChapter->RemoveLoadTexCallBack(texKey_);
  else if (SpuzzleLevelControl::HasInstance()) SpuzzleLevelControl::I()->RemoveTexCallBack(texKey_);
  texKey_ = 0;
}

bool SPBlockItem::ChapterCom() const {
  if (activityChapter) return activityChapter->comLevelNum >= activityChapter->LevelNum;
  return chapterData && chapterData->AllPiecesCom();
}

bool SPBlockItem::RefreshSelect(int index) {
  isSelect = index == levelIndex && IsCanClick();
  if (isSelect)
    if (auto* t = transform()) t->SetAsLastSibling();
  if (auto* select = Get("imgSelect")) select->SetActive(isSelect);
  return isSelect;
}

void SPBlockItem::OnPictureLoaded(engine::Texture2D* tex) {
  texKey_ = 0;
  if (!tex || !Get("imgBlock")) return;
  mainTexture = tex;
  ApplyBlockMaterial(tex);
  if (auto* gray = Get<engine::RawImage>("imgMaskGray")) gray->SetTexture(shapeTexture.texture);
  auto& screen = LevelPuzzleUICtrl::Instance();
  if (chapterData && chapterData->index == screen.curChapterIndex && levelIndex == screen.curComLevelBlockIndex) {
    screen.curComLevelBlockIndex = -1;
    PlayShowAnim();
  }
}

void SPBlockItem::ApplyBlockMaterial(engine::Texture2D* picture) {
  auto* block = Get<engine::RawImage>("imgBlock");
  auto* rt = RectOf(Get("imgBlock"));
  if (!block || !rt) return;
  mat = std::make_unique<engine::Material>(kShader);
  const bool pur = IsCanClick();
  mat->SetMainTexture(picture);
  mat->SetInt("_IsUsePurColor", pur ? 1 : 0);
  mat->SetTexture("_MaskTex", shapeTexture.texture);
  const float w = rt->rect().width, h = rt->rect().height;
  mat->SetFloat("_MaskWidth", w);
  mat->SetFloat("_MaskHeight", h);
  const PieceRect r{w, h, 0, 0, gapT, true};
  const PieceWindow win = PieceGeometry::BlockWindow(size, i, j, static_cast<int>(shapeTexture.outType), r);
  mat->SetFloat("_StartU", win.startU);
  mat->SetFloat("_StartV", win.startV);
  mat->SetFloat("_EndU", win.endU);
  mat->SetFloat("_EndV", win.endV);
  block->SetMaterial(mat.get());
  PuzzleClips::Refresh(mat.get());
  // The shader's two looks: the plain colour, or the picture window.
  block->SetTexture(pur ? nullptr : picture);
  block->SetColor(pur ? engine::Color(kPurR, kPurG, kPurB, 1) : engine::Color::white());
  block->SetUvRect({win.startU, win.startV, win.endU - win.startU, win.endV - win.startV});
}

void SPBlockItem::PlayShowAnim() {
  if (mainTexture) ApplyBlockMaterial(mainTexture);
  showTween.Kill();
  auto* gray = Get<engine::RawImage>("imgMaskGray");
  auto* select = Get<engine::RawImage>("imgSelect");
  if (auto* s = Get("imgSelect")) s->SetActive(true);
  SetAlpha(gray, 1);
  SetAlpha(select, 1);
  engine::Ref<engine::RawImage> g(gray), s(select);
  showTween = engine::Tweens::To(
                  engine::Ref<engine::Object>(gray), [g] { return g ? g->color().a : 0.0f; },
                  [g, s](float a) {
                    SetAlpha(g.Get(), a);
                    SetAlpha(s.Get(), a);
                  },
                  0.0f, 1.0f)
                  .SetEase(engine::Ease::Linear);
  showTween.OnComplete([this, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) OnShowAnimOver();
  });
}

void SPBlockItem::OnShowAnimOver() {
  if (!tolvaneItem || !ChapterCom()) return;
  if (auto* parent = transform() ? transform()->parent() : nullptr) parent->gameObject().SetActive(false);
  tolvaneItem->SetimgSpuzzleShow(true);
}

void SPBlockItem::Recycle() {
  showTween.Kill();
  ReleasePicture();
  onClick = nullptr;
  // At shutdown the scene may have destroyed the piece (and its children) first.
  auto* go = gameObject();
  if (go) {
    SetOverlayAlpha(0);
    if (auto* block = Get<engine::RawImage>("imgBlock")) block->SetMaterial(nullptr);
  }
  mat.reset();
  if (go) UnSpawnHomeListItem(go);
}

}  // namespace Tolvane
