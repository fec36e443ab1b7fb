/*
 * Shows the rank list inside another page instead of as a window of its own. Awake takes the host
 * and its scroll object from the open arguments, Refresh moves the screen under that host and
 * chooses the parts to show, and OpenLater connects the buttons, starts the timer and has
 * RankList_insrtUICtrl fill the rows. Refresh and OpenLater both rely on CompactForm to pick the
 * same list. Followers and the timer registered on the way are taken down in CloseBefore.
 */
#include "game/meta/ranks/RankList_insertUI.h"
#include "game/meta/rewards/TaskControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/text/BigNumExtension.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/services/SkinServices.h"
#include "game/screens/widgets/BgSkinView.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/meta/ranks/RankControl.h"
#include "game/meta/ranks/RankList_insrtUICtrl.h"
#include "game/meta/ranks/TitleControl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/graphics/AtlasExtension.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/AutoLayouts.h"
#include "ui/widgets/UIDragEventPass.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::ELangType;
using GameFramework::UIExtension;

namespace {
RankList_insrtUICtrl& Ctrl() { return RankList_insrtUICtrl::Instance(); }
// Show, Say and PlaceY accept null, so a layout that lacks a node is simply left without that
// part.
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void Say(engine::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}
// The top edge at y below the top: a stretched list keeps its bottom edge.
void PlaceY(engine::GameObject* go, float y) {
  auto* r = go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
  if (!r) return;
  // y runs upwards, so callers pass negative values: -220 puts the top 220 units below the upper
  // anchor. Different anchor heights mean the list is stretched, and there anchoredPosition would
  // shift both edges.
  if (r->anchorMin().y != r->anchorMax().y) r->SetOffsetMax({r->offsetMax().x, y});
  else r->SetAnchoredPosition({r->anchoredPosition().x, y});
}
bool PlayerInfoOn() { return ProcessControl::I()->curProcessData.isOpenPlayerInfo; }
constexpr int kHeadKind = 2, kHeadFrameKind = 3;  // NewSkinConst::SkinType
// One key serves both skin kinds; CloseBefore must remove with the same kinds and key.
constexpr const char* kFollowKey = "RankList_insertUI.PlayerPanel";
constexpr const char* kBgSkinKey = "RankList_insertUI.RefreshBgSkin";
constexpr float kRowsTop = 16;
}  // namespace

