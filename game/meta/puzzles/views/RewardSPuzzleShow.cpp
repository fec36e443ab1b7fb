#include "game/meta/puzzles/views/RewardSPuzzleShow.h"

#include <cmath>
#include <functional>

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/util/LangSource.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"
#include "game/meta/rewards/AchievementItems.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "game/screens/home/DiamondPuzzleUI.h"
#include "game/screens/home/HomeListPool.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

namespace {
constexpr int kClickSound = 1101;
constexpr float kMonthW = 180, kMonthH = 222, kMonthIconH = 164;
// A month's name between its trophy and the frame's rim.
constexpr float kMonthDateY = -(kMonthIconH + (kMonthH - RewardSPuzzleShow::kFrameInset - kMonthIconH) / 2);
void SetText(engine::GameObject* go, const std::string& s) {
  if (auto* t = go ? go->GetComponent<engine::Text>() : nullptr) t->SetText(s);
}
void Box(engine::GameObject* go, float w, float h, float top) {
  if (auto* rt = go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr) {
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({0, -top - h / 2});
  }
}
// A chapter's picture or lock: the icon box less the frame's rim, so it stays inside the frame.
void ChapterBox(engine::GameObject* go) {
  constexpr float side = RewardSPuzzleShow::kPictureSide;
  Box(go, side, side, RewardSPuzzleShow::kFrameInset);
}
// A picture that arrived fills its box, hangs `top` below the cell's top and shows.
std::function<void(engine::Texture2D*)> ShowArrived(engine::GameObject* icon, float w, float h, float top) {
  return [iconRef = engine::Ref<engine::GameObject>(icon), w, h, top](engine::Texture2D* tex) {
    auto* go = iconRef.Get();
    auto* img = go ? go->GetComponent<engine::RawImage>() : nullptr;
    if (!img || !tex) return;
    img->SetTexture(tex);
    Box(go, w, h, top);
    go->SetActive(true);
  };
}
std::function<void(engine::Texture2D*)> ShowChapterArrived(engine::GameObject* icon) {
  constexpr float side = RewardSPuzzleShow::kPictureSide;
  return ShowArrived(icon, side, side, RewardSPuzzleShow::kFrameInset);
}
void Place(engine::GameObject* go, float y) {
  if (auto* rt = go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr) rt->SetAnchoredPosition({0, y});
}
}  // namespace

RewardSPuzzleShow::RewardSPuzzleShow(engine::GameObject* cell) : cell_(cell) {}

RewardSPuzzleShow::~RewardSPuzzleShow() { DropTexCallBacks(); }

void RewardSPuzzleShow::DropTexCallBacks() {
  if (SpuzzleLevelControl::HasInstance()) SpuzzleLevelControl::I()->RemoveTexCallBack(texKey_);
  texKey_ = 0;
  if (onlineChapter) onlineChapter->RemoveLoadTexCallBack(onlineTexKey_);
  onlineTexKey_ = 0;
}

