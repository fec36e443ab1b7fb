/*
 * Fills and animates the rows of the rank lists. SetData stores the row's state and then calls the
 * virtual ApplyRowColours, which ends in RefreshRowShow, so each row kind changes colours or
 * content by overriding those two. Rows with avatars also register the player's row for head and
 * frame changes, and Recycle must drop that registration before the row is reused. The settle row
 * starts without data and gets it later as a ';' text through RankItemMono, which ties the row to
 * the sliding list.
 */
#include "game/screens/widgets/ranks/RankItem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/LevelControl.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UtilityHelper.h"
#include "ui/graphics/AtlasExtension.h"

namespace Tolvane {

using GameFramework::BigInteger;
using GameFramework::BigNumExtension;

namespace {
// Pictures keep the row's layout size: the atlas draws them larger than a row.
constexpr const char* kFlagAtlas = "CountryFlag";
constexpr int kHeadKind = 2, kHeadFrameKind = 3;  // NewSkinConst::SkinType

// A colour text that cannot be read falls back to white.
engine::Color Html(const char* text) { return engine::Color::FromHtml(text).value_or(engine::Color{1, 1, 1, 1}); }
void Paint(engine::Text* t, const engine::Color& c) {
  if (t) t->SetColor(c);
}
// Like the helpers around it, this skips a null element, so a layout lacking that child still
// works.
void Say(engine::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
engine::Material* MaterialOf(engine::Image* img) { return img ? img->material() : nullptr; }
void Scale(engine::Image* img, float s) {
  if (img) img->transform().SetLocalScale({s, s, 1});
}
// Scores are kept in hundredths, so a player score of 250 becomes 25000 before it is formatted or
// compared.
BigInteger PlayerScore() { return BigInteger(SkinServices()->CurPlayerScore()) * 100; }
bool PlayerInfoOn() { return ProcessControl::I()->curProcessData.isOpenPlayerInfo; }
// Empty fields are kept so that later ones hold their position: "3;flag;;12" gives four fields,
// the third empty. An empty row still gives one empty field. A ';' inside a name would shift the
// fields after it.
std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> out(1);
  for (char c : row) {
    if (c == ';') out.emplace_back();
    else out.back() += c;
  }
  return out;
}
}  // namespace

// Without a pool, done still runs but receives null, so callers must check the object they get.
void SpawnPooled(const std::string& path, std::function<void(engine::GameObject*)> done) {
  auto& hub = *LevelControl::I();
  if (hub.poolSpawn) hub.poolSpawn(path, std::move(done));
  else if (done) done(nullptr);
}

void UnSpawnPooled(engine::GameObject* go) {
  auto& hub = *LevelControl::I();
  if (go && hub.poolUnSpawn) hub.poolUnSpawn(go);
}

bool RankUsesCountryFlags() { return ProcessControl::I()->CurRankFlg() == 0; }

// The field order must match what RankItem_gs::RefreshDataShow reads back. The score is expected
// in hundredths.
std::string PlayerRankRowText(int rank, const BigInteger& score) {
  return std::to_string(rank) + ";" + SkinServices()->RankPlayerImgName() + ";" +
         LangConfigHelper::Instance().PlayerName() + ";" + BigNumExtension::BigToString(score);
}

// --- the common row ---

void RankItem::Awake() {
  imgBg = gameObject() ? gameObject()->GetComponent<engine::Image>() : nullptr;
  UtilityHelper::ChangeFont(gameObject());
}

engine::Text* RankItem::TextOf(const char* name) const { return Get<engine::Text>(name); }
engine::Image* RankItem::ImageOf(const char* name) const { return Get<engine::Image>(name); }
engine::CanvasGroup* RankItem::GroupOf(const char* name) const { return Get<engine::CanvasGroup>(name); }
// The choice follows isScoreRank, so that flag must be set before a value is painted or written.
engine::Text* RankItem::ValueText() const { return TextOf(isScoreRank ? "texValue" : "texAchieveValue"); }

// Rows can outlive the skins face at exit: a row gone unrecycled only
// silences its registrations.
RankItem::~RankItem() = default;

void RankItem::SetData(const std::optional<RankItemData>& data, bool player, bool scoreRank) {
  Show(Get("objScore"), scoreRank);
  Show(Get("objScoreAchieve"), !scoreRank);
  // These three are stored before ApplyRowColours, which reads them for the colours, the value
  // text and the picture.
  Data = data;
  isPlayer = player;
  isScoreRank = scoreRank;
  Show(Get("imgCountryFram"), !RankUsesCountryFlags());
  ApplyRowColours();
  // The player's avatar row follows a head or frame changed while it shows.
  FollowPlayerSkins(player && !RankUsesCountryFlags());
  // The current head and frame replace whatever picture the row data carried for the player.
  if (player && !RankUsesCountryFlags()) {
    RefreshPlayerHead();
    RefreshPlayerFrame();
  }
}

void RankItem::Recycle() { FollowPlayerSkins(false); }

// Old registrations are removed first, so a row filled twice does not stay registered twice, and a
// row reused for a competitor stops following the player.
void RankItem::FollowPlayerSkins(bool on) {
  if (!followKey_.empty()) {
    for (int kind : {kHeadKind, kHeadFrameKind}) SkinServices()->RemoveRefreshSkinAction(kind, followKey_);
    followKey_.clear();
  }
  if (!on) return;
  // One registration per row: the key names this row.
  followKey_ = "RankItem.Player." + std::to_string(reinterpret_cast<std::uintptr_t>(this));
  // The callbacks hold only a weak link to a pointer the row owns. Once the row is destroyed
  // lock() fails and a late skin change does nothing.
  std::weak_ptr<RankItem*> self = alive_;
  SkinServices()->AddRefreshSkinAction(kHeadKind, followKey_, [self] {
    if (auto row = self.lock()) (*row)->RefreshPlayerHead();
  });
  SkinServices()->AddRefreshSkinAction(kHeadFrameKind, followKey_, [self] {
    if (auto row = self.lock()) (*row)->RefreshPlayerFrame();
  });
}

void RankItem::RefreshPlayerHead() {
  // The new head is stored as well as drawn; otherwise the next RefreshRowShow would bring back
  // the old one.
  if (Data) Data->countryN = SkinServices()->RankPlayerImgName();
  AtlasExtension::SetSpriteNew(ImageOf("imgCountry"), SkinServices()->RankPlayerImgName(), kFlagAtlas);
}

void RankItem::RefreshPlayerFrame() {
  AtlasExtension::SetSpriteNew(ImageOf("imgCountryFram"), SkinServices()->RankPlayerFrameName(), kFlagAtlas);
}

// The badges are hidden through their alpha and stay active, so RankItem_gs::SetData can show them
// again by setting alpha to 1.
void RankItem::FadeBadges() {
  for (const char* g : {"imgRankUpShow", "imgScoreShow"})
    if (auto* group = GroupOf(g)) group->SetAlpha(0);
}

void RankItem::ApplyRowColours() {
  const engine::Color rank = Html(isPlayer ? RankColours::kPlayerInfo : RankColours::kAiRank);
  Paint(TextOf("texRank"), rank);
  Paint(TextOf("texPlayerName"), Html(isPlayer ? RankColours::kPlayerInfo : RankColours::kAiName));
  Paint(ValueText(), rank);
  FadeBadges();
  Show(Get("imgPlayerBg"), isPlayer);
  RefreshRowShow();
}

void RankItem::ShowPicture(const std::string& sprite) {
  auto* country = ImageOf("imgCountry");
  AtlasExtension::SetSpriteNew(country, sprite, kFlagAtlas);
  // A flag stays at 0.9 of its size; a head is reduced further to 0.8 below, where it is drawn
  // together with a frame.
  Scale(country, 0.9f);
  if (RankUsesCountryFlags()) return;
  // A competitor draws a new frame each time it is shown.
  const std::string frame = isPlayer ? SkinServices()->RankPlayerFrameName() : ConfigMgr::Instance().GetAIRandomHeadFrameName();
  AtlasExtension::SetSpriteNew(ImageOf("imgCountryFram"), frame, kFlagAtlas);
  Show(Get("imgCountryFram"), true);
  Scale(country, 0.8f);
}

void RankItem::RefreshRowShow() {
  // A row without data keeps its current texts and picture.
  if (!Data) return;
  Say(TextOf("texRank"), std::to_string(Data->rankIndex));
  Say(TextOf("texPlayerName"), Data->name);
  // The player's value is computed afresh at each refresh and ignores Data->score; competitors
  // show the text prepared in their data.
  if (isPlayer) Say(ValueText(), BigNumExtension::BigToString(isScoreRank ? PlayerScore() : playerPoints));
  else Say(ValueText(), Data->score);
  ShowPicture(Data->countryN);
}

// --- the rank list screens' row ---

void RankItem_Ins::SetData(const std::optional<RankItemData>& data, bool player, bool scoreRank) {
  // The base call dispatches to this class's ApplyRowColours and RefreshRowShow, so the row is
  // already coloured and filled when the material is set.
  RankItem::SetData(data, player, scoreRank);
  // The player's highlight draws with the picture's material.
  if (auto* bg = ImageOf("imgPlayerBg"); bg && player) bg->SetMaterial(MaterialOf(ImageOf("imgCountry")));
}

void RankItem_Ins::ApplyRowColours() {
  // The player's text colour depends on the player info switch, as does the highlight picture
  // chosen in RefreshRowShow.
  const engine::Color mine = Html(PlayerInfoOn() ? "#E97908" : RankColours::kPlayerInfo);
  Paint(TextOf("texRank"), isPlayer ? mine : Html(RankColours::kAiRank));
  Paint(TextOf("texPlayerName"), isPlayer ? mine : Html(RankColours::kAiName));
  Paint(ValueText(), isPlayer ? mine : Html(RankColours::kAiRank));
  FadeBadges();
  Show(Get("imgPlayerBg"), isPlayer);
  RefreshRowShow();
}

void RankItem_Ins::RefreshRowShow() {
  if (PlayerInfoOn()) AtlasExtension::SetSpriteNew(ImageOf("imgPlayerBg"), "qyx_grxx_nd2", "PublickBK");
  else AtlasExtension::SetSpriteNew(ImageOf("imgPlayerBg"), "qyx_phb_nd2", kFlagAtlas);
  if (imgBg) imgBg->SetEnabled(false);
  RankItem::RefreshRowShow();
}

void RankItem_Ins::RefreshName(const std::string& name) {
  // The name is stored too, so a later refresh does not undo it.
  if (Data) Data->name = name;
  Say(TextOf("texPlayerName"), name);
}

// Only the head is kept in the data. The frame is not stored, because ShowPicture fetches one
// again at each refresh.
void RankItem_Ins::RefreshHead(const std::string& head, const std::string& frame) {
  if (Data) Data->countryN = head;
  AtlasExtension::SetSpriteNew(ImageOf("imgCountry"), head, kFlagAtlas);
  AtlasExtension::SetSpriteNew(ImageOf("imgCountryFram"), frame, kFlagAtlas);
}

void RankItem_Ins::Recycle() {
  // The skin registrations go first, so the row no longer reacts to the player's changes once its
  // object is back in the pool.
  RankItem::Recycle();
  if (auto* go = gameObject()) UnSpawnPooled(go);
}

// --- the settle screen's row ---

void RankItem_gs::SetData(const BigInteger& scoreGain, bool player, int newRank, int rankUp) {
  // No data is passed, so the row holds none until RefreshDataShow creates it. The base call also
  // sets both badges to alpha 0, which is why a competitor's row can return right after it.
  RankItem::SetData(std::nullopt, player, true);
  if (!player) return;
  // The pooled layout is shared with RankItem_Ins, which may have left the picture's material on
  // this highlight.
  if (auto* bg = ImageOf("imgPlayerBg")) bg->SetMaterial(nullptr);
  Say(TextOf("texRankUp"), "+" + std::to_string(rankUp));
  // The rank badge shows for any change other than zero, the score badge only for a positive gain.
  if (auto* g = GroupOf("imgRankUpShow")) g->SetAlpha(rankUp != 0 ? 1.0f : 0.0f);
  const bool gained = scoreGain > 0;
  if (gained) Say(TextOf("texScoreUp"), "+" + BigNumExtension::BigToString(scoreGain));
  if (auto* g = GroupOf("imgScoreShow")) g->SetAlpha(gained ? 1.0f : 0.0f);
  finalRank = newRank;
}

// Replaces the base refresh entirely: only the backgrounds are set here, while texts and picture
// come from RefreshDataShow.
void RankItem_gs::RefreshRowShow() {
  AtlasExtension::SetSpriteNew(imgBg, "qyx_phb_nd1", kFlagAtlas);
  AtlasExtension::SetSpriteNew(ImageOf("imgPlayerBg"), "qyx_phb_nd2", kFlagAtlas);
  if (imgBg) imgBg->SetEnabled(true);
}

// Reads "rank;picture;name;score". Missing fields become empty strings, and a rank text that is
// not a number counts as 0. The rank is taken as given, without the limit that SetRank applies to
// the player.
void RankItem_gs::RefreshDataShow(const std::string& rowText) {
  if (!Data) Data = RankItemData{};
  const auto f = Fields(rowText);
  auto field = [&f](size_t i) { return i < f.size() ? f[i] : std::string(); };
  Say(TextOf("texRank"), field(0));
  rankIndex = std::atoi(field(0).c_str());
  Data->rankIndex = rankIndex;
  Data->countryN = field(1);
  ShowPicture(Data->countryN);
  Data->name = field(2);
  Say(TextOf("texPlayerName"), Data->name);
  Data->score = field(3);
  Say(ValueText(), Data->score);
}

void RankItem_gs::SetRank(int r) {
  // The player's number never gets better than the final rank while the list slides: with
  // finalRank 8, a request for 7 shows 8 and one for 10 shows 10.
  if (isPlayer) r = std::max(r, finalRank);
  rankIndex = r;
  if (Data) Data->rankIndex = r;
  Say(TextOf("texRank"), std::to_string(r));
}

// Scales and moves the row to its target, and with hideInfo also settles the rank number and fades
// the badges. An animation still running is killed first, so two sequences never drive the same
// row.
void RankItem_gs::PlaySpecialShowAnim(float scale, float y, bool hideInfo, std::function<void()> done) {
  if (hideInfo) SetRank(finalRank);
  showAnim.Kill();
  auto* rt = rectTransform();
  if (!rt) {
    // With nothing to animate, done is called at once so that the caller's flow goes on.
    if (done) done();
    return;
  }
  showAnim = engine::Tweens::NewSequence();
  showAnim.Pause();
  // The position and fade callbacks go through a Ref and test it on each call, since the object
  // may be gone before the tween ends.
  const engine::Ref<engine::RectTransform> ref(rt);
  // Parts already at their target get no tween.
  if (rt->localScale().x != scale) showAnim.Append(engine::TweenScale(rt, scale, playerItemScaleT));
  if (rt->anchoredPosition().y != y)
    showAnim.Join(engine::Tweens::To([ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                                     [ref](const float& v) {
                                       if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, v});
                                     },
                                     y, playerItemScaleT));
  if (hideInfo) {
    auto* rank = GroupOf("imgRankUpShow");
    auto* score = GroupOf("imgScoreShow");
    auto fade = [this](engine::CanvasGroup* g) {
      const engine::Ref<engine::CanvasGroup> gr(g);
      return engine::Tweens::To([gr] { return gr ? gr->alpha() : 0.0f; },
                                [gr](const float& a) {
                                  if (gr) gr->SetAlpha(a);
                                },
                                0.0f, upInfoHideT)
          .SetEase(engine::Ease::InOutQuart);
    };
    // Comparing with exactly 1 works because SetData sets these alphas to either 0 or 1; a badge
    // that was never shown is not faded.
    const bool rankShown = rank && rank->alpha() == 1.0f, scoreShown = score && score->alpha() == 1.0f;
    if (rankShown && scoreShown) showAnim.Join(fade(rank)).Join(fade(score));
    else if (scoreShown) showAnim.Join(fade(score));
  }
  // Appended last, so done runs after the tweens before it. The sequence stays paused until it is
  // fully built.
  showAnim.AppendCallback([done = std::move(done)] {
    if (done) done();
  });
  showAnim.Play();
}

