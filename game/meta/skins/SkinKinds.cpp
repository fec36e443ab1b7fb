/*
 * Fills the controls of the five skin kinds with their table, tip and, for heads and frames, item
 * size, then turns the skin in use into asset paths, colours and effect ids. Every constructor
 * hands its data manager to the base and calls its own InitSkinControl, which sets the kind's
 * fields before it runs the base step. Picture requests build a path through NewSkinConst and
 * deliver the result to the caller's callback. Tubes depend on backgrounds: frame and cap names
 * are chosen by the look of the background control held in NewSkinUIControl, so they must be
 * requested again after the background changes.
 */
#include "game/meta/skins/SkinKinds.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/LegacyRecords.h"
#include "game/level/modes/LipstickLevelControl.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/level/ItemUseGuideUICtrl.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

namespace {
template <class M>
M* Manager() {
  return GameFramework::DataManagerPool::Instance().GetModel<M>();
}
// Puts the kind's word into the shared sentence. InitSkinControl stores the result, so the tip
// keeps the language texts of that moment until InitSkinControl runs again.
std::string AllUnlockTip(const std::string& word) {
  return GameFramework::FormatMessage(LangConfigHelper::Instance().SkinUI_SkinIsAllUnlock(), word);
}
bool PlayerInfoOn() { return ProcessControl::I()->curProcessData.isOpenPlayerInfo; }
// HasInstance is asked first, so the question can be put when the guide does not exist; that
// counts as not loading.
bool GuideLoading() { return ItemUseGuideUICtrl::HasInstance() && ItemUseGuideUICtrl::Instance().loadGuideLving; }
// Null when the table has no row for the id; each caller below has its own answer for that case.
const CupSizeVConfig* SizeRow(int id) { return ConfigMgr::Instance().dicCupSizeV.Find(id); }
// The icon, then once with nothing, which receivers ignore.
void LoadIcon(LoadSpriteCtrl& pictures, const std::string& path, std::function<void(engine::Sprite*)> done) {
  // The callback is passed as a copy because the next line still calls it. A receiver has to cope
  // with being called more than once and with null.
  pictures.SetSprite(path, done);
  if (done) done(nullptr);
}
}  // namespace

// ---- tubes

CupSkinControl::CupSkinControl() : NewSkinControl(Manager<CupSkinManager>()) { InitSkinControl(); }

// Called from the constructor, where a virtual call reaches this class's own version. The base
// step comes last, once table, kind and tip are in place.
void CupSkinControl::InitSkinControl() {
  skinConfigs = ConfigMgr::Instance().cupSkinConfig;
  skinType = SkinType::cupSkin;
  unlockAllTipStr = AllUnlockTip(LangConfigHelper::Instance().SkinUI_tipCup());
  NewSkinControlBase::InitSkinControl();
}

// Cap name, cap order, completion effect and wave effect below look up their size row through this
// override, so in the lipstick mode they all use row 1001 as well. Outside the mode the base
// answers.
int CupSkinControl::CurUseSkinId() const {
  if (LipstickLevelControl::HasInstance() && LipstickLevelControl::I()->isInModelState) return 1001;
  return NewSkinControlBase::CurUseSkinId();
}

// The old record keeps a separate field for each kind that overrides this method; reading another
// kind's field would bring over an id from the wrong table.
int CupSkinControl::OldUseSkinId(const SkinData& old) const { return old.curUseCupSkinId; }

namespace {
// The tube's look follows the background in use (soft without one).
NewSkinConst::BgColorAdjustType BgAdjust() {
  // The background control is tested as well as its holder, so a tube can be drawn before any
  // background control exists.
  if (!NewSkinUIControl::HasInstance() || !NewSkinUIControl::I()->bgSkinControl) return NewSkinConst::BgColorAdjustType::Soft;
  return NewSkinUIControl::I()->bgSkinControl->colorAdjustType();
}
}  // namespace

// Only the Soft and Dark looks request a picture. With any other value done is never called, so a
// caller must not wait for it.
void CupSkinControl::SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done) {
  const int res = curResId();
  switch (BgAdjust()) {
    case NewSkinConst::BgColorAdjustType::Soft:
      Pictures().SetSprite(NewSkinConst::GetCupFramePath(res), std::move(done));
      break;
    case NewSkinConst::BgColorAdjustType::Dark:
      // Dark frames are numbered 100 above the soft ones: resource 3 loads frame 103. While the
      // item guide is loading, the soft frame 3 is used even on a dark background.
      Pictures().SetSprite(NewSkinConst::GetCupFramePath(GuideLoading() ? res : res + 100), std::move(done));
      break;
    default:
      break;  // no frame for another look
  }
}

// The inside has one picture for all looks; BgSkinControl::GetCupInsideAph supplies the alpha that
// varies with the background.
void CupSkinControl::SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done) {
  Pictures().SetSprite(NewSkinConst::GetCupInsidePath(curResId()), std::move(done));
}

