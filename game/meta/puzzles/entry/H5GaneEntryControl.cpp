/*
 * Offers an entry to web games whose switch, name and addresses come from online parameters, and
 * guides the player to it. OnInit fetches the saved record's manager and loads two pictures in a
 * background routine, which OnDispose stops. CheckIsNeedPopUI queues the pop-up and counts towards
 * the next tip, CheckH5GameGuide decides whether a guide starts and sets isGuiding, and
 * EnterH5GameEntry opens the address, ends the guide and marks the entry unlocked. The setters ask
 * for a save as soon as a value changes.
 */
#include "game/meta/puzzles/entry/H5GaneEntryControl.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/ads/online/FeatureParameters.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/level/LevelControl.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/LogicControlList.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/tools/SDKToolManager.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {


const engine::Color kGreen{0.2f, 0.8f, 0.2f, 1};

// The caller must make sure that four bytes are present from at on. The first byte weighs most: 00
// 00 02 00 gives 512.
std::uint32_t BigEndian32(std::span<const std::uint8_t> b, size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// One picture request: the reply is held back past the byte limit.
engine::Routine Fetch(std::shared_ptr<engine::WebRequest> request, std::shared_ptr<std::vector<std::uint8_t>> body,
                      std::shared_ptr<bool> tooBig) {
  request->SetBodySink([body, tooBig](const char* data, std::size_t size) {
    // Checked before the chunk is added, so body never grows past the limit.
    if (body->size() + size > H5GaneEntryControl::kMaxPictureBytes) {
      *tooBig = true;
      return false;
    }
    body->insert(body->end(), data, data + size);
    return true;
  });
  CLog::Log("开始Web请求：" + request->Url());
  co_await request->SendWebRequest();
}

// Logs the outcome and returns the picture of a finished request, or null.
std::unique_ptr<engine::Texture2D> Picture(const engine::WebRequest& request, const std::vector<std::uint8_t>& body,
                                           bool tooBig, const std::string& name) {
  // An oversized reply is treated like a failed connection, so a body cut short at the limit is
  // not passed on for decoding.
  const bool netOk = request.Result() != engine::WebRequestResult::ConnectionError && !tooBig;
  const bool httpOk = request.Result() != engine::WebRequestResult::ProtocolError;
  CLog::Log(std::string("是否请求成功：") + (netOk ? "True" : "False") + ":" + (httpOk ? "True" : "False"));
  if (!netOk || !httpOk) return nullptr;
  return H5GaneEntryControl::DecodePicture(name, body);
}

}  // namespace

bool H5GaneEntryManager::SaveAllowed() const { return H5GaneEntryControl::I()->IsOpenGuide(); }

H5GaneEntryControl::Params H5GaneEntryControl::OnlineParams() {
  Params p;
  // Each parameter group may be absent, and its fields then keep their defaults. This assignment
  // replaces the whole struct, so it has to come before the name and addresses are filled in.
  if (auto* s = FeatureParameters::h5Swift()) p = {s->isOpen, s->unlockLv, s->isOpenTipGuide, s->perTipGuideLv, {}, {}, {}};
  if (auto* d = FeatureParameters::h5GameName()) p.h5GameName = d->h5GameName.value_or("");
  if (auto* d = FeatureParameters::h5GameUrl()) p.h5GameUrl = d->h5GameUrl.value_or("");
  if (auto* d = FeatureParameters::h5GameCenterUrl()) p.gameCenterUrl = d->gameCenterUrl.value_or("");
  return p;
}

H5GaneEntryControl::~H5GaneEntryControl() = default;

H5GaneEntryData& H5GaneEntryControl::Data() const {
  if (h5GaneEntryManager_ && h5GaneEntryManager_->data) return *h5GaneEntryManager_->data;
  return const_cast<H5GaneEntryData&>(fallback_);
}

void H5GaneEntryControl::Save() {
  if (h5GaneEntryManager_) h5GaneEntryManager_->OnSave();
}

std::unique_ptr<engine::Texture2D> H5GaneEntryControl::DecodePicture(const std::string& name,
                                                                     std::span<const std::uint8_t> bytes) {
  // The PNG header names the size: a picture too large is refused before it is decoded.
  static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes cover the 8-byte signature, the first chunk's 4-byte length and 4-byte type, then the
  // width at 16 and the height at 20.
  if (bytes.size() < 24 || !std::equal(kPng, kPng + 8, bytes.begin())) {
    CLog::Error(name + ": the reply is not a PNG picture");
    return nullptr;
  }
  const std::uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
  // The sides are compared as unsigned numbers, so a header value of 0xFFFFFFFF counts as too
  // large and not as -1.
  if (bytes.size() > kMaxPictureBytes || w > static_cast<std::uint32_t>(kMaxPictureSide) ||
      h > static_cast<std::uint32_t>(kMaxPictureSide)) {
    CLog::Error(name + ": the picture is larger than " + std::to_string(kMaxPictureSide) + " px or 8 MiB; refused");
    return nullptr;
  }
  return engine::Texture2D::Decode(name, bytes);
}

