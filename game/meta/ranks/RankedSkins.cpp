/*
 * Answers the skin interface from two sides: skin calls go on to the wrapped object, while rank
 * and title calls go to the RankControl and TitleControl singletons. The player's name and frame
 * combine both, with the wrapped object answering when the first source is empty. Install
 * registers the record managers, the controls, this face and the two screens in one go. Apart from
 * the wrapped object the class holds no state, so rank and title values are read afresh on each
 * call.
 */
#include "game/meta/ranks/RankedSkins.h"

#include <limits>
#include <memory>

#include "game/meta/ranks/PlayerTitleUI.h"
#include "game/meta/ranks/RankControl.h"
#include "game/meta/ranks/RankList_insertUI.h"
#include "game/meta/ranks/RankManager.h"
#include "game/meta/ranks/SkinReads.h"
#include "game/meta/ranks/TitleControl.h"
#include "game/meta/ranks/TitleManager.h"
#include "game/startup/LogicControlList.h"

namespace Tolvane {

namespace {
RankControl& Ranks() { return *RankControl::I(); }
TitleControl& Titles() { return *TitleControl::I(); }
}  // namespace

// A null argument is replaced by NoSkins, so skins_ is set from construction on and the forwarding
// methods below call it without a check.
RankedSkins::RankedSkins(std::unique_ptr<ISkinServices> skins)
    : skins_(skins ? std::move(skins) : std::make_unique<NoSkins>()) {}

// Callbacks are moved along, here and in the other forwarders that take one, so this class keeps
// no copy and when they run is up to the wrapped object.
void RankedSkins::SetCurBgSprite(std::function<void(engine::Texture2D*)> done) { skins_->SetCurBgSprite(std::move(done)); }
void RankedSkins::AddRefreshSkinAction(int kind, const std::string& key, std::function<void()> action) {
  skins_->AddRefreshSkinAction(kind, key, std::move(action));
}
void RankedSkins::RemoveRefreshSkinAction(int kind, const std::string& key) { skins_->RemoveRefreshSkinAction(kind, key); }
int RankedSkins::AddCoinSkinPage() { return skins_->AddCoinSkinPage(); }
int RankedSkins::CurShowSkinPage() { return skins_->CurShowSkinPage(); }
void RankedSkins::RefreshSkinScreenButtons() { skins_->RefreshSkinScreenButtons(); }
void RankedSkins::HideSkinTaskFlag() { skins_->HideSkinTaskFlag(); }
void RankedSkins::UnlockSkinBySkinID(int kind, int id, std::function<void(int, int)> done) {
  skins_->UnlockSkinBySkinID(kind, id, std::move(done));
}
void RankedSkins::RandomUnlockOneCoinSkin(int kind, std::function<void(int, int)> done) {
  skins_->RandomUnlockOneCoinSkin(kind, std::move(done));
}
bool RankedSkins::IsUnlockAllCoinSkin() { return skins_->IsUnlockAllCoinSkin(); }
int RankedSkins::BgSkinResId() { return skins_->BgSkinResId(); }
int RankedSkins::CurBgSkinId() { return skins_->CurBgSkinId(); }
int RankedSkins::BgColorAdjustType() { return skins_->BgColorAdjustType(); }
void RankedSkins::CheckSkinUnlockRedPoint() { skins_->CheckSkinUnlockRedPoint(); }
std::string RankedSkins::GetHeadSkinName(int resIndex) { return skins_->GetHeadSkinName(resIndex); }
std::string RankedSkins::GetHeadFrameSkinName(int resIndex) { return skins_->GetHeadFrameSkinName(resIndex); }
void RankedSkins::LoadSkinIconSprite(int kind, int resIndex, std::function<void(engine::Sprite*)> done) {
  skins_->LoadSkinIconSprite(kind, resIndex, std::move(done));
}
int RankedSkins::CurUseSkinId() { return skins_->CurUseSkinId(); }
void RankedSkins::SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done) {
  skins_->SetCurCupFrameSprite(std::move(done));
}
void RankedSkins::SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done) {
  skins_->SetCurCupInsideSprite(std::move(done));
}
std::string RankedSkins::GetCurCapName() { return skins_->GetCurCapName(); }
float RankedSkins::GetCupInsideAph() { return skins_->GetCupInsideAph(); }
int RankedSkins::GetCupComEffID() { return skins_->GetCupComEffID(); }
std::string RankedSkins::GetReceiveWaveEffABPath() { return skins_->GetReceiveWaveEffABPath(); }
int RankedSkins::ComEffectSkinResId() { return skins_->ComEffectSkinResId(); }
int RankedSkins::CurComEffectSkinId() { return skins_->CurComEffectSkinId(); }
void RankedSkins::PreviewComEffectSkin(int id) { skins_->PreviewComEffectSkin(id); }