std::string CupSkinControl::GetCurCapName() {
  const int res = curResId();
  const CupSizeVConfig* row = SizeRow(CurUseSkinId());
  // The cap follows the frame's offset of 100, but only if the size row says isHaveSoftCap is 1.
  // Resource 3 on a dark background gives cap 103 with that flag, and cap 3 without the flag,
  // without a row or during the guide's loading.
  if (row && !GuideLoading() && row->isHaveSoftCap == 1 && BgAdjust() == NewSkinConst::BgColorAdjustType::Dark)
    return NewSkinConst::GetCapName(res + 100);
  return NewSkinConst::GetCapName(res);
}

void CupSkinControl::SetCapImgLayout(engine::Image* cap) {
  const CupSizeVConfig* row = SizeRow(CurUseSkinId());
  if (!row || !cap) return;
  // The level is applied through sibling order: DownCup moves the cap before its siblings, UpCup
  // after them. Another level leaves the order as it was, so a cap image that is reused keeps its
  // earlier place.
  if (row->capLayoutLevel == static_cast<int>(NewSkinConst::CapLayoutLevel::DownCup))
    cap->transform().SetAsFirstSibling();
  else if (row->capLayoutLevel == static_cast<int>(NewSkinConst::CapLayoutLevel::UpCup))
    cap->transform().SetAsLastSibling();
}

int CupSkinControl::GetCupComEffID() {
  const CupSizeVConfig* row = SizeRow(CurUseSkinId());
  // A tube without a size row still gets a completion effect, 1002.
  return row ? row->comEffID : 1002;
}

std::string CupSkinControl::GetReceiveWaveEffABPath() {
  const CupSizeVConfig* row = SizeRow(CurUseSkinId());
  return row ? row->waveEffABPath : "effect/ui/qyx_effect_shuihua";
}

void CupSkinControl::LoadIconSprite(int resIndex, std::function<void(engine::Sprite*)> done) {
  LoadIcon(Pictures(), NewSkinConst::GetCupIconPath(resIndex), std::move(done));
}

void CupSkinControl::LoadTaskIconSprite(int resIndex, std::function<void(engine::Sprite*)> done) {
  LoadIcon(Pictures(), NewSkinConst::GetCupTaskIconPath(resIndex), std::move(done));
}

// ---- backgrounds

BgSkinControl::BgSkinControl() : NewSkinControl(Manager<BgSkinManager>()) {
  // FromHtml may give no value, in which case the default colour is kept. Both colours are parsed
  // once here and handed out by GetTipGuideBg.
  iosGuideColor_ = engine::Color::FromHtml("#E46B22").value_or(engine::Color{});
  guideColor_ = engine::Color::FromHtml("#00BFCF").value_or(engine::Color{});
  InitSkinControl();
}

void BgSkinControl::InitSkinControl() {
  skinConfigs = ConfigMgr::Instance().bgSkinConfig;
  skinType = SkinType::bgSkin;
  unlockAllTipStr = AllUnlockTip(LangConfigHelper::Instance().SkinUI_TipBg());
  NewSkinControlBase::InitSkinControl();
}

int BgSkinControl::OldUseSkinId(const SkinData& old) const { return old.curUseBgSkinId; }

NewSkinConst::BgColorAdjustType BgSkinControl::colorAdjustType() {
  const NewSkinConfig* row = GetCurSkinConfig();
  // Without a row the look is 0. The table's number is cast unchecked, so the result can lie
  // outside the named looks; the methods below test it before using it as an index.
  return static_cast<NewSkinConst::BgColorAdjustType>(row ? row->typeParam : 0);
}

void BgSkinControl::SetCurBgSprite(std::function<void(engine::Texture2D*)> done) {
  Pictures().SetTexture(NewSkinConst::GetBgPath(curResId()), std::move(done));
}

float BgSkinControl::GetCupInsideAph() {
  const auto* settings = ConfigMgr::Instance().settingConfig.get();
  const int type = static_cast<int>(colorAdjustType());
  // A look the settings do not cover keeps the inside opaque.
  if (!settings || type < 0 || type >= static_cast<int>(settings->cupInsideAlphs.size())) return 1.0f;
  // Settings hold the alpha on a scale of 255: 255 gives 1.0 and 51 gives 0.2.
  return static_cast<float>(settings->cupInsideAlphs[static_cast<std::size_t>(type)]) / 255.0f;
}

engine::Color BgSkinControl::GetTexCurColor() {
  const auto* settings = ConfigMgr::Instance().settingConfig.get();
  const int type = static_cast<int>(colorAdjustType());
  // White is the answer in three cases: no settings, a look beyond the list, and a colour text
  // that cannot be parsed.
  if (!settings || type < 0 || type >= static_cast<int>(settings->bgColorAdjustV.size())) return engine::Color{1, 1, 1, 1};
  return engine::Color::FromHtml(settings->bgColorAdjustV[static_cast<std::size_t>(type)]).value_or(engine::Color{1, 1, 1, 1});
}

