#pragma once
// Picture-making aids placed on prepared tube pictures: each picture's layer
// images are filled and tinted from a tube string. Nothing in the game calls
// them; the operation is started on the prepared object.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

// One tube picture: the object holding its layer images, bottom first, and its tube string.
class GifAnimTool : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> objWaters;
  std::string data;

  void ReadData();
  // The picture colour of a colour id; white for any id outside the table.
  static engine::Color PictureColor(int colorId);
};

// A set of pictures: their tube strings joined by ";".
class GifCreatorTool : public engine::Behaviour {
 public:
  std::string datas;

  void InitGifAnimTools();
};

}  // namespace Tolvane
