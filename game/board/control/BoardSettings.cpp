/*
 * Merges three sources into one settings value: the struct's defaults, the switches' base ratio
 * and the settings row.
 */
#include "game/board/control/BoardSettings.h"

#include "game/board/control/BoardFeatureSwitches.h"
#include "game/foundation/config/SettingConfig.h"

namespace Tolvane {

BoardSettings BoardSettings::From(const SettingConfig* s, const BoardFeatureSwitches& switches) {
  BoardSettings b;
  // Set before the row is looked at, so the base ratio holds even without a row.
  b.initSpRatio = switches.cupSpeeaRatioBase;
  if (!s) return b;
  // Times of zero or less keep the default; 150 in the row becomes 0.15 seconds.
  if (s->cupUpT > 0) b.cupUpT = static_cast<float>(s->cupUpT) / 1000.0f;
  if (s->cupDownT > 0) b.cupDownT = static_cast<float>(s->cupDownT) / 1000.0f;
  // Taken without a check: a zero in the row replaces the default of 45.
  b.cubeRotInitAngle = static_cast<float>(s->cubeRotInitAngle);
  if (s->cupMoveToCupT > 0) b.cupMoveToCupT = static_cast<float>(s->cupMoveToCupT) / 1000.0f;
  if (s->cupResetPosT > 0) b.cupResetPosT = static_cast<float>(s->cupResetPosT) / 1000.0f;
  // A zero pour time would mean an endless speed; keep one layer per second.
  b.waterOriFlowSp = s->perFlowWaterT > 0 ? 1.0f / (static_cast<float>(s->perFlowWaterT) / 1000.0f) : 1.0f;
  b.vibrativeType = s->vibrativeType;
  b.vibrativeT = static_cast<float>(s->vibrativeT);
  b.clickAddRatio = static_cast<float>(s->addSpeedRatio);
  return b;
}

}  // namespace Tolvane
