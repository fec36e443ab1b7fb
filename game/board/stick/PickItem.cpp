/*
 * Dresses the pieces on a stick and the cap pieces shown over a finished one. SetData binds the
 * children, sets the colour and leaves picture, random look, size and rod to RefreshBallSkin,
 * while movement belongs to the BallMoveReader on the same object. Sprites come back through a
 * callback, so each answer is checked against the object's present state before it is used.
 * Recycle clears what a use has changed before the object goes to UnSpawn.
 */
#include "game/board/stick/PickItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardUiServices.h"
#include "game/board/stick/BallMoveReader.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/views/BoardFind.h"
#include "game/foundation/util/ExtesionMethod.h"

namespace Tolvane {
namespace {

engine::RectTransform* RectOf(engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(&c->transform()) : nullptr;
}
void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

// The rod drawn over a piece or cap of height h: where each part starts and how tall it is.
struct RodLook {
  float topY = 0, topH = 0, downY = 0, downH = 0;
};
// Offsets count from the piece's top and bottom edges. For h = 90 and v = 0.2, None gives two
// parts of 60 (46 on a cap), Mid two of 36, topDown two of 36 moved inwards by 18, and Down a
// single upper part of 72.
RodLook Rod(StickInsertType t, float h, float v, bool cap) {
  RodLook r;
  switch (t) {
    case StickInsertType::None: r.topH = r.downH = cap ? h * 0.5f + 1.0f : h * 2.0f / 3.0f; break;
    case StickInsertType::Mid: r.topH = r.downH = (h - h * v) * 0.5f; break;
    case StickInsertType::topDown:
      r.topY = -h * v;
      r.downY = h * v;
      r.topH = r.downH = (h - h * v) * 0.5f;
      break;
    case StickInsertType::Down:
      r.topH = h - h * v;
      r.downH = 0.0f;
      break;
  }
  return r;
}

// Heights are placed around the centre: h = 90 puts the parts at +45 and -45 before their offsets.
// The width set on each image is kept, and a missing image is skipped.
void ApplyRod(engine::Image* top, engine::Image* down, const RodLook& r, float h) {
  if (auto* t = RectOf(top)) {
    t->SetAnchoredPosition({0.0f, h * 0.5f + r.topY});
    t->SetSizeDelta({t->sizeDelta().x, r.topH});
  }
  if (auto* d = RectOf(down)) {
    d->SetAnchoredPosition({0.0f, -h * 0.5f + r.downY});
    d->SetSizeDelta({d->sizeDelta().x, r.downH});
  }
}

std::string SpriteName(bool completed, int colorId) {
  return std::string(completed ? "pickItemCom" : "pickItem") + ExtesionMethod::IntToString(colorId, true);
}

}  // namespace

engine::RectTransform* PickItem::rect() const { return RectOf(const_cast<PickItem*>(this)); }

void PickItem::Bind() {
  if (bound_) return;
  bound_ = true;
  auto* root = &transform();
  img_ = FindDeepComponent<engine::Image>(root, "Img");
  imgMask_ = FindDeepComponent<engine::Image>(root, "imgMask");
  imgTopShow_ = FindDeepComponent<engine::Image>(root, "imgTopShow");
  imgDownShow_ = FindDeepComponent<engine::Image>(root, "imgDownShow");
  moveReader = gameObject().GetComponent<BallMoveReader>();
  if (!moveReader) moveReader = gameObject().AddComponent<BallMoveReader>();
  // Taken at the first bind; later SetData calls do not read the sibling position again.
  index = transform().GetSiblingIndex();
}

void PickItem::SetData(int colorId, StickItemCtrl* stick) {
  Bind();
  if (auto* r = RectOf(img_.Get())) r->SetSizeDelta({0, 0});
  ColorId = colorId;
  if (auto* r = rect()) r->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  SetCupItem(stick);
  // A new colour must draw a new tilt and size; RefreshBallSkin on its own keeps the old ones.
  looksDrawn_ = false;
  RefreshBallSkin();
  // Guide pieces show no rod. Recycle switches both parts on again for the next use.
  if (stick && stick->isGuidItemFlg) {
    SetActive(imgTopShow_.Get(), false);
    SetActive(imgDownShow_.Get(), false);
  }
}

void PickItem::SetCupItem(StickItemCtrl* stick) {
  cupItem = stick;
  ShowMask(BoardLevelServices()->CurIsMaskLevel());
}

void PickItem::RefreshBallSkin() {
  auto* img = img_.Get();
  if (!img) return;
  auto& s = CupStickControl::Instance();
  // A colour of 0 or less loads no picture, but tilt, size and rod are still set.
  if (ColorId > 0) LoadSprite(completed_);
  // The random look is drawn once per piece: a restart or an undo keeps it.
  if (!looksDrawn_) {
    tilt = s.GetPickItemRangeAngle(ColorId);
    sizeScale = s.GetPickItemRangeSize(ColorId);
    looksDrawn_ = true;
  }
  img->transform().SetLocalEulerAngles({0.0f, 0.0f, tilt});
  ApplySize();
  float v = 0.0f;
  const StickInsertType t = s.GetPickItemStickInsertType(ColorId, v);
  // The rod follows the scaled picture: a foodH of 60 with scale 1.1 gives a height of 66.
  const float h = s.foodH() * sizeScale;
  ApplyRod(imgTopShow_.Get(), imgDownShow_.Get(), Rod(t, h, v, false), h);
}

// The random scale goes to the picture alone. The root keeps the common size, so uneven pieces
// still occupy equal boxes.
void PickItem::ApplySize() {
  auto& s = CupStickControl::Instance();
  if (auto* r = rect()) r->SetSizeDelta({s.foodW(), s.foodH()});
  if (auto* r = RectOf(img_.Get())) r->SetSizeDelta({s.foodW() * sizeScale, s.foodH() * sizeScale});
}

// Slot 0 sits at the parent's origin; with a foodRealH of 40, slot 3 stands at y = 120.
void PickItem::ResetSize(int slot) {
  ApplySize();
  transform().SetLocalPosition({0.0f, static_cast<float>(slot) * CupStickControl::Instance().foodRealH(), 0.0f});
}

void PickItem::ShowMask(bool show) { SetActive(imgMask_.Get(), show); }
bool PickItem::maskShown() const { return imgMask_ && imgMask_->gameObject().activeSelf(); }

void PickItem::SetSpriteCom(bool completed) {
  completed_ = completed;
  LoadSprite(completed);
}

void PickItem::LoadSprite(bool completed) {
  engine::Ref<PickItem> self(this);
  const int colour = ColorId;
  BoardUiServices()->LoadAtlasSprite("PickItem", SpriteName(completed, colour), [self, colour, completed](engine::Sprite* sp) {
    PickItem* p = self.Get();
    // The object may have been reused while the sprite was loading. If colour 3 was asked for and
    // the piece is now colour 5, or its completed look has changed, the late answer is dropped.
    if (!p || !sp || p->ColorId != colour || p->completed_ != completed) return;
    if (auto* img = p->img_.Get()) img->SetSprite(sp);
  });
}

// A piece without a mover counts as arrived.
bool PickItem::comMove() const { return !moveReader || !moveReader->isStartRead; }

void PickItem::Recycle() {
  if (auto* r = RectOf(img_.Get())) {
    r->SetSizeDelta({0, 0});
    r->SetLocalEulerAngles({0, 0, 0});
  }
  SetActive(imgTopShow_.Get(), true);
  SetActive(imgDownShow_.Get(), true);
  ShowMask(false);
  // This can snap the piece to its current target and drops the callback unrun, so the position is
  // reset further down, after it.
  if (moveReader) moveReader->ClearAllMoveDatas();
  completed_ = false;
  looksDrawn_ = false;
  cupItem = nullptr;
  auto& hub = BoardLevelServices().Get();
  // Leaves the stick before being handed back; keeping local values on the move is harmless
  // because the position is zeroed next.
  if (auto* root = hub.UIRootRect()) transform().SetParent(root, false);
  transform().SetLocalPosition({0, 0, 0});
  hub.UnSpawn(&gameObject());
}

// ---------------------------------------------------------------- cap piece

engine::RectTransform* PickComItem::rect() const { return RectOf(const_cast<PickComItem*>(this)); }

// Sets picture, size and rod in one go, so a cap kept from an earlier finish can be dressed again
// for another colour. A sprite that arrives after the colour has changed is ignored.
void PickComItem::SetCapImg(int colorId) {
  ColorId = colorId;
  auto& s = CupStickControl::Instance();
  auto* img = gameObject().GetComponent<engine::Image>();
  engine::Ref<PickComItem> self(this);
  BoardUiServices()->LoadAtlasSprite("PickItem", SpriteName(true, colorId), [self, colorId](engine::Sprite* sp) {
    PickComItem* p = self.Get();
    if (!p || !sp || p->ColorId != colorId) return;
    if (auto* i = p->gameObject().GetComponent<engine::Image>()) i->SetSprite(sp);
  });
  auto [w, h] = s.CapPieceSize(colorId);
  float v = 0.0f;
  const StickInsertType t = s.GetImgCapInsertType(colorId, v);
  GameFramework::CLog::Log("SetStickInsert:" + std::to_string(static_cast<int>(t)) + ":" + std::to_string(v));
  // A cap taller than the free stick length shrinks to fit, keeping its proportions.
  const float free = CupStickControl::CurStickH() - 2.0f * s.oriPickDownGapH;
  // With 200 free, a cap of 80 by 250 becomes 64 by 200. The width is worked out first because it
  // needs the old height. When no free length is left, the size stays as it is.
  if (h > free && free > 0.0f && h > 0.0f) {
    w = w * free / h;
    h = free;
  }
  if (img) img->SetEnabled(true);
  if (auto* r = rect()) r->SetSizeDelta({w, h});
  auto* root = &transform();
  // Comes after the fit, so the rod matches the shrunk height.
  ApplyRod(FindDeepComponent<engine::Image>(root, "imgTopShow"), FindDeepComponent<engine::Image>(root, "imgDownShow"),
           Rod(t, h, v, true), h);
  gameObject().SetActive(true);
}

// Sets both parts either way, since the same cap object can serve a guide stick and later a normal
// one.
void PickComItem::SetData(StickItemCtrl* stick) {
  const bool guide = stick && stick->isGuidItemFlg;
  auto* root = &transform();
  SetActive(FindDeepComponent<engine::Image>(root, "imgTopShow"), !guide);
  SetActive(FindDeepComponent<engine::Image>(root, "imgDownShow"), !guide);
}

void PickComItem::Recycle() { BoardLevelServices()->UnSpawn(&gameObject()); }

}  // namespace Tolvane
