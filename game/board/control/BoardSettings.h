#pragma once
// The timing and speed settings every tube reads, taken from the settings row
// and the feature switches when the board is made; they do not change while
// a level plays.

#include "engine/tween/Ease.h"

namespace Tolvane {

struct BoardFeatureSwitches;
struct SettingConfig;

struct BoardSettings {
  float cupUpT = 0.1f;
  float cupDownT = 0.1f;
  float cubeRotInitAngle = 45.0f;
  float cupMoveToCupT = 0.5f;
  float cupResetPosT = 0.5f;
  // Layers per second of a pour at speed ratio 1.
  float waterOriFlowSp = 1.0f;
  int vibrativeType = 0;
  float vibrativeT = 100.0f;
  // Speed-up for taps during a pour.
  float clickAddRatio = 0.0f;
  // The initial pour speed ratio (the feature switches' base).
  float initSpRatio = 1.0f;
  engine::Ease CupUpEaseType = engine::Ease::OutQuart;
  engine::Ease CupDownEaseType = engine::Ease::OutQuart;
  // Percent by which the pour sound's pitch follows the pour speed ratio.
  int audioSpAddRatio = 50;

  // The defaults above, overridden by the row's values (milliseconds where
  // they are times); a missing row keeps the defaults.
  static BoardSettings From(const SettingConfig* row, const BoardFeatureSwitches& switches);
};

}  // namespace Tolvane
