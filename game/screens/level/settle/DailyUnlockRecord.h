#pragma once
// Whether the daily challenge's unlock was announced to this player. The flag
// lives in the stored preferences, apart from the daily mode's own record: the
// unlock pop-up sets it when it opens, and the settle step queues the pop-up
// only while it is clear.

namespace Tolvane {

class DailyUnlockRecord {
 public:
  static bool IsAlreadyUnlock();
  // Written to disk at once: the announcement is made once per player.
  static void SetIsAlreadyUnlock(bool on);
};

}  // namespace Tolvane
