/*
 * Shows one chapter of the activity at a time and turns clicks into chapter changes, a level start
 * or a jump to the trophy page. The chosen chapter comes from OnlineLevelPuzzleUICtrl, the
 * countdown and level state from OnlineALevelCtrl, and the refresh methods read them anew on each
 * call. Buttons are bound in OnShowAnimOver, not in Awake. The flag isShowNextPopUI, cleared by
 * start and trophy, tells CloseBefore whether the home menu may show its next pop-up.
 */
#include "game/meta/puzzles/online/OnlineLevelPuzzleUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/meta/puzzles/online/OnlineLevelPuzzleUICtrl.h"
#include "game/meta/puzzles/views/LevelPuzzleUI.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/AutoLayouts.h"

namespace Tolvane::UI::MainMenu {

namespace {
constexpr int kClickSound = 1101;
constexpr int kActivityKind = 13;
// Weak, so this pointer never keeps a closed screen alive; Awake sets it and Current checks it.
std::weak_ptr<OnlineLevelPuzzleUI> open_;
OnlineALevelCtrl& Act() { return *OnlineALevelCtrl::I(); }
OnlineLevelPuzzleUICtrl& Ctrl() { return OnlineLevelPuzzleUICtrl::Instance(); }
// Accepts a null object, so a view missing from the layout is skipped, and calls SetActive only on
// a real change.
void Show(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

OnlineLevelPuzzleUI::OnlineLevelPuzzleUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void OnlineLevelPuzzleUI::Register() { GameFramework::UIScreenRegistry::Register<OnlineLevelPuzzleUI>(); }

std::shared_ptr<OnlineLevelPuzzleUI> OnlineLevelPuzzleUI::Current() {
  // A closed screen may still be held for a moment after its views are gone.
  auto s = open_.lock();
  return s && !s->IsDisposed() && s->gameObject() ? s : nullptr;
}

void OnlineLevelPuzzleUI::Awake() {
  SliceBorderedImages(gameObject());
  // The pop-up base's wake-up is left out: the body shows before it scales in.
  obj = engine::Ref<engine::GameObject>(Get("obj"));
  open_ = std::static_pointer_cast<OnlineLevelPuzzleUI>(shared_from_this());
  Ctrl().InstantSelectFlag(ChapterFlagRow(Get("objSelectTab")));
}

void OnlineLevelPuzzleUI::Refresh() {
  if (auto* t = Get<engine::Text>("texActivityName")) t->SetText(LangSource::Get(Act().CurActivityNameKey()));
  RefreshTime();
  auto* area = Get("imgSPuzzle");
  // The control receives null when the picture area is missing or its transform is not a
  // RectTransform.
  Ctrl().UIRrfresh(area ? dynamic_cast<engine::RectTransform*>(&area->transform()) : nullptr);
}

void OnlineLevelPuzzleUI::RefreshTime() {
  if (auto* t = Get<engine::Text>("texTime")) t->SetText(ExtesionMethod::GetTimeCountLangStr(Act().CurTimeDown()));
}

// The chapter index counts from 1: with three chapters, index 1 hides btnPre and index 3 hides
// btnNext. An over chapter swaps the start button for the completed text.
void OnlineLevelPuzzleUI::RefreshSelectFlag() {
  auto& ctrl = Ctrl();
  const int n = ctrl.curChapterIndex;
  Show(Get("btnPre"), n > 1);
  Show(Get("btnNext"), n < ctrl.ChapterCount());
  if (auto* t = Get<engine::Text>("texPro")) t->SetText(ctrl.GetCurChapterPro());
  const bool over = ctrl.ChapterIsOver();
  Show(Get("btnStart"), !over);
  Show(Get("texCom"), over);
  if (auto c = ctrl.CurChapter())
    if (auto* t = Get<engine::Text>("texPuzzleName")) t->SetText(OnlineLevelPuzzleUICtrl::GetCurChapterName(c->tolvaneNameKey));
}

void OnlineLevelPuzzleUI::OnShowAnimOver() {
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // Takes a plain function pointer, so handlers cannot capture; the screen reaches them as an
  // argument. The stored click holds it weakly, and a click after the screen is gone does nothing.
  auto bind = [&](const char* name, void (*fn)(OnlineLevelPuzzleUI&)) {
    if (auto* b = Get(name))
      GameFramework::UIExtension::AddClick(b, [weak, fn] {
        if (auto self = std::static_pointer_cast<OnlineLevelPuzzleUI>(weak.lock())) fn(*self);
      });
  };
  bind("btnExit", [](OnlineLevelPuzzleUI& s) {
    AudioCtrl::Instance().PlayAudio(kClickSound);
    AdServices()->HideBanner();
    s.CloseSelf();
  });
  bind("btnNext", [](OnlineLevelPuzzleUI&) {
    AudioCtrl::Instance().PlayAudio(kClickSound);
    Ctrl().ShowNextChapter();
  });
  bind("btnPre", [](OnlineLevelPuzzleUI&) {
    AudioCtrl::Instance().PlayAudio(kClickSound);
    Ctrl().ShowPreChapter();
  });
  bind("btnStart", [](OnlineLevelPuzzleUI& s) { s.OnStartClick(); });
  bind("btnTrophy", [](OnlineLevelPuzzleUI& s) { s.OnTrophyClick(); });
}

void OnlineLevelPuzzleUI::OnStartClick() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  auto& act = Act();
  const auto chapter = Ctrl().CurChapter();
  if (!chapter || Ctrl().ChapterIsOver()) return;
  act.curChapterData = chapter;
  // The level played is the chosen piece's; when none of this chapter's open
  // pieces is chosen yet, its first open one, never a won or foreign level.
  int first = 1;
  // Level positions run on through the chapters from 1. With chapters of 9 and 12 levels, the
  // second starts at 1 + 9 = 10 and covers 10 to 21.
  for (const auto& c : act.chapterDatas) {
    if (c == chapter) break;
    first += c->LevelNum;
  }
  const int cur = act.CurLevelIndex();
  // In that example a current level of 4, or a won level 12, is replaced by the lowest unwon
  // position from 10 up; an unwon 15 is kept.
  if (cur < first || cur >= first + chapter->LevelNum || act.CheckLevelIsCom(cur))
    for (int p = first; p < first + chapter->LevelNum; ++p)
      if (!act.CheckLevelIsCom(p)) {
        act.SetCurLevelIndex(p);
        break;
      }
  act.EnterModel();
  AdServices()->ReportActivityStart(kActivityKind, 0, 0);
  // Must be cleared before the screens close, because CloseBefore reads it and would otherwise
  // bring up a home pop-up over the starting level.
  isShowNextPopUI = false;
  Ctrl().CloseAllActivityUI();
}

void OnlineLevelPuzzleUI::OnTrophyClick() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  AdServices()->HideBanner();
  isShowNextPopUI = false;
  CloseSelf();
  auto home = HomeMenuUICtrl::Instance().homeMenuUI();
  // By now this screen has been told to close, so without a home menu the click just ends here.
  if (!home) return;
  home->GotoTrophyReward(RewardPageName::SpuzzleRewarsPage);
  home->SetImgFillMask(false);
}

void OnlineLevelPuzzleUI::CloseBefore() {
  BaseUI::CloseBefore();
  Ctrl().CloseUIBefore();
  if (isShowNextPopUI) HomeMenuUICtrl::Instance().ShowPopUI();
}

}  // namespace Tolvane::UI::MainMenu