void H5GaneEntryControl::OnInit() {
  h5GaneEntryManager_ = GameFramework::DataManagerPool::Instance().GetModel<H5GaneEntryManager>();
  const std::string package = ZanthSDK::AppInfoManager::Instance ? ZanthSDK::AppInfoManager::Instance->GetPackageName() : "";
  const std::string version = ZanthSDK::AppInfoManager::Instance ? ZanthSDK::AppInfoManager::Instance->GetVersionName() : "";
  if (ZanthSDK::SDKToolManager::Instance)
    cdnDomain = ZanthSDK::SDKToolManager::Instance->GetGameNewCDNDomainByTeam(ZanthSDK::TeamType::Team3);
  cloudFolderUrl = cdnDomain + "/" + package + "/" + version + "/";
  CLog::Log("包名：" + package);
  CLog::Log("版本号：" + version);
  CLog::Log("云存储链接：" + cloudFolderUrl);
  if (IsOpenGuide() && !cdnDomain.empty()) {
    // Both requests are kept as members so that OnDispose can abort them; the routine sends them
    // one after the other.
    iconRequest_ = engine::WebRequest::Get(cloudFolderUrl + kIconName);
    unlockImgRequest_ = engine::WebRequest::Get(cloudFolderUrl + kUnlockImgName);
    // The lambda captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine's frame, while captures would live in the temporary lambda, which is gone
    // after this statement although the routine resumes later.
    loadRoutine_ = GameFramework::UpdateManager::StartRoutine([](H5GaneEntryControl* self,
                                                                 std::shared_ptr<engine::WebRequest> icon,
                                                                 std::shared_ptr<engine::WebRequest> unlock) -> engine::Routine {
      auto body = std::make_shared<std::vector<std::uint8_t>>();
      auto big = std::make_shared<bool>(false);
      co_await Fetch(icon, body, big);
      if (auto tex = Picture(*icon, *body, *big, kIconName)) {
        // The texture moves into the control before the sprite is made, because tex is null after
        // the move and the sprite is built from a raw pointer to the stored texture.
        self->h5GameIconTex = std::move(tex);
        auto* t = self->h5GameIconTex.get();
        self->sp_h5GameIcon = engine::Sprite::Create(t, {0, 0, float(t->width()), float(t->height())}, {0.5f, 0.5f});
        CLog::Log("sp_h5GameIcon成功加载完成！！!");
        if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshH5IconShow();
      } else {
        CLog::LogByColor(engine::Color::red(), "sp_h5GameIcon加载失败！！!");
      }
      // Buffer and flag are shared by both downloads. Left as they were, the icon's bytes would
      // precede the second picture, and a set flag would have it refused.
      body->clear();
      *big = false;
      co_await Fetch(unlock, body, big);
      if (auto tex = Picture(*unlock, *body, *big, kUnlockImgName)) {
        self->h5GameUnlockImgTex = std::move(tex);
        auto* t = self->h5GameUnlockImgTex.get();
        self->sp__h5GameUnlockImg = engine::Sprite::Create(t, {0, 0, float(t->width()), float(t->height())}, {0.5f, 0.5f});
        CLog::Log("sp__h5GameUnlockImg成功加载完成！！!");
      } else {
        CLog::LogByColor(engine::Color::red(), "sp__h5GameUnlockImg加载失败！！!");
      }
    }(this, iconRequest_, unlockImgRequest_));
  }
  isGuiding = false;
}

void H5GaneEntryControl::OnDispose() {
  // The routine holds a raw pointer to this control, so it is stopped before the requests are
  // aborted and before the instance is reset.
  GameFramework::UpdateManager::StopRoutine(loadRoutine_);
  if (iconRequest_) iconRequest_->Abort();
  if (unlockImgRequest_) unlockImgRequest_->Abort();
  ResetInstance();
  // The game-wide reset at exit runs here, in the logic module's disposal order.
  if (ActivityLevelFactory::HasInstance()) ActivityLevelFactory::Instance().SingleClassToNull();
  LevelControl::AllSingleClassToNull();
}

bool H5GaneEntryControl::IsOpenGuide() const { return params().isOpen; }
int H5GaneEntryControl::UnlockLv() const { return params().unlockLv; }
bool H5GaneEntryControl::IsOpenTipGuide() const {
  const Params p = params();
  return p.isOpen && p.isOpenTipGuide;
}
int H5GaneEntryControl::PerLvShowTipGuide() const { return params().perTipGuideLv; }
std::string H5GaneEntryControl::H5GameName() const { return params().h5GameName; }
std::string H5GaneEntryControl::H5GameUrl() const { return params().h5GameUrl; }
std::string H5GaneEntryControl::H5GameCenterUrl() const { return params().gameCenterUrl; }

