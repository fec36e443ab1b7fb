/*
 * Fills one pooled row from a ChampionJoint and keeps it current. SetData stores the entry and
 * hands it to RefreshInfo, which sets pictures and name; the place badge is drawn by RefreshRank,
 * which the owner calls again after each ranking. The player's row takes its pictures from
 * SkinServices and registers callbacks there, so it has to leave through Recycle, which removes
 * them before the object goes back to the pool.
 */
#include "game/screens/home/PlayerRaceItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/services/SkinServices.h"
#include "game/screens/home/HomeListPool.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using GameFramework::UIExtension;

namespace {
constexpr const char* kFlagAtlas = "CountryFlag";
constexpr int kHeadKind = 2, kHeadFrameKind = 3;  // NewSkinConst::SkinType
}  // namespace

// Numbers below ten get a leading zero: 3 gives "rankFlag_03", 12 gives "rankFlag_12".
std::string PlayerRaceItem::RankSprite(int r) {
  return std::string(rankPrefix) + (r >= 0 && r < 10 ? "0" : "") + std::to_string(r);
}

// Without a ";" find returns npos, and the whole string is taken as the image name.
std::string PlayerRaceItem::ImagePart(const std::string& infoName) { return infoName.substr(0, infoName.find(';')); }

// Cuts at the first ";" only, so "a;b;c" gives "b;c"; an entry without one has an empty name.
std::string PlayerRaceItem::NamePart(const std::string& infoName) {
  const auto cut = infoName.find(';');
  return cut == std::string::npos ? std::string() : infoName.substr(cut + 1);
}

void PlayerRaceItem::ScalePicture(engine::GameObject* picture) {
  const bool flags = ProcessControl::I()->CurRankFlg() == 0;
  if (picture) picture->transform().SetLocalScale({flags ? 0.6f : 0.7f, 0.7f, 0.7f});
}

void PlayerRaceItem::InitializeComponent() {
  UtilityHelper::ChangeFont(gameObject());
  ScalePicture(Get("Img_country"));
  imgFrameSize = ProcessControl::I()->raceModelNeedFrame ? 100 : 88;
  imgFramePosY = 0;
}

void PlayerRaceItem::SetData(const ChampionJoint& entry, bool player, bool shown, int) {
  if (auto* frame = Get("imgFrame"))
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&frame->transform())) {
      rt->SetSizeDelta({imgFrameSize, imgFrameSize});
      rt->SetAnchoredPosition({0, imgFramePosY});
    }
  info = entry;
  isPlayer = player;
  RefreshInfo(entry);
  showRank = shown;
  // Only a hidden badge is settled here. With the badge shown, the caller must follow with
  // RefreshRank and the real place, as RaceTrackRows does.
  if (!showRank) RefreshRank(1);
}

void PlayerRaceItem::RefreshInfo(const ChampionJoint& entry) {
  if (!Get<engine::Image>("Img_country")) return;
  // Dropped before anything is added, so repeated refreshes don't pile up callbacks and a row that
  // no longer shows the player stops following.
  DropSkinListeners();
  isPlayer = entry.isPlayer;
  ShowPictures(entry);
  if (isPlayer) {
    static int next = 0;
    // The key is made once per row object and kept, so a later drop removes exactly what this row
    // added.
    if (followKey_.empty()) followKey_ = "PlayerRaceItem." + std::to_string(++next);
    std::weak_ptr<int> alive = alive_;
    auto again = [this, alive] {
      // The expiry test must stand first: once the row is destroyed, reading isPlayer would touch
      // freed memory.
      if (!alive.expired() && isPlayer) ShowPictures(info);
    };
    SkinServices()->AddRefreshSkinAction(kHeadKind, followKey_, again);
    SkinServices()->AddRefreshSkinAction(kHeadFrameKind, followKey_, again);
  }
  if (auto* pic = Get<engine::Image>("Img_country")) pic->SetEnabled(true);
  name = NamePart(entry.nameEntry);
}

// The player's picture and frame are the head and frame skins in use.
void PlayerRaceItem::ShowPictures(const ChampionJoint& entry) {
  auto* pic = Get<engine::Image>("Img_country");
  if (!pic) return;
  UIExtension::SetSprite(pic, isPlayer ? SkinServices()->RankPlayerImgName() : ImagePart(entry.nameEntry), kFlagAtlas,
                         pictureAtNativeSize);
  const bool frames = ProcessControl::I()->raceModelNeedFrame;
  if (auto* frame = Get<engine::Image>("imgFrame")) {
    std::string f = frames && !entry.frameName.empty() ? entry.frameName : "qyx_gkll_txksmall";
    if (isPlayer && frames) f = SkinServices()->RankPlayerFrameName();
    UIExtension::SetSprite(frame, f, kFlagAtlas);
  }
}

void PlayerRaceItem::DropSkinListeners() {
  if (followKey_.empty()) return;
  SkinServices()->RemoveRefreshSkinAction(kHeadKind, followKey_);
  SkinServices()->RemoveRefreshSkinAction(kHeadFrameKind, followKey_);
}

void PlayerRaceItem::RefreshRank(int r) {
  auto* marker = Get("imgName");
  if (!marker) return;
  rank = r;
  marker->SetActive(isPlayer);
  if (auto* badge = Get<engine::Image>("Img_rank")) {
    if (showRank) UIExtension::SetSprite(badge, RankSprite(r), kFlagAtlas);
    badge->gameObject().SetActive(showRank);
  }
}

void PlayerRaceItem::Recycle() {
  // The pooled object may serve another row next, and a callback left behind could still redraw
  // it.
  DropSkinListeners();
  UnSpawnHomeListItem(gameObject());
}

}  // namespace Tolvane