void RankItem_gs::Recycle() {
  RankItem::Recycle();
  // A tween left running would go on moving an object that the pool may hand to another row.
  showAnim.Kill();
}

// --- the settle list's item ---

void RankItemMono::BindItem(std::unique_ptr<RankItem_gs> item) {
  view_ = std::move(item);
  // Binds a plain competitor view with no list and no row text; both badges end up hidden.
  if (view_) view_->SetData(0, false, 0, 0);
}

void RankItemMono::BindItem(std::unique_ptr<RankItem_gs> item, const BigInteger& scoreGain, const HeDataType& row,
                            bool player, int newRank, int rankUp, CircleListCtrlMono* list) {
  view_ = std::move(item);
  // The view is in place and set up before the row is bound to the list, because RefreshItemData
  // does nothing without a view.
  if (view_) view_->SetData(scoreGain, player, newRank, rankUp);
  ObjBindItemMonoCtrl(row, list);
}

void RankItemMono::Update() {
  if (view_ && view_->isPlayer) return;  // the settle screen places the player's row
  CircleListItemMono::Update();
}

void RankItemMono::MoveToNext(float duration) {
  CircleListItemMono::MoveToNext(duration);
  // One slot further means one rank lower, so 5 becomes 6; UpRank is the reverse. For the player's
  // row the final rank still limits the result.
  SetRank(RankIndex() + 1);
}

void RankItemMono::RefreshItemData(const HeDataType& row) {
  if (view_) view_->RefreshDataShow(row.data_str);
}

void RankItemMono::UpRank() { SetRank(RankIndex() - 1); }

void RankItemMono::SetRank(int r) {
  if (view_) view_->SetRank(r);
}

// Gives 0 while there is no view or the view has no data yet. SetRank does not create the data, so
// stepping the rank counts properly only after the first RefreshItemData.
int RankItemMono::RankIndex() const { return view_ && view_->Data ? view_->Data->rankIndex : 0; }

void RankItemMono::PlaySpecialShowAnim(float scale, float y, bool hideInfo, std::function<void()> done) {
  if (view_) view_->PlaySpecialShowAnim(scale, y, hideInfo, std::move(done));
}

void RankItemMono::Recycle() {
  // The list is asked to stop while ctrlMono is still set, then the view drops its registrations
  // and animation. The object goes back to the pool last, since RankItem_gs::Recycle does not
  // return it.
  if (auto* list = List()) list->StopSliding();
  if (view_) view_->Recycle();
  ctrlMono = nullptr;
  UnSpawnPooled(&gameObject());
}

}  // namespace Tolvane
