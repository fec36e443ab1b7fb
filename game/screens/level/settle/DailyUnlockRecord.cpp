/*
 * Keeps one yes/no flag in PlayerPrefs as 1 or 0, with a missing key read as no, and registers a
 * test reset that deletes it.
 */
#include "game/screens/level/settle/DailyUnlockRecord.h"

#include "engine/core/PlayerPrefs.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

namespace {
// Flags are stored under this exact spelling; changing it would make existing ones read as unset.
constexpr const char* kKey = "DairlyLevelControl.IsAlreadyUnlock";

void ListReset() {
  // The local static makes the registration run once, on the first call.
  [[maybe_unused]] static const bool listed =
      GameFramework::TestResets::Add("DailyUnlockRecord", [] { engine::PlayerPrefs::DeleteKey(kKey); });
}
}  // namespace

bool DailyUnlockRecord::IsAlreadyUnlock() {
  ListReset();
  return engine::PlayerPrefs::GetInt(kKey, 0) != 0;
}

void DailyUnlockRecord::SetIsAlreadyUnlock(bool on) {
  ListReset();
  // An unchanged value costs no disk write.
  if (IsAlreadyUnlock() == on) return;
  engine::PlayerPrefs::SetInt(kKey, on ? 1 : 0);
  if (!engine::PlayerPrefs::Save()) GameFramework::CLog::Error("每日挑战解锁标记保存失败");
}

}  // namespace Tolvane
