#include "game/foundation/services/SkinServices.h"

#include <map>
#include <memory>

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"

namespace Tolvane {

namespace {

const NewSkinConfig* First(const std::map<int, const NewSkinConfig*>& rows) {
  return rows.empty() ? nullptr : rows.begin()->second;
}
int CupResIndex() {
  const NewSkinConfig* row = First(ConfigMgr::Instance().cupSkinConfig);
  return row ? row->resIndex : 1;
}
// Soft 0, Dark 1.
int BgAdjustType() {
  const NewSkinConfig* row = First(ConfigMgr::Instance().bgSkinConfig);
  return row ? row->typeParam : 0;
}
std::string SkinPath(const char* prefix, int n) {
  return std::string("SkinImgs/") + prefix + ExtesionMethod::IntToString(n, true) + ".png";
}

}  // namespace

// The first background has no picture of its own: the caller moves on at once.
void NoSkins::SetCurBgSprite(std::function<void(engine::Texture2D*)> done) {
  if (done) done(nullptr);
}

void NoSkins::RandomUnlockOneCoinSkin(int kind, std::function<void(int, int)>) {
  GameFramework::CLog::Log("no skins to unlock: a random coin skin of kind " + std::to_string(kind) + " is not granted");
}

int NoSkins::CurUseSkinId() { return CupResIndex(); }
void NoSkins::SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done) {
  const int adjust = BgAdjustType();
  if (adjust != 0 && adjust != 1) return;
  pictures_.SetSprite(SkinPath("cupFrame_", CupResIndex() + (adjust == 1 ? 100 : 0)), std::move(done));
}
void NoSkins::SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done) {
  pictures_.SetSprite(SkinPath("cupInside_", CupResIndex()), std::move(done));
}
std::string NoSkins::GetCurCapName() { return "cupCap_" + ExtesionMethod::IntToString(CupResIndex(), true); }
float NoSkins::GetCupInsideAph() {
  const auto* settings = ConfigMgr::Instance().settingConfig.get();
  const int adjust = BgAdjustType();
  if (!settings || adjust < 0 || adjust >= static_cast<int>(settings->cupInsideAlphs.size())) return 1.0f;
  return static_cast<float>(settings->cupInsideAlphs[static_cast<std::size_t>(adjust)]) / 255.0f;
}

std::string NoSkins::RankPlayerName() { return LangSource::Get("PlayerName"); }

GameFramework::Seam<ISkinServices>& SkinServices() {
  static GameFramework::Seam<ISkinServices> s("SkinServices", [] { return std::make_unique<NoSkins>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SkinServices(), true);
}  // namespace

}  // namespace Tolvane
