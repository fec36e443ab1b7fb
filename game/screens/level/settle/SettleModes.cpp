/*
 * Default answers to the settle screens' mode calls, handed out through a seam that builds a
 * NoSettleModes. Numbers come from the setting config, with a fallback when it is absent, and mode
 * changes do nothing when the hub has no such mode.
 */
#include "game/screens/level/settle/SettleModes.h"

#include <memory>

#include "game/foundation/config/ConfigMgr.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelModeBase.h"

namespace Tolvane {

namespace {
const SettingConfig* Settings() { return ConfigMgr::Instance().settingConfig.get(); }
}  // namespace

// The index counts from 1 after a completed box. With 5 levels needed, index 4 becomes 5 and
// returns false; index 5 returns true and restarts at 1.
bool NoSettleModes::LipstickComOneLevel() {
  const bool complete = lipstickIndex >= LipstickNeedLevelNum();
  lipstickIndex = complete ? 1 : lipstickIndex + 1;
  return complete;
}
// A configured 0 also falls back to 5, since a need of 0 would complete the box on every level.
int NoSettleModes::LipstickNeedLevelNum() {
  const auto* s = Settings();
  return s && s->lipstickLevelNum > 0 ? s->lipstickLevelNum : 5;
}
int NoSettleModes::LipstickCurLevelCoinNum() { return LevelControl::I()->curPassLvCoin(); }
// Unlike the ratio below, a configured 0 is passed on as it is.
int NoSettleModes::LipstickComCoinNum() {
  const auto* s = Settings();
  return s ? s->lipsticklevelComCoin : 0;
}
int NoSettleModes::LipstickLevelCoinRatio() {
  const auto* s = Settings();
  return s && s->lipstickLevelCoinR > 0 ? s->lipstickLevelCoinR : 2;
}
float NoSettleModes::LipstickNormalBtnDelayShowT() {
  const auto* s = Settings();
  return s && s->lipstickNormalBtnS > 0 ? static_cast<float>(s->lipstickNormalBtnS) : 1.0f;  // seconds
}
void NoSettleModes::LipstickEnterModel() {
  if (auto* m = LevelControl::I()->Mode(LevelModelType::LipstickLevel)) m->EnterModel();
}
void NoSettleModes::LipstickExitModel(bool backHome, bool levelUp) {
  if (auto* m = LevelControl::I()->Mode(LevelModelType::LipstickLevel)) m->ExitModel(backHome, levelUp);
}
void NoSettleModes::EndlessExitModel(bool backHome, bool levelUp) {
  if (auto* m = LevelControl::I()->Mode(LevelModelType::EndlessTimeLevel)) m->ExitModel(backHome, levelUp);
}
void NoSettleModes::EndgameExitModel(bool backHome, bool levelUp) {
  if (auto* m = LevelControl::I()->Mode(LevelModelType::EndgameLevel)) m->ExitModel(backHome, levelUp);
}

GameFramework::Seam<ISettleModeServices>& SettleModeServices() {
  static GameFramework::Seam<ISettleModeServices> s("SettleModeServices", [] { return std::make_unique<NoSettleModes>(); });
  return s;
}

namespace {
// The comma expression calls the getter for its side effect, so the seam is constructed during
// static initialization.
const bool kListed = (SettleModeServices(), true);
}

}  // namespace Tolvane
