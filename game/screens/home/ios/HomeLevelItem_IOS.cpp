/*
 * Places a level node on the left or right of a winding path and draws the line down to the node
 * below it. Awake sizes and tilts the five line pieces once; OnShowIndexChanged then shows the one
 * that suits the index and keeps its fill in curFill_ for the animation. Side and LinePiece both
 * work on the index modulo 4 and must stay in step, or the slanted pieces would point away from
 * their neighbours.
 */
#include "game/screens/home/ios/HomeLevelItem_IOS.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/GraphicTweens.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/HomeScreenSize.h"

namespace Tolvane {

namespace {
constexpr float kRadToDeg = 57.2957795f;

engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
// Puts a single 0 before the number, so piece 3 gives "imgLine03"; it suits one-digit numbers.
std::string Piece(const char* kind, int n) { return std::string(kind) + "0" + std::to_string(n); }
}  // namespace

// Levels go in pairs: 1 and 2 on the left, 3 and 4 on the right, 5 and 6 on the left again.
float HomeLevelItem_IOS::Side(int showIndex) {
  const int r = showIndex % 4;
  return r == 1 || r == 2 ? -1.0f : 1.0f;
}

// Pieces 2 and 4 join the two nodes of a pair. Piece 3 leads from a right node down to the left
// pair, piece 5 from a left node down to the right pair: level 5 takes 5, while level 1 has no
// node below and takes 1.
int HomeLevelItem_IOS::LinePiece(int showIndex) {
  const int r = showIndex % 4;
  if (r == 3) return 3;
  if (r == 2) return 2;
  if (r == 1) return showIndex == 1 ? 1 : 5;
  return 4;
}

void HomeLevelItem_IOS::Awake() {
  HomeLevelItem::Awake();
  homeItemAtlasName = "HomeLevelItem_IOS";
  // Each piece hangs from its node down to the node below: straight within a
  // pair, slanted between pairs; the first level's runs the screen's height.
  const auto& home = HomeMenuUICtrl::Instance();
  const float dx = home.homeItemH, dy = home.perHomeItemSpace;
  // The angle is measured from the vertical, hence dx before dy. With dx 300 and dy 400 the slant
  // is about 36.9 degrees and the slanted length 500 - 60 = 440.
  const float slant = std::atan2(dx, dy) * kRadToDeg;
  // A piece stops at the rim of the node below, which draws before this node.
  const float rim = 60;
  struct Look {
    int piece;
    float length, degrees;
  } looks[] = {{1, HomeScreenSize::UIScreenHeight(), 0},
               {2, dy - rim, 0},
               {3, std::hypot(dx, dy) - rim, -slant},
               {4, dy - rim, 0},
               {5, std::hypot(dx, dy) - rim, slant}};
  for (const auto& l : looks) {
    // The name is looked up before Get, so a layout lacking a piece is passed over.
    if (auto* line = RectOf(objectList_.count(Piece("imgLine", l.piece)) ? Get(Piece("imgLine", l.piece)) : nullptr)) {
      line->SetSizeDelta({line->sizeDelta().x, l.length});
      line->SetLocalRotation(engine::Quaternion::Euler(0, 0, l.degrees));
    }
    // The fill rises from the node below up to this one.
    if (auto* fill = objectList_.count(Piece("imgLineFill", l.piece)) ? Get<engine::Image>(Piece("imgLineFill", l.piece))
                                                                      : nullptr) {
      fill->SetType(engine::Image::Type::Filled);
      fill->SetFillMethod(engine::Image::FillMethod::Vertical);
      fill->SetFillOrigin(static_cast<int>(engine::Image::OriginVertical::Bottom));
    }
  }
}

// An item may have shown another index before, so all five pieces are hidden and emptied before
// one is chosen.
void HomeLevelItem_IOS::OnShowIndexChanged(int index) {
  for (int n = 1; n <= 5; ++n) {
    if (objectList_.count(Piece("imgLine", n)))
      if (auto* line = Get(Piece("imgLine", n))) line->SetActive(false);
    if (objectList_.count(Piece("imgLineFill", n)))
      if (auto* fill = Get<engine::Image>(Piece("imgLineFill", n))) fill->SetFillAmount(0);
  }
  const int piece = LinePiece(index);
  curFill_ = objectList_.count(Piece("imgLineFill", piece)) ? Get<engine::Image>(Piece("imgLineFill", piece)) : nullptr;
  // With a highest level of 7, nodes up to 7 get a full line and node 8 an empty one, which is the
  // state FillLinePro needs to start.
  if (auto* fill = curFill_.Get()) fill->SetFillAmount(HomeLevelServices()->CurMaxLevelIndex() < index ? 0.0f : 1.0f);
  if (objectList_.count(Piece("imgLine", piece)))
    if (auto* line = Get(Piece("imgLine", piece))) line->SetActive(true);
}

// Also turns the node's decorations to suit its side. With homeItemH 300 the columns lie at -150
// and 150, the same 300 that Awake uses as dx.
float HomeLevelItem_IOS::ItemPosX(int showIndex) {
  const float x = HomeMenuUICtrl::Instance().homeItemH * 0.5f * Side(showIndex);
  RefreshFlagPos(x);
  return x;
}

void HomeLevelItem_IOS::RefreshFlagPos(float x) {
  const engine::Vector3 scale = x < 0 ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1};
  for (const char* name : {"BoxAndGift", "Img_Key", "Img_box", "Img_gift"})
    if (objectList_.count(name))
      if (auto* go = Get(name)) go->transform().SetLocalScale(scale);
  auto* flag = RectOf(objectList_.count("objOnceComFlg") ? Get("objOnceComFlg") : nullptr);
  // Cancels the node's own offset: a node at -150 puts the flag at 150, back on the path's centre
  // line.
  if (flag && RectTrans()) flag->SetAnchoredPosition({-RectTrans()->anchoredPosition().x, 0});
}

// Gives -1, outside the fill range of 0 to 1, when no piece is held.
float HomeLevelItem_IOS::curFillAmount() const { return curFill_ ? curFill_->fillAmount() : -1; }

void HomeLevelItem_IOS::FillLinePro(std::function<void()> done) {
  engine::Image* fill = curFill_.Get();
  // Only an empty line is animated. In the other cases the method returns without calling done, so
  // a caller cannot count on the callback.
  if (!fill || fill->fillAmount() != 0) return;
  fillTween_.Kill();
  fillTween_ = engine::TweenFillAmount(fill, 1, 1.0f).SetAutoKill(true).OnComplete([done] {
    if (done) done();
  });
}

void HomeLevelItem_IOS::ForceComFillLinePro() {
  if (fillTween_.IsActive()) fillTween_.Kill();
}

void HomeLevelItem_IOS::ShowOnceFlg(bool on) { Show("objOnceComEff_ios", on); }

void HomeLevelItem_IOS::Recycle() {
  // The tween drives this item's fill image, so it is stopped before the base class recycles the
  // item.
  fillTween_.Kill();
  HomeLevelItem::Recycle();
}

void HomeLevelItem_IOS::Dispose() {
  fillTween_.Kill();
  HomeLevelItem::Dispose();
}

}  // namespace Tolvane