void RankedSkins::CheckOpenEvDayRankRefreshUI() { Ranks().CheckOpenEvDayRankRefreshUI(); }
int RankedSkins::CurPlayerRank() { return Ranks().CurPlayerRank(); }
void RankedSkins::SetCurPlayerRank(int rank) { Ranks().SetCurPlayerRank(rank); }

// Dividing by 100 drops the remainder: a stored 12345 is reported as 123. The comparison is made
// on big integers before converting, so a score too large for 64 bits is reported as the largest
// 64-bit value.
std::int64_t RankedSkins::CurPlayerScore() {
  const GameFramework::BigInteger points = Ranks().CurPlayerScore() / 100;
  const GameFramework::BigInteger top = std::numeric_limits<std::int64_t>::max();
  return points > top ? std::numeric_limits<std::int64_t>::max() : points.convert_to<std::int64_t>();
}

// The amount is passed on unscaled, although the getter above divides by 100; a caller should not
// expect this method to convert units.
void RankedSkins::AddPlayerScore(int score) { Ranks().AddPlayerScore(score); }
void RankedSkins::OnSave() { Ranks().OnSave(); }
std::string RankedSkins::RankPlayerImgName() { return Ranks().GetPlayerImgName(); }

// An empty name from the rank control means the wrapped skin answers supply it, so callers may
// still get a usable name before one is stored.
std::string RankedSkins::RankPlayerName() {
  std::string name = Ranks().PlayerName();
  return name.empty() ? skins_->RankPlayerName() : name;
}

// The frame comes from SkinReads first, not from the rank control, and falls back in the same way
// when that is empty.
std::string RankedSkins::RankPlayerFrameName() {
  std::string frame = SkinReads::CurHeadFrameSkinName();
  return frame.empty() ? skins_->RankPlayerFrameName() : frame;
}

void RankedSkins::AddComLevelNoItem(int level) { Titles().AddComLevelNoItem(level); }
// The number is cast without a range check, so the caller must pass the value of an existing
// TitleType.
void RankedSkins::CheckHaveComTitle(int titleType) { Titles().CheckHaveComTitle(static_cast<TitleType>(titleType)); }
void RankedSkins::AddVideoPlayNum() { Titles().SetVideoPlayNum(Titles().VideoPlayNum() + 1); }
// Adds to the running total by reading it and writing it back through the setter: 40 with n = 5
// becomes 45.
void RankedSkins::AddGetCoinNum(int n) { Titles().SetGetCoinNum(Titles().GetCoinNum() + n); }

// Takes ownership of the skin answers and moves them into the new face, so the caller's pointer is
// empty afterwards. Null is allowed and leads to the NoSkins fallback.
void RanksInstall::Install(std::unique_ptr<ISkinServices> skins) {
  RegisterRankDataManager();
  RegisterTitleDataManager();
  // The controls are handed over as functions, so Install itself does not call I() on either; the
  // cast gives both functions the common IControl pointer type.
  LogicControlList::SetControl("RankControl", [] { return static_cast<GameFramework::IControl*>(RankControl::I()); });
  LogicControlList::SetControl("TitleControl", [] { return static_cast<GameFramework::IControl*>(TitleControl::I()); });
  SkinServices().Install(std::make_unique<RankedSkins>(std::move(skins)));
  UI::MainMenu::RankList_insertUI::Register();
  UI::MainMenu::PlayerTitleUI::Register();
}

}  // namespace Tolvane