bool H5GaneEntryControl::IsUnlockH5Enter() const { return IsOpenGuide() && Data().isUnlockH5Enter; }
void H5GaneEntryControl::SetIsUnlockH5Enter(bool on) {
  // Compares the stored flag and not IsUnlockH5Enter(), which also reads false whenever the
  // feature is switched off.
  if (Data().isUnlockH5Enter == on) return;
  Data().isUnlockH5Enter = on;
  Save();
}
bool H5GaneEntryControl::HavePopH5UnlockPopUI() const { return Data().havePopH5UnlockPopUI; }
void H5GaneEntryControl::SetHavePopH5UnlockPopUI(bool on) {
  if (Data().havePopH5UnlockPopUI == on) return;
  Data().havePopH5UnlockPopUI = on;
  Save();
}
int H5GaneEntryControl::CurCulTipGuideLv() const { return Data().curCulTipGuideLv; }
void H5GaneEntryControl::SetCurCulTipGuideLv(int n) {
  if (Data().curCulTipGuideLv == n) return;
  Data().curCulTipGuideLv = n;
  Save();
}

void H5GaneEntryControl::CheckIsNeedPopUI() {
  auto queue = [] { HomeMenuUICtrl::Instance().AddInPopUI(static_cast<int>(HomePopUI::EnterH5UnlockPopUI)); };
  if (IsUnlockH5Enter()) {
    if (!IsOpenTipGuide()) return;
    // Each call counts one step towards the next tip: with PerLvShowTipGuide() at 5 and the count
    // at 0, four calls only count and the fifth queues the pop-up. Later calls queue it again
    // until CheckH5GameGuide sets the count back to 0.
    SetCurCulTipGuideLv(CurCulTipGuideLv() + 1);
    if (CurCulTipGuideLv() >= PerLvShowTipGuide()) queue();
    return;
  }
  auto* hub = LevelControl::I();
  // The higher of the two levels must be past the unlock level: with UnlockLv() at 10, level 11 is
  // the first to qualify.
  if (IsOpenGuide() && std::max(hub->CurMaxLevelIndex(), hub->CurLevelIndex()) > UnlockLv() && !HavePopH5UnlockPopUI())
    queue();
}

bool H5GaneEntryControl::CheckH5GameGuide(bool& isUnlockGuide) {
  isUnlockGuide = false;
  if (!IsOpenGuide()) return false;
  // The first-time guide applies once the pop-up was shown but the entry not yet used. It is
  // reported on every call until EnterH5GameEntry sets the unlock flag.
  if (!IsUnlockH5Enter() && HavePopH5UnlockPopUI()) {
    isUnlockGuide = true;
    isGuiding = true;
    return true;
  }
  if (IsUnlockH5Enter() && IsOpenTipGuide() && CurCulTipGuideLv() >= PerLvShowTipGuide()) {
    // Starting a tip guide uses up the count, so the next one needs the full number of steps
    // again.
    SetCurCulTipGuideLv(0);
    isGuiding = true;
    return true;
  }
  return false;
}

void H5GaneEntryControl::ReportVisit() {
  if (isGuiding) {
    CLog::LogByColor(kGreen, "H5活动上报——上报引导进入h5");
    AdServices()->ReportActivityStart(static_cast<int>(ActivityLevelType::EnterH5GameByGuide), 0, 0);
  } else {
    CLog::LogByColor(kGreen, "H5活动上报——上报主动进入h5");
    AdServices()->ReportActivityStart(static_cast<int>(ActivityLevelType::EnterH5Game), 0, 0);
  }
}

void H5GaneEntryControl::OpenAddress(const std::string& url) {
  // Without an address nothing is opened and no visit is reported.
  if (url.empty()) return;
  ReportVisit();
  // The platform opens http and https only, as one argument and never through a shell.
  if (ZanthSDK::SDKToolManager::Instance) ZanthSDK::SDKToolManager::Instance->OpenUrl(url);
}

void H5GaneEntryControl::EnterH5GameEntry() {
  CLog::LogByColor(kGreen, "进入H5游戏url：" + H5GameUrl());
  // Has to run before isGuiding is cleared, because ReportVisit reads that flag to tell a guided
  // visit from one the player chose.
  OpenAddress(H5GameUrl());
  isGuiding = false;
  SetIsUnlockH5Enter(true);
}

void H5GaneEntryControl::EnterH5GameCenterEntry() {
  CLog::LogByColor(kGreen, "进入H5游戏中心url：" + H5GameCenterUrl());
  // Unlike the game entry, this leaves both isGuiding and the unlock flag as they are.
  OpenAddress(H5GameCenterUrl());
}

void RegisterH5GaneEntryControl() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<H5GaneEntryManager>("H5GaneEntryManager", game);
  LogicControlList::SetControl("H5GaneEntryControl",
                               [] { return static_cast<GameFramework::IControl*>(H5GaneEntryControl::I()); });
}

}  // namespace Tolvane
