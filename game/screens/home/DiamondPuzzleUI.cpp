/*
 * Paints the diamond puzzle pop-up from state that the puzzle service holds; the window keeps no
 * chapter data of its own. Opening, the arrows and a paid unlock all end in RefreshSelectFlag,
 * which reads the current chapter again and repaints. It also hands the service the rects for its
 * page, with a callback that leads back to RefreshSelectFlag after a page turn. Callbacks that may
 * outlive the window hold weak pointers. CloseBefore and Dispose both close the service's page, so
 * it goes whichever way the window ends.
 */
#include "game/screens/home/DiamondPuzzleUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/TipUI.h"
#include "game/screens/widgets/BgSkinView.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

namespace {
// Follow in OpenLater and Unfollow in CloseBefore must use the same key, or the window stays
// registered after it closes.
constexpr const char* kBgSkinKey = "DiamondPuzzleUI.RefreshBgSkin";

// Changes only the alpha and keeps the tint. A null graphic is skipped.
void SetAlpha(engine::Graphic* g, float a) {
  if (!g) return;
  engine::Color c = g->color();
  c.a = a;
  g->SetColor(c);
}
}  // namespace

using GameFramework::ELangType;
using GameFramework::UIExtension;

DiamondPuzzleUI::DiamondPuzzleUI() {
  UINode = GameFramework::EUINode::UIPopup;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

// The true flag pads month and day to two digits: year 2024, month 3, day 7 gives "2024.03.07".
std::string DiamondPuzzleUI::DayStrDot(const DataInfo& d) {
  return std::to_string(d.year) + "." + ExtesionMethod::IntToString(d.month, true) + "." +
         ExtesionMethod::IntToString(d.day, true);
}

// Picks between the two title objects in Refresh: the languages listed here show TitleText_C, all
// others TitleText_R.
bool DiamondPuzzleUI::TitleCentred(ELangType l) {
  return l == ELangType::ZH_CN || l == ELangType::ZH_TW || l == ELangType::KO || l == ELangType::RU ||
         l == ELangType::Po || l == ELangType::It || l == ELangType::Ma;
}

void DiamondPuzzleUI::Awake() {
  SliceBorderedImages(gameObject());
  BgSkinView::Gather(*this);
  UtilityHelper::ChangeFont(gameObject());
}

void DiamondPuzzleUI::OpenLater() {
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // Wraps a member function so that the window is looked up at click time; a click that comes
  // after the window is gone does nothing.
  auto on = [weak](void (DiamondPuzzleUI::*act)()) {
    return [weak, act] {
      if (auto self = std::static_pointer_cast<DiamondPuzzleUI>(weak.lock())) (self.get()->*act)();
    };
  };
  UIExtension::AddClick(Get<engine::Button>("btnBack"), on(&DiamondPuzzleUI::OnBackClick));
  UIExtension::AddClick(Get<engine::Button>("btnNext"), on(&DiamondPuzzleUI::OnNextChapterClick));
  UIExtension::AddClick(Get<engine::Button>("btnPre"), on(&DiamondPuzzleUI::OnPreChapterClick));
  UIExtension::AddClick(Get<engine::Button>("btnUnlock"), on(&DiamondPuzzleUI::OnUnlockClick));
  // The callback receives the window as its argument and captures nothing, so the registration
  // adds no owning reference of its own through the lambda.
  BgSkinView::Follow(shared_from_this(), kBgSkinKey,
                     [](GameFramework::BaseUI& s) { static_cast<DiamondPuzzleUI&>(s).RefreshBgSkin(); });
}

void DiamondPuzzleUI::Refresh() {
  RefreshBgSkin();
  const bool centred = TitleCentred(LangSource::CurrentLang());
  if (auto* t = Get("TitleText_C")) t->SetActive(centred);
  if (auto* t = Get("TitleText_R")) t->SetActive(!centred);
  RefreshDiamondNum();
  RefreshSelectFlag();
}

void DiamondPuzzleUI::RefreshBgSkin() { BgSkinView::Refresh(shared_from_this()); }

void DiamondPuzzleUI::RefreshDiamondNum() {
  if (auto* t = Get<engine::Text>("texDiamondNum"))
    t->SetText(ExtesionMethod::IntToString(PuzzleServices()->CurDiamondNum(), false));
}

// Derives every sign from three flags. With no current chapter, has is false and the other two
// follow it, so both arrows, the unlock button, the lock and the completion sign are all hidden.
// An unlocked, unfinished chapter shows only the unlock button of those last three.
void DiamondPuzzleUI::RefreshSelectFlag() {
  auto& puzzles = PuzzleServices().Get();
  DiamondChapter chapter;
  const bool has = puzzles.CurChapter(chapter);
  const int count = puzzles.ChapterCount();
  const bool unlocked = has && chapter.isUnlock;
  const bool complete = has && chapter.IsCom();
  // Index 0 for a locked or missing chapter leaves the topic picture cleared, so a locked chapter
  // does not give its picture away.
  RefreshTopic(unlocked ? chapter.index : 0, chapter.iconName);
  // The cover's lock picture is a child of it and goes with it.
  if (auto* lock = Get("imgLock"))
    for (auto* g : lock->GetComponentsInChildren<engine::Graphic>(true)) SetAlpha(g, unlocked ? 0 : 1);
  // Chapters count from 1: with 5 of them, chapter 5 hides the next arrow and chapter 1 hides the
  // previous one.
  if (auto* b = Get("btnNext")) b->SetActive(has && chapter.index != count);
  if (auto* b = Get("btnPre")) b->SetActive(has && chapter.index != 1);
  if (unlocked) {
    if (auto* t = Get<engine::Text>("texActivityName")) t->SetText(LangSource::Get(chapter.acticityNameKey));
    if (auto* t = Get<engine::Text>("texPuzzleName")) t->SetText("—" + LangSource::Get(chapter.puzzleNameKey));
    if (auto* t = Get<engine::Text>("texUnlockDiamondNum")) t->SetText(std::to_string(chapter.unlockDiamondNum));
  } else {
    if (auto* t = Get<engine::Text>("texActivityName")) t->SetText("? ? ? ? ?");
    if (auto* t = Get<engine::Text>("texPuzzleName")) t->SetText("—? ? ? ? ?");
  }
  if (complete)
    if (auto* t = Get<engine::Text>("texGetComTime")) t->SetText(LangFormat("Spuzzle_ComData", DayStrDot(chapter.comDate)));
  if (auto* o = Get("texGetComTime")) o->SetActive(complete);
  if (auto* o = Get("btnUnlock")) o->SetActive(unlocked && !complete);
  if (auto* o = Get("objLock")) o->SetActive(has && !unlocked && !complete);
  if (auto* o = Get("objCom")) o->SetActive(complete);
  auto rectOf = [this](const char* name) {
    auto* go = Get(name);
    return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
  };
  // Only imgSPuzzle is required; a missing selectContent is passed on as null. The callback runs
  // this whole method again, so ShowChapterPage is called anew on each repaint and has to accept
  // that while its page is already up.
  auto* rt = rectOf("imgSPuzzle");
  if (has && rt) {
    // A swipe or a flag tap turns the page; the texts and arrows follow.
    std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
    puzzles.ShowChapterPage(rt, rectOf("selectContent"), [weak] {
      if (auto self = std::static_pointer_cast<DiamondPuzzleUI>(weak.lock())) self->RefreshSelectFlag();
    });
  } else {
    puzzles.CloseChapterPage();
  }
}

// The icon shows once its picture is in: a raw image with none draws a white
// square. A picture that arrives after the page moved on is dropped.
void DiamondPuzzleUI::RefreshTopic(int index, const std::string& iconName) {
  auto* topic = Get<engine::RawImage>("imgTopic");
  if (!topic) return;
  // Clearing comes before the load so that the previous chapter's picture does not stay up while
  // the new one is on its way.
  topic->SetTexture(nullptr);
  SetAlpha(topic, 0);
  if (index == 0) return;
  // The load may finish after the image is destroyed, so the callback holds a checked reference
  // instead of the raw pointer.
  engine::Ref<engine::RawImage> img(topic);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  PuzzleServices()->LoadChapterIcon(iconName, [img, weak, index](engine::Texture2D* t) {
    DiamondChapter now;
    // The service is asked again on arrival: a picture requested for chapter 2 fails the index
    // test once chapter 3 is current. The window itself is not touched here, so testing that it
    // still exists is enough.
    if (!t || !img || weak.expired() || !PuzzleServices()->CurChapter(now) || now.index != index || !now.isUnlock) return;
    img->SetTexture(t);
    SetAlpha(img.Get(), 1);
  });
}

void DiamondPuzzleUI::OnUnlockClick() {
  PlayClick();
  auto& puzzles = PuzzleServices().Get();
  DiamondChapter chapter;
  if (!puzzles.CurChapter(chapter)) return;
  // The payment has to come first: a false result here is what stops a piece from being revealed
  // without enough diamonds.
  if (!puzzles.UseDiamond(chapter.unlockDiamondNum)) {
    UtilityHelper::ShowTips<UI::MainMenu::TipUI>(LangSource::Get("DiamondSp_tipLackDiamond"), false);
    return;
  }
  puzzles.UnlockOneSPBlockItem();
  // The revealed piece may have completed the chapter, which swaps the button for the completion
  // sign, so the chapter is repainted as well as the balance.
  RefreshSelectFlag();
  RefreshDiamondNum();
}

void DiamondPuzzleUI::OnBackClick() {
  PlayClick();
  // Hides the window at once, before the close itself runs.
  if (auto* go = gameObject()) go->SetActive(false);
  CloseSelf();
}

void DiamondPuzzleUI::OnNextChapterClick() {
  PlayClick();
  // No range check is made here; RefreshSelectFlag hides the arrow on the last chapter.
  PuzzleServices()->ShowNextChapter();
  RefreshSelectFlag();
}

void DiamondPuzzleUI::OnPreChapterClick() {
  PlayClick();
  PuzzleServices()->ShowPreChapter();
  RefreshSelectFlag();
}

// Undoes what OpenLater and Refresh set up, then hands over to the home controller.
void DiamondPuzzleUI::CloseBefore() {
  BgSkinView::Unfollow(kBgSkinKey);
  PuzzleServices()->CloseChapterPage();
  HomeMenuUICtrl::Instance().ShowPopUI();
}

// A window disposed without closing leaves no page behind.
void DiamondPuzzleUI::Dispose() {
  // After a normal close this is the second CloseChapterPage call, so that call must tolerate
  // having no page open. It runs before the base class tears the window down.
  PuzzleServices()->CloseChapterPage();
  BaseUI::Dispose();
}

}  // namespace Tolvane::UI::MainMenu
