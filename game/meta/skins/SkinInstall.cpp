/*
 * Answers the rest of the game's questions about skins and registers the skin records, controls
 * and screens. Each answer that needs the player's skins looks the holder up at the moment of the
 * call and forwards to one of its kind controls. Until the holder is set up, the answers fall back
 * to NoSkins or do nothing, so they can be installed before the controls are ready. The only state
 * kept here is the effect preview, which overrides the worn effect in two of the answers.
 */
#include "game/meta/skins/SkinInstall.h"

#include <memory>

#include "framework/CLog.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/skins/HeadSkinUI.h"
#include "game/meta/skins/HeadSkinUIControl.h"
#include "game/meta/skins/NewSkinUI.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/meta/skins/SkinPopUps.h"
#include "game/startup/LogicControlList.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

namespace {

using SkinType = NewSkinConst::SkinType;

// Before the holder's set-up (a test, an early screen) the fresh player's
// answers stand: nothing is unlocked or drawn in the player's place.
NewSkinUIControl* Holder() {
  // The tube control stands for the whole set-up: once it exists, the answers below use the
  // background and effect controls without checking them. Whoever changes the holder's set-up must
  // keep all of them in place whenever cupSkinControl is set.
  return NewSkinUIControl::HasInstance() && NewSkinUIControl::I()->cupSkinControl ? NewSkinUIControl::I() : nullptr;
}

// Ranks and titles come later: their answers stay those of NoSkins.
class NewSkinAnswers final : public NoSkins {
 public:
  void SetCurBgSprite(std::function<void(engine::Texture2D*)> done) override {
    if (auto* h = Holder()) return h->bgSkinControl->SetCurBgSprite(std::move(done));
    NoSkins::SetCurBgSprite(std::move(done));
  }
  // The action is not queued: with no holder, or a kind outside the five, it is dropped. Callers
  // have to register once the holder is set up.
  void AddRefreshSkinAction(int kind, const std::string& key, std::function<void()> action) override {
    if (auto* k = KindOf(kind)) k->AddRefreshSkinAction(key, std::move(action));
  }
  void RemoveRefreshSkinAction(int kind, const std::string& key) override {
    if (auto* k = KindOf(kind)) k->RemoveRefreshSkinAction(key);
  }
  int AddCoinSkinPage() override {
    auto* h = Holder();
    return h ? static_cast<int>(h->AddCoinSkinPage()) : NoSkins::AddCoinSkinPage();
  }
  int CurShowSkinPage() override {
    auto* h = Holder();
    return h ? static_cast<int>(h->curShowPageType) : NoSkins::CurShowSkinPage();
  }
  void RefreshSkinScreenButtons() override {
    auto* h = Holder();
    auto* ui = UtilityHelper::UIModule();
    if (!h || !ui) return;
    // The cast gives null when the module has no such screen to return, and the refresh is then
    // skipped.
    if (auto screen = std::dynamic_pointer_cast<UI::MainMenu::NewSkinUI>(ui->GetUI("NewSkinUI")))
      screen->RefreshOperaBtns(h->curShowPageType);
  }
  void HideSkinTaskFlag() override {
    if (auto* h = Holder()) h->HideTaskFlag(nullptr);
  }
  void UnlockSkinBySkinID(int kind, int id, std::function<void(int, int)> done) override {
    auto* h = Holder();
    // On this path done is not called, so a caller must not wait for it. The random unlock below
    // differs: it hands its callback on to NoSkins.
    if (!h || !h->Kind(static_cast<SkinType>(kind))) {
      GameFramework::CLog::Warning("skin " + std::to_string(id) + " of kind " + std::to_string(kind) + " is not granted: no such kind");
      return;
    }
    h->UnlockSkinBySkinID(static_cast<SkinType>(kind), id, Wrap(std::move(done)));
  }
  void RandomUnlockOneCoinSkin(int kind, std::function<void(int, int)> done) override {
    auto* h = Holder();
    if (!h || !h->Kind(static_cast<SkinType>(kind))) return NoSkins::RandomUnlockOneCoinSkin(kind, std::move(done));
    h->RandomUnlockOneCoinSkin(static_cast<SkinType>(kind), Wrap(std::move(done)));
  }
  bool IsUnlockAllCoinSkin() override {
    auto* h = Holder();
    return h ? h->isUnlockAllCoinSkin() : NoSkins::IsUnlockAllCoinSkin();
  }
  int CurBgSkinId() override {
    auto* h = Holder();
    return h ? h->bgSkinControl->CurUseSkinId() : NoSkins::CurBgSkinId();
  }
  int BgColorAdjustType() override {
    auto* h = Holder();
    return h ? static_cast<int>(h->bgSkinControl->colorAdjustType()) : NoSkins::BgColorAdjustType();
  }
  std::string GetHeadSkinName(int resIndex) override { return HeadSkinControl::GetSkinName(resIndex); }
  std::string GetHeadFrameSkinName(int resIndex) override { return HeadFrameSkinControl::GetSkinName(resIndex); }
  void LoadSkinIconSprite(int kind, int resIndex, std::function<void(engine::Sprite*)> done) override {
    auto* h = Holder();
    if (!h) return NoSkins::LoadSkinIconSprite(kind, resIndex, std::move(done));
    switch (static_cast<SkinType>(kind)) {
      case SkinType::cupSkin: return h->cupSkinControl->LoadIconSprite(resIndex, std::move(done));
      case SkinType::bgSkin: return h->bgSkinControl->LoadIconSprite(resIndex, std::move(done));
      case SkinType::comEffectSkin: return h->comEffectSkinControl->LoadIconSprite(resIndex, std::move(done));
      // Both avatar kinds land here, and so does any number outside the five kinds.
      default: return NoSkins::LoadSkinIconSprite(kind, resIndex, std::move(done));  // avatars name their pictures
    }
  }
  int CurUseSkinId() override {
    auto* h = Holder();
    return h ? h->cupSkinControl->CurUseSkinId() : NoSkins::CurUseSkinId();
  }
  void SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done) override {
    if (auto* h = Holder()) return h->cupSkinControl->SetCurCupFrameSprite(std::move(done));
    NoSkins::SetCurCupFrameSprite(std::move(done));
  }
  void SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done) override {
    if (auto* h = Holder()) return h->cupSkinControl->SetCurCupInsideSprite(std::move(done));
    NoSkins::SetCurCupInsideSprite(std::move(done));
  }
  std::string GetCurCapName() override {
    auto* h = Holder();
    return h ? h->cupSkinControl->GetCurCapName() : NoSkins::GetCurCapName();
  }
  // The transparency of the tube's inside is asked of the background control, not of the tube
  // control, so it follows the background in use.
  float GetCupInsideAph() override {
    auto* h = Holder();
    return h ? h->bgSkinControl->GetCupInsideAph() : NoSkins::GetCupInsideAph();
  }
  int GetCupComEffID() override {
    auto* h = Holder();
    return h ? h->cupSkinControl->GetCupComEffID() : NoSkins::GetCupComEffID();
  }
  std::string GetReceiveWaveEffABPath() override {
    auto* h = Holder();
    return h ? h->cupSkinControl->GetReceiveWaveEffABPath() : NoSkins::GetReceiveWaveEffABPath();
  }
  // No name chosen yet (the rank record comes later): the game's word for the player.
  std::string RankPlayerName() override { return LangSource::Get("PlayerName"); }
  int ComEffectSkinResId() override {
    auto* h = Holder();
    if (!h) return NoSkins::ComEffectSkinResId();
    auto& effects = *h->comEffectSkinControl;
    // A previewed effect answers with its own resource: with preview_ at 7 and row 7 holding
    // resIndex 3, the result is 3. An id without a row falls through to the resource of the worn
    // effect.
    if (preview_ != 0)
      if (auto it = effects.skinConfigs.find(preview_); it != effects.skinConfigs.end()) return it->second->resIndex;
    return effects.curResId();
  }
  int BgSkinResId() override {
    auto* h = Holder();
    return h ? h->bgSkinControl->curResId() : NoSkins::BgSkinResId();
  }
  void CheckSkinUnlockRedPoint() override {
    if (auto* h = Holder()) h->CheckSkinUnlockRedPoint(nullptr);
  }
  int CurComEffectSkinId() override {
    auto* h = Holder();
    if (!h) return NoSkins::CurComEffectSkinId();
    // The previewed id wins over the worn one for as long as preview_ is not 0.
    return preview_ != 0 ? preview_ : h->comEffectSkinControl->CurUseSkinId();
  }
  // A preview only changes what the effect answers; the saved choice stays.
  void PreviewComEffectSkin(int id) override {
    auto* h = Holder();
    if (!h) return NoSkins::PreviewComEffectSkin(id);
    // Previewing the worn effect ends the preview. With effect 4 worn, a call with 9 stores 9, and
    // a later call with 4 stores 0, after which the worn effect answers again.
    preview_ = id == h->comEffectSkinControl->CurUseSkinId() ? 0 : id;
  }

 private:
  // The id being previewed, 0 for none, so an effect with id 0 cannot be told from no preview. It
  // lives in this object and is not saved; a newly made set of answers starts without a preview.
  int preview_ = 0;
  static NewSkinControlBase* KindOf(int kind) {
    auto* h = Holder();
    return h ? h->Kind(static_cast<SkinType>(kind)) : nullptr;
  }
  // Turns the kind argument back into the plain int that the service's callers expect. An empty
  // callback stays empty, because a wrapper around it would look callable and throw when called.
  static NewSkinControlBase::UnlockDone Wrap(std::function<void(int, int)> done) {
    if (!done) return nullptr;
    return [done = std::move(done)](SkinType t, int res) { done(static_cast<int>(t), res); };
  }
};

}  // namespace

void SkinInstall::Install() {
  RegisterSkinDataManagers();
  RegisterSkinUIDataManagers();
  // The list gets a function instead of a pointer, which leaves it to the list when I() is called.
  // The cast picks the IControl base, since the control has more than one base class.
  LogicControlList::SetControl("NewSkinUIControl",
                               [] { return static_cast<GameFramework::IControl*>(NewSkinUIControl::I()); });
  LogicControlList::SetControl("HeadSkinUIControl",
                               [] { return static_cast<GameFramework::IControl*>(HeadSkinUIControl::I()); });
  UI::MainMenu::NewSkinUI::Register();
  UI::MainMenu::UnlockUI::Register();
  UI::MainMenu::SkinTryOutUI::Register();
  UI::MainMenu::HeadSkinUI::Register();
  InstallAnswers();
}

// Ownership of the new answers passes to the service. Calling this again installs a fresh object,
// so a running preview is not carried over.
void SkinInstall::InstallAnswers() { SkinServices().Install(Answers()); }

std::unique_ptr<ISkinServices> SkinInstall::Answers() { return std::make_unique<NewSkinAnswers>(); }

}  // namespace Tolvane
