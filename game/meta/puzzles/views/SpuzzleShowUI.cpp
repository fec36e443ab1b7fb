#include "game/meta/puzzles/views/SpuzzleShowUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/puzzles/online/OnlineLevelPuzzleUICtrl.h"
#include "game/screens/home/DiamondPuzzleUI.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

namespace {
constexpr int kClickSound = 1101;
void Say(engine::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}
}  // namespace

SpuzzleShowUI::SpuzzleShowUI() {
  UINode = GameFramework::EUINode::UIPopup;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void SpuzzleShowUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  if (const auto* c = _args.empty() ? nullptr : std::any_cast<std::shared_ptr<ChapterData_S>>(&_args[0]); c && *c)
    chapter = *c;
  if (const auto* c = _args.empty() ? nullptr : std::any_cast<std::shared_ptr<ChapterData>>(&_args[0]); c && *c)
    onlineChapter = *c;
  AdServices()->ShowBanner();
}

void SpuzzleShowUI::RefreshOnline() {
  const auto& c = *onlineChapter;
  Say(Get<engine::Text>("texActivityName"), LangSource::Get(c.acticityNameKey));
  Say(Get<engine::Text>("texSpuzzleName"), OnlineLevelPuzzleUICtrl::GetCurChapterName(c.tolvaneNameKey));
  std::string label = LangSource::Get("SpuzzleGetTimeS");
  if (auto at = label.find("{0}"); at != std::string::npos) label.erase(at, 3);
  Say(Get<engine::Text>("texGetTiem"), "<color=\"#32A29D\">" + label + "</color>" + c.GetDayStr_Dot(true));
  engine::Ref<engine::RawImage> img(Get<engine::RawImage>("imgTolvane"));
  onlineChapter->RemoveLoadTexCallBack(onlineTexKey_);
  onlineTexKey_ = onlineChapter->LoadTex([img](engine::Texture2D* tex) {
    if (img && tex) img->SetTexture(tex);
  });
}

void SpuzzleShowUI::Refresh() {
  if (onlineChapter) {
    RefreshOnline();
    return;
  }
  if (!chapter) {
    CloseSelf();
    return;
  }
  Say(Get<engine::Text>("texActivityName"), LangSource::Get(chapter->acticityNameKey));
  Say(Get<engine::Text>("texSpuzzleName"),
      chapter->showActivityNum > 1 ? OnlineLevelPuzzleUICtrl::GetCurChapterName(chapter->tolvaneNameKey)
                                     : std::string());
  std::string label = LangSource::Get("SpuzzleGetTimeS");
  if (auto at = label.find("{0}"); at != std::string::npos) label.erase(at, 3);
  const auto& t = chapter->getTimeDateTime;
  Say(Get<engine::Text>("texGetTiem"), "<color=\"#32A29D\">" + label + "</color><color=\"#6D69A1\">" +
                                           DiamondPuzzleUI::DayStrDot({t.Year(), t.Month(), t.Day()}) + "</color>");
  engine::Ref<engine::RawImage> img(Get<engine::RawImage>("imgTolvane"));
  texKey_ = SpuzzleLevelControl::I()->LoadTex(chapter, [img](engine::Texture2D* tex) {
    if (img && tex) img->SetTexture(tex);
  });
}

void SpuzzleShowUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto over = [weak] {
    if (auto self = std::static_pointer_cast<SpuzzleShowUI>(weak.lock())) self->OnShowAnimOver();
  };
  if (auto* obj = Get("obj"))
    UtilityWays::Instance().UI_scaleShow(&obj->transform(), over, true);
  else
    over();
}

void SpuzzleShowUI::OnShowAnimOver() {
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto close = [weak] {
    auto self = weak.lock();
    if (!self) return;
    AudioCtrl::Instance().PlayAudio(kClickSound);
    self->CloseSelf();
  };
  for (const char* name : {"btnExit", "btnBack"})
    if (auto* b = Get(name)) GameFramework::UIExtension::AddClick(b, close);
}

void SpuzzleShowUI::CloseBefore() {
  if (SpuzzleLevelControl::HasInstance()) SpuzzleLevelControl::I()->RemoveTexCallBack(texKey_);
  texKey_ = 0;
  if (onlineChapter) onlineChapter->RemoveLoadTexCallBack(onlineTexKey_);
  onlineTexKey_ = 0;
  AdServices()->HideBanner();
  BaseUI::CloseBefore();
}

void RegisterSpuzzleShowUI() { GameFramework::UIScreenRegistry::Register<SpuzzleShowUI>(); }

}  // namespace Tolvane::UI::MainMenu
