#pragma once

namespace Tolvane {

// Side a tube pours to or receives from.
enum class PushDir { Right = -1, None = 0, Left = 1 };

// Normal pours take from the top; the tap booster pours from the bottom.
enum class PushWaterType { NormalPush = 0, TapPush = 1 };

}  // namespace Tolvane
