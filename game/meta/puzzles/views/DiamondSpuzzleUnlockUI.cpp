/*
 * Fills the pop-up that announces an unlocked diamond puzzle chapter and leads from it to the
 * puzzle screen. Refresh settles on the chapter and fills the widgets, and OnShowAnimOver connects
 * the start button. OnStartClick clears resumeHomePopUps before closing, and CloseBefore reads
 * that flag to choose which base class's closing step runs.
 */
#include "game/meta/puzzles/views/DiamondSpuzzleUnlockUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/StringTools.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/puzzles/diamond/DiamondPuzzleUIControl.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/diamond/DiamondSpuzzleControl.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/ImageText.h"

namespace Tolvane::UI::MainMenu {

namespace {
constexpr int kClickSound = 1101;
// The pop-up's own copy of the inline image tag: a little lower than the text's square.
constexpr const char* kDiamondTag = "<quad img=diamond size=76 width=0.5 height=0.45/>";
constexpr float kDiamondOffsetY = -10;
}  // namespace

std::string DiamondSpuzzleUnlockUI::DescText() {
  return GameFramework::Tools::StringTools::Format(LangSource::Get("DiamondAUnlockDesc"), {kDiamondTag});
}

// A chapter already set is kept; otherwise the last in the list is taken. With an empty list it
// stays null, and Refresh then closes the pop-up.
void DiamondSpuzzleUnlockUI::MarkAnnounced() {
  auto* d = DiamondSpuzzleControl::I();
  if (!d->curUnlockChapter && !d->Chapters().empty()) d->curUnlockChapter = d->Chapters().back();
}

void DiamondSpuzzleUnlockUI::Refresh() {
  MarkAnnounced();
  auto* d = DiamondSpuzzleControl::I();
  if (!d->curUnlockChapter) {
    CloseSelf();
    return;
  }
  const ChapterData_S& c = *d->curUnlockChapter;
  // Names are looked up in objectList_ first, so a layout without one of these texts just skips
  // it.
  auto text = [this](const char* name, const std::string& s) {
    if (auto* t = objectList_.count(name) ? Get<engine::Text>(name) : nullptr) t->SetText(s);
  };
  text("texTitle", LangSource::Get("OnlineLevel_startTitle"));
  text("texActivityName01", LangSource::Get(c.acticityNameKey));
  text("texActivityName02", DiamondPuzzleUIControl::I()->GetCurChapterName(c.tolvaneNameKey));
  if (auto* desc = objectList_.count("texDesc") ? Get<GameFramework::ImageText>("texDesc") : nullptr) {
    desc->OffsetY = kDiamondOffsetY;
    desc->SetText(DescText());
  }
  // The icon stays empty when its picture does not arrive.
  if (auto* icon = objectList_.count("activityIcon") ? Get<engine::RawImage>("activityIcon") : nullptr;
      icon && !c.showActivityTexName.empty()) {
    engine::Ref<engine::RawImage> img(icon);
    SpuzzleLevelControl::I()->LoadIcon(c.showActivityTexName, [img](engine::Texture2D* t) {
      if (img && t) img->SetTexture(t);
    });
  }
  // The hand appears only until the guide has been recorded as shown. That happens below as soon
  // as it is displayed, without waiting for a tap.
  const bool guide = !d->HaveShowGuide();
  if (auto* hand = objectList_.count("imgGuiHand") ? Get("imgGuiHand") : nullptr) hand->SetActive(guide);
  if (!guide) return;
  StartHandPulse();
  d->SetHaveShowGuide(true);
}

void DiamondSpuzzleUnlockUI::OnShowAnimOver() {
  ModeUnlockPopUI::OnShowAnimOver();
  // The button holds only a weak handle, so it neither keeps the screen alive nor calls into one
  // that is gone.
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  if (auto* start = objectList_.count("btnStart") ? Get<engine::Button>("btnStart") : nullptr)
    GameFramework::UIExtension::AddClick(start, [weak] {
      if (auto self = std::static_pointer_cast<DiamondSpuzzleUnlockUI>(weak.lock())) self->OnStartClick();
    });
}

void DiamondSpuzzleUnlockUI::OnStartClick() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  resumeHomePopUps = false;
  auto* ui = DiamondPuzzleUIControl::I();
  // The control is prepared before the screen is opened.
  ui->isUnlockOpen = true;
  ui->Init_OpenUI();
  HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "DiamondPuzzleUI", {});
  CloseSelf();
}

void DiamondSpuzzleUnlockUI::CloseBefore() {
  // Stopped on both ways out, so the pulse does not go on moving the hand of a closing screen.
  handTween.Kill(false);
  if (resumeHomePopUps) {
    ModeUnlockPopUI::CloseBefore();
    return;
  }
  // Reached after a tap on start: the ModeUnlockPopUI step is passed over and only the BaseUI one
  // runs.
  BaseUI::CloseBefore();
}

void RegisterDiamondSpuzzleUnlockUI() { GameFramework::UIScreenRegistry::Register<DiamondSpuzzleUnlockUI>(); }

}  // namespace Tolvane::UI::MainMenu
