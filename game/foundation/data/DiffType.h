#pragma once
// A level's difficulty kind, as the level badges, the trophy calendar's days
// and the online chapters read it.

namespace Tolvane {

enum class DiffType { None = 0, Diff = 1, SuperDiff = 2, Mask = 3, MutliCups = 4, FifWater = 5, Normal = 6, Stick = 7,
                      TimeLimt = 8 };

}  // namespace Tolvane