engine::GameObject* RewardSPuzzleShow::Child(const char* name) const {
  auto* go = cell_.Get();
  auto* t = go ? go->transform().Find(name) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

void RewardSPuzzleShow::ShowPictureForm(bool on) {
  for (const char* name : {"texSpuzzleName", "texGetTime"})
    if (auto* go = Child(name)) go->SetActive(on);
  for (const char* name : {"objPlat", "imgSpuzzleIcon", "objLock"})
    if (auto* go = Child(name)) go->SetActive(false);
}

void RewardSPuzzleShow::SetData_M(std::shared_ptr<ChapterData_S> chapter) {
  chapterData = std::move(chapter);
  ShowPictureForm(true);
  auto* icon = Child("imgSpuzzleIcon");
  auto* lock = Child("objLock");
  Place(Child("texGetTime"), kDateY);
  ChapterBox(icon);
  ChapterBox(lock);
  if (icon) GameFramework::UIExtension::AddClick(icon, [] {});
  if (!chapterData) return;
  const auto& c = *chapterData;
  isEmpty = c.isEmpty;
  if (isEmpty) {
    if (lock) lock->SetActive(true);
    SetText(Child("texSpuzzleName"), "");
    SetText(Child("texGetTime"), "");
    return;
  }
  SetText(Child("texSpuzzleName"), LangSource::Get(c.tolvaneNameKey));
  if (!c.AllPiecesCom()) {
    if (lock) lock->SetActive(true);
    if (auto* img = Child("imgLock")) GameFramework::UIExtension::SetAlpha(img->GetComponent<engine::Image>(), 1);
    SetText(Child("texGetTime"), LangSource::Get("SpuzzleUI_GetTip"));
    // Unfinished chapters carry the earliest date, so they sort after the collected ones.
    chapterData->getTimeDateTime = GameFramework::LocalDateTime::FromCivil(1, 1, 1);
    return;
  }
  const auto& t = c.getTimeDateTime;
  SetText(Child("texGetTime"), "<color=\"#6D69A1\">" + UI::MainMenu::DiamondPuzzleUI::DayStrDot({t.Year(), t.Month(), t.Day()}) + "</color>");
  auto* ctrl = SpuzzleLevelControl::I();
  ctrl->RemoveTexCallBack(texKey_);
  texKey_ = ctrl->LoadTex(chapterData, ShowChapterArrived(icon));
  // A collected picture opens large.
  if (icon)
    GameFramework::UIExtension::AddClick(icon, [chapter = chapterData] {
      AudioCtrl::Instance().PlayAudio(kClickSound);
      if (auto* ui = UtilityHelper::UIModule()) ui->Open("Tolvane.UI.MainMenu", "SpuzzleShowUI", {chapter});
    });
}

void RewardSPuzzleShow::SetData(std::shared_ptr<ChapterData> chapter) {
  DropTexCallBacks();
  onlineChapter = std::move(chapter);
  ShowPictureForm(true);
  auto* icon = Child("imgSpuzzleIcon");
  Place(Child("texGetTime"), kDateY);
  if (icon) GameFramework::UIExtension::AddClick(icon, [] {});
  if (!onlineChapter) return;
  SetText(Child("texSpuzzleName"), LangSource::Get(onlineChapter->tolvaneNameKey));
  SetText(Child("texGetTime"), onlineChapter->GetDayStr_Dot(true));
  onlineTexKey_ = onlineChapter->LoadTex(ShowChapterArrived(icon));
  if (icon)
    GameFramework::UIExtension::AddClick(icon, [chapter = onlineChapter] {
      AudioCtrl::Instance().PlayAudio(kClickSound);
      if (auto* ui = UtilityHelper::UIModule()) ui->Open("Tolvane.UI.MainMenu", "SpuzzleShowUI", {chapter});
    });
}

void RewardSPuzzleShow::SetData(int y, int m) {
  DropTexCallBacks();
  year = y;
  month = m;
  auto* go = cell_.Get();
  if (!go) return;
  ShowPictureForm(false);
  auto* icon = Child("imgSpuzzleIcon");
  auto* date = Child("texGetTime");
  if (date) date->SetActive(true);
  Place(date, kMonthDateY);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform()))
    if (auto* plat = Child("objPlat")) plat->SetActive(std::abs(rt->anchoredPosition().x - rt->rect().width / 2) < 0.5f);
  SetText(date, LangConfigHelper::Instance().GetMonthLang(m, true));
  const bool won = RewardYearItem::TrophyMonthIsCom(y, m);
  TrophyChall_insertUICtrl::Instance().LoadTrophyImg(won ? m : m + 100, ShowArrived(icon, kMonthW, kMonthIconH, 0));
  GameFramework::UIExtension::AddClick(go, [y, m] { RewardYearItem::OnTrophyMonthClick(y, m); });
}

void RewardSPuzzleShow::Recycle() {
  DropTexCallBacks();
  onlineChapter.reset();
  auto* go = cell_.Get();
  if (!go) return;
  if (auto* icon = Child("imgSpuzzleIcon")) GameFramework::UIExtension::AddClick(icon, [] {});
  GameFramework::UIExtension::AddClick(go, [] {});  // the pooled cell outlives its year
  ShowPictureForm(false);
  go->transform().SetLocalScale({1, 1, 1});
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform())) rt->SetSizeDelta({kMonthW, kMonthH});
  UnSpawnHomeListItem(go);
}

}  // namespace Tolvane