// Returns the picture name and writes the matching colour into the argument. Variant 2 goes with
// the iOS switch and variant 1 without it; GetTipGuideArrow uses the same numbers, so bubble and
// arrow stay a pair.
std::string BgSkinControl::GetTipGuideBg(engine::Color& color) {
  const bool ios = ProcessControl::I()->isOpenIOS_CSK;
  color = ios ? iosGuideColor_ : guideColor_;
  return NewSkinConst::GetTipGuideBg(ios ? 2 : 1);
}

std::string BgSkinControl::GetTipGuideArrow() {
  return NewSkinConst::GetTipGuideArrow(ProcessControl::I()->isOpenIOS_CSK ? 2 : 1);
}

void BgSkinControl::LoadIconSprite(int resIndex, std::function<void(engine::Sprite*)> done) {
  LoadIcon(Pictures(), NewSkinConst::GetBgIconPath(resIndex), std::move(done));
}

void BgSkinControl::LoadTaskIconSprite(int resIndex, std::function<void(engine::Sprite*)> done) {
  LoadIcon(Pictures(), NewSkinConst::GetBgTaskIconPath(resIndex), std::move(done));
}

// ---- heads, head frames, completion effects

HeadSkinControl::HeadSkinControl() : NewSkinControl(Manager<HeadSkinManager>()) { InitSkinControl(); }
void HeadSkinControl::InitSkinControl() {
  skinConfigs = ConfigMgr::Instance().headSkinConfig;
  skinType = SkinType::headSkin;
  unlockAllTipStr = AllUnlockTip(LangConfigHelper::Instance().SkinTitle03());
  // Cells are square, 150 with the player info switched on and 110 without.
  itemW = itemH = PlayerInfoOn() ? 150.0f : 110.0f;
  itemGapW = 40;
  NewSkinControlBase::InitSkinControl();
}
int HeadSkinControl::OldUseSkinId(const SkinData& old) const { return old.curUseHeadSkinId; }

HeadFrameSkinControl::HeadFrameSkinControl() : NewSkinControl(Manager<HeadFrameSkinManager>()) { InitSkinControl(); }
void HeadFrameSkinControl::InitSkinControl() {
  skinConfigs = ConfigMgr::Instance().headFrameSkinConfig;
  skinType = SkinType::headFramSkin;
  unlockAllTipStr = AllUnlockTip(LangConfigHelper::Instance().SkinTitle03());
  // With player info off, a frame cell of 130 plus its gap of 20 makes 150, the same sum as a head
  // cell of 110 plus 40. With it on, the sums differ: 170 here, 190 for heads.
  itemW = itemH = PlayerInfoOn() ? 150.0f : 130.0f;
  itemGapW = 20;
  NewSkinControlBase::InitSkinControl();
}
int HeadFrameSkinControl::OldUseSkinId(const SkinData& old) const { return old.curUseHeadFrameSkinId; }

ComEffectSkinControl::ComEffectSkinControl() : NewSkinControl(Manager<ComEffectSkinManager>()) { InitSkinControl(); }
// This kind overrides neither OldUseSkinId nor legacyDefaultId, so the base's answers apply to it.
void ComEffectSkinControl::InitSkinControl() {
  skinConfigs = ConfigMgr::Instance().comEffectSkinConfig;
  skinType = SkinType::comEffectSkin;
  unlockAllTipStr = AllUnlockTip(LangConfigHelper::Instance().ComeffSkin_T());
  NewSkinControlBase::InitSkinControl();
}
void ComEffectSkinControl::LoadIconSprite(int resIndex, std::function<void(engine::Sprite*)> done) {
  LoadIcon(Pictures(), NewSkinConst::GetComEffIconPath(resIndex), std::move(done));
}

// The caller owns the new control. The enum may come from a cast number, so the switch can fall
// through to null and the result has to be tested.
std::unique_ptr<NewSkinControlBase> NewSkinControlFactory::CreateSkinControl(NewSkinConst::SkinType type) {
  switch (type) {
    case NewSkinConst::SkinType::cupSkin: return std::make_unique<CupSkinControl>();
    case NewSkinConst::SkinType::bgSkin: return std::make_unique<BgSkinControl>();
    case NewSkinConst::SkinType::headSkin: return std::make_unique<HeadSkinControl>();
    case NewSkinConst::SkinType::headFramSkin: return std::make_unique<HeadFrameSkinControl>();
    case NewSkinConst::SkinType::comEffectSkin: return std::make_unique<ComEffectSkinControl>();
  }
  return nullptr;
}

}  // namespace Tolvane
