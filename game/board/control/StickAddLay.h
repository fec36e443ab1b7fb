#pragma once

namespace engine {
class GameObject;
}

namespace Tolvane {

// The add-tube booster on a ball board: lays the loaded stick view empty at
// the end of the last row, spreads that row again and, when the row is now
// longer than the first, fits every stick anew. A view that arrives without a
// stick board goes back to the pool. Returns whether a stick was laid.
bool LayAddedStick(engine::GameObject* go, int capacity);

}  // namespace Tolvane
