#pragma once
// The level screens' pictures: a sprite that carries nine-slice borders is
// drawn sliced, so panels, rows and buttons keep their corners at any size.

namespace engine {
class GameObject;
}

namespace Tolvane {

void SliceBorderedImages(engine::GameObject* root);

}  // namespace Tolvane