RankList_insertUI::RankList_insertUI() {
  UINode = GameFramework::EUINode::UIWindow;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void RankList_insertUI::Register() { GameFramework::UIScreenRegistry::Register<RankList_insertUI>(); }

// Decides between RankScrollView and RankScrollView_S. The answer must be the same in Refresh and
// OpenLater, or the rows would be built in the hidden list.
bool RankList_insertUI::CompactForm() { return LevelHomeServices()->IsNewHomeOpen() || PlayerInfoOn(); }

void RankList_insertUI::Awake() {
  Ctrl().openScreen = std::static_pointer_cast<RankList_insertUI>(shared_from_this());
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  BgSkinView::Gather(*this);
  BgSkinView::Follow(shared_from_this(), kBgSkinKey,
                     [](GameFramework::BaseUI& s) { static_cast<RankList_insertUI&>(s).RefreshBgSkin(); });
  RefreshBgSkin();
  // The pointer form of any_cast gives null on another type instead of throwing, so the argument
  // must be stored as exactly engine::RectTransform*. Without a host, Refresh leaves the screen
  // under its present parent.
  if (auto* const* host = _args.empty() ? nullptr : std::any_cast<engine::RectTransform*>(&_args[0]); host && *host)
    host_ = engine::Ref<engine::RectTransform>(*host);
  if (auto* const* scroll = _args.size() < 2 ? nullptr : std::any_cast<engine::GameObject*>(&_args[1]); scroll && *scroll)
    hostScroll_ = engine::Ref<engine::GameObject>(*scroll);
  // The rows scroll up and down in their view; a drag across turns the host's pages.
  for (auto [view, content] : {std::pair{"RankScrollView", "Content"}, std::pair{"RankScrollView_S", "Content_S"}})
    GameFramework::UIDragEventPass::MakeVerticalList(Get(view), Get<engine::RectTransform>(content));
  // A content that already has a VerticalLayout_M keeps its own gaps.
  for (const char* content : {"Content", "Content_S"})
    if (auto* go = Get(content); go && !go->GetComponent<GameFramework::VerticalLayout_M>()) {
      auto* layout = go->AddComponent<GameFramework::VerticalLayout_M>();
      layout->itemGapH = 8;
      layout->topHaveGap = true;
      // The rows' content starts at the view's top, where its scroll view holds it.
      layout->topGap = kRowsTop;
    }
}

// Callers negate this to place things under the header; without TopObj it is 0 and they start at
// the top.
float RankList_insertUI::HeaderHeight() const {
  auto* top = Get<engine::RectTransform>("TopObj");
  return top ? top->rect().height : 0.0f;
}

void RankList_insertUI::Refresh() {
  auto* go = gameObject();
  if (!go) return;
  if (auto* host = host_.Get()) {
    engine::Transform& t = go->transform();
    t.SetParent(host, false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    // Stretched over the host, so the list follows the page's size as the pager lays it out.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&t)) {
      // With the anchors in the host's corners, a size delta of 0 means exactly the host's size.
      rt->SetAnchors({0, 0}, {1, 1});
      rt->SetAnchoredPosition({0, 0});
      rt->SetSizeDelta({0, 0});
    }
    // Only direct children of the host are looked at; an objSoon placeholder there gives way to
    // the list.
    for (int i = 0; i < host->childCount(); ++i)
      if (auto& child = host->GetChild(i)->gameObject(); child.Name() == "objSoon") child.SetActive(false);
  }
  // The optional parts all go off first, and the branches below turn on what they need. If neither
  // applies, the plain list stands alone.
  for (const char* n : {"objTipShow", "objPlayerInfoShow", "PlatyerRankItem", "TopObj"}) Show(Get(n), false);
  // Inserted, the list draws and takes taps as part of the page that hosts it.
  if (auto* ray = go->GetComponent<engine::GraphicRaycaster>()) engine::Object::DestroyImmediate(ray);
  if (auto* canvas = go->GetComponent<engine::Canvas>()) engine::Object::DestroyImmediate(canvas);
  const bool compact = CompactForm();
  Show(Get("RankScrollView"), !compact);
  Show(Get("RankScrollView_S"), compact);
  // The new home wins when the player panel is open too. Both cases are compact, which is why only
  // RankScrollView_S is moved below.
  if (LevelHomeServices()->IsNewHomeOpen()) {
    ShowHeader();
    const std::string tip = GameFramework::FormatMessage(LangSource::Get("rankUI_Tip"),
                                                         std::to_string(TaskControl::I()->ComStickNum()),
                                                         std::to_string(RankControl::I()->CurPlayerRank()));
    Say(Get<engine::Text>("texStickTip"), tip);
    // The tip and the list get the same top edge: with a header 120 high, both start at -120.
    PlaceY(Get("objTipShow"), -HeaderHeight());
    Show(Get("objTipShow"), true);
    PlaceY(Get("RankScrollView_S"), -HeaderHeight());
    // The tip line sits over the list's top: the rows start below it.
    auto* tipRect = Get<engine::RectTransform>("objTipShow");
    auto* rows = Get("Content_S");
    // Assigned from the constant and not added to the old gap, so a repeated Refresh does not push
    // the rows further down. A tip 40 high gives 16 + 40 = 56.
    if (auto* layout = rows ? rows->GetComponent<GameFramework::VerticalLayout_M>() : nullptr; layout && tipRect)
      layout->topGap = kRowsTop + tipRect->rect().height;
  } else if (PlayerInfoOn()) {
    ShowPlayerPanel();
    // A fixed offset here, while the panel itself is placed by the measured header height.
    PlaceY(Get("RankScrollView_S"), -220);
  }
}

void RankList_insertUI::ShowHeader() {
  Show(Get("objNatLable"), false);
  const ELangType lang = LangSource::CurrentLang();
  // Exactly one of the two title nodes is shown: these seven languages use TitleText_C, the others
  // TitleText_R.
  const bool c = lang == ELangType::ZH_CN || lang == ELangType::ZH_TW || lang == ELangType::KO ||
                 lang == ELangType::RU || lang == ELangType::Po || lang == ELangType::It || lang == ELangType::Ma;
  Show(Get("TitleText_C"), c);
  Show(Get("TitleText_R"), !c);
  Show(Get("TopObj"), true);
}

void RankList_insertUI::RefreshNameShow() {
  const std::string name = LangConfigHelper::Instance().PlayerName();
  Say(Get<engine::Text>("texPlayerName"), name);
  Say(Get<engine::Text>("texPlayerName_item"), name);
  // The price reads as free until the record says a name change was made, then shows the coin
  // cost. A rename can change both name and price, so they are refreshed together.
  Say(Get<engine::Text>("texChangeNameCoin"), RankControl::I()->IsHaveChangeName()
                                                  ? std::to_string(Ctrl().changeNameCoin)
                                                  : LangSource::Get("Guide_Free"));
}

void RankList_insertUI::ShowPlayerPanel() {
  ShowHeader();
  RefreshNameShow();
  RefreshPanelSkins();
  // The skin service keeps the callback, so it holds the screen weakly: a strong pointer would
  // keep a closed screen alive. IsDisposed covers a screen that is still held elsewhere but
  // already torn down.
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto again = [weak] {
    if (auto s = std::static_pointer_cast<RankList_insertUI>(weak.lock()); s && !s->IsDisposed()) s->RefreshPanelSkins();
  };
  SkinServices()->AddRefreshSkinAction(kHeadKind, kFollowKey, again);
  SkinServices()->AddRefreshSkinAction(kHeadFrameKind, kFollowKey, again);
  RefrehTitleShow();
  RefreshChangTitleRedPoint();
  PlaceY(Get("objPlayerInfoShow"), -HeaderHeight());
  Show(Get("objPlayerInfoShow"), true);
  Say(Get<engine::Text>("texPlayerRank_item"), std::to_string(RankControl::I()->CurPlayerRank()));
  Say(Get<engine::Text>("texPlayerScore_item"),
      GameFramework::BigNumExtension::BigToString(RankControl::I()->CurPlayerScore()));
  Show(Get("PlatyerRankItem"), true);
}

// The head and frame the player wears, on the panel and the player's own row.
void RankList_insertUI::RefreshPanelSkins() {
  // This may be a country flag instead of a head skin, depending on the rank flag and on whether a
  // skin name is set.
  const std::string head = RankControl::I()->GetPlayerImgName();
  const std::string frame = SkinServices()->RankPlayerFrameName();
  for (const char* n : {"imgPlayerHead", "imgPlayerHand_item"})
    AtlasExtension::SetSpriteNew(Get<engine::Image>(n), head, "CountryFlag");
  for (const char* n : {"imgPlayerHeadFrame", "imgPlayerHandFrame_item"})
    AtlasExtension::SetSpriteNew(Get<engine::Image>(n), frame, "CountryFlag");
}

void RankList_insertUI::RefrehTitleShow() {
  const TitleBase* title = TitleControl::I()->GetCurUseTitle();
  // objNoPlayerTitle and the title nodes are opposites, so each call sets both sides and can
  // follow a change in either direction.
  Show(Get("objNoPlayerTitle"), !title);
  Show(Get("texPlayerTitle01"), title != nullptr);
  // No title worn: no badge either.
  for (const char* n : {"imgTitleBg", "imgTitleFlg", "texPlayerTitle02"}) Show(Get(n), title != nullptr);
  // The lines below read the title's fields, so they must stay behind this test.
  if (!title) return;
  AtlasExtension::SetSpriteNew(Get<engine::Image>("imgTitleFlg"), title->IconName, title->ImgAtlaName, true);
  AtlasExtension::SetSpriteNew(Get<engine::Image>("imgTitleBg"), title->IconBgName, title->ImgAtlaName);
  Say(Get<engine::Text>("texPlayerTitle01"), title->TitleName);
  Say(Get<engine::Text>("texPlayerTitle02"), title->TitleName);
  // Only the second label takes the title's colour; the first keeps the one it has.
  if (auto* t = Get<engine::Text>("texPlayerTitle02")) t->SetColor(title->titleCol);
}

void RankList_insertUI::RefreshChangTitleRedPoint() {
  Show(Get("objChangeTitleRedPoint"), TitleControl::I()->isNeedShowRedPoint());
}

void RankList_insertUI::OpenLater() {
  BaseUI::OpenLater();
  // Drags across go to the host's scroll object, else to the page that holds the list.
  engine::GameObject* receiver = hostScroll_ ? hostScroll_.Get() : host_ ? &host_->gameObject() : nullptr;
  // receiver is null when neither a scroll object nor a host was passed, and that null is stored
  // as well, replacing any earlier target.
  for (const char* view : {"RankScrollView", "RankScrollView_S"})
    if (auto* pass = Get<GameFramework::UIDragEventPass>(view)) pass->parentScroll = receiver;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<RankList_insertUI>(weak.lock()); };
  UIExtension::AddClick(Get<engine::Button>("btnChangeHead"), [] {
    PlayClick();
    // The screen is opened by name and only if it is registered; otherwise the tap does no more
    // than call PlayClick.
    if (auto* m = UtilityHelper::UIModule(); m && GameFramework::UIScreenRegistry::Find("Tolvane.UI.MainMenu.HeadSkinUI"))
      m->Open("Tolvane.UI.MainMenu", "HeadSkinUI", {});
  });
  UIExtension::AddClick(Get<engine::Button>("btnChangeName"), [self] {
    PlayClick();
    // A refused change returns false and leaves the labels as they are.
    if (!Ctrl().RandomPlayerName()) return;
    if (auto s = self()) s->RefreshNameShow();
  });
  UIExtension::AddClick(Get<engine::Button>("btnChangeTitle"), [] {
    PlayClick();
    if (auto* m = UtilityHelper::UIModule(); m && GameFramework::UIScreenRegistry::Find("Tolvane.UI.MainMenu.PlayerTitleUI"))
      m->Open("Tolvane.UI.MainMenu", "PlayerTitleUI", {});
  });
  // Checked ahead of InitRankList, so a redraw that is due comes before the rows are set up.
  Ctrl().CheckUpdateStaticRankAIName();
  tickCount = 0;
  everySecond.AddTimeCount(nullptr, nullptr, [self] {
    auto s = self();
    // Three ticks return early and the fourth does the check: the count goes 1, 2, 3, then 4
    // passes and is set back to 0. The weak handle makes a late tick harmless once the screen is
    // gone.
    if (!s || ++s->tickCount <= 3) return;
    s->tickCount = 0;
    Ctrl().CheckUpdateStaticRankAIName();
  });
  Ctrl().InitRankList(Get<engine::RectTransform>(CompactForm() ? "Content_S" : "Content"));
}

void RankList_insertUI::RefreshBgSkin() { BgSkinView::Restyle(*this); }

void RankList_insertUI::CloseBefore() {
  BaseUI::CloseBefore();
  BgSkinView::Unfollow(kBgSkinKey);
  // Stops the ticks before the list is closed, so none asks for new names afterwards.
  everySecond.RemoveTimeCount();
  // Runs for both kinds even if the player panel was not shown and nothing was added under the
  // key.
  for (int kind : {kHeadKind, kHeadFrameKind}) SkinServices()->RemoveRefreshSkinAction(kind, kFollowKey);
  Ctrl().CloseUIBefore();
  // Cleared last, so openScreen is still set while CloseUIBefore runs.
  Ctrl().openScreen.reset();
}

}  // namespace Tolvane::UI::MainMenu
