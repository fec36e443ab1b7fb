/*
 * Answers questions about unlocked skins, foods, heads and puzzle pieces by passing each one on to
 * the control or service that keeps the number. Reads that need the skin UI control fetch it
 * through Holder first and fall back to a neutral result, or to another service, when it is
 * absent. Nothing is cached, so a call gives the state of that moment.
 */
#include "game/meta/ranks/SkinReads.h"

#include "game/foundation/services/PuzzleServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/meta/skins/SkinKinds.h"

namespace Tolvane::SkinReads {

namespace {

// Before the skin holder stands (a test, an early screen) a fresh player's counts.
NewSkinUIControl* Holder() {
  // A control whose cupSkinControl is still null counts as absent too, so callers have one null
  // test for both cases.
  return NewSkinUIControl::HasInstance() && NewSkinUIControl::I()->cupSkinControl ? NewSkinUIControl::I() : nullptr;
}

}  // namespace

int CurUnlockSkinNum() {
  auto* h = Holder();
  return h ? h->curUnlockSkinNum() : 0;
}

int HeadAndHeadFrameUnlockNum() {
  auto* h = Holder();
  // Both kinds must exist before either is counted: 3 unlocked heads with no head-frame control
  // read as 0, not 3.
  if (!h || !h->headSkinControl || !h->headFrameSkinControl) return 0;
  return h->headSkinControl->unlockSkinNums() + h->headFrameSkinControl->unlockSkinNums();
}

int UnlockFoodNum() {
  auto* h = Holder();
  const auto* foods = h ? h->UnlockFoods() : nullptr;
  return foods ? static_cast<int>(foods->size()) : 0;
}

bool CheckAllCoinSkinIsUnlock(int type) {
  auto* h = Holder();
  // Without the holder the type is ignored and the skin service answers for all coin skins
  // together.
  return h ? h->CheckAllCoinSkinIsUnlock(static_cast<NewSkinConst::SkinType>(type)) : SkinServices()->IsUnlockAllCoinSkin();
}

std::string CurHeadSkinName() {
  auto* h = Holder();
  if (!h || !h->headSkinControl) return {};
  return h->headSkinControl->curSkinName();
}

std::string CurHeadFrameSkinName() {
  auto* h = Holder();
  if (!h || !h->headFrameSkinControl) return {};
  return h->headFrameSkinControl->curSkinName();
}

int CurGetSpuzzleNum() { return PuzzleServices()->CurGetSpuzzleNum(); }

}  // namespace Tolvane::SkinReads
