#pragma once
// Components that move copies of an object along a path of weighted
// sections: straight lines and quadratic curves.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Tolvane {

class BaseScript : public engine::Behaviour {
 public:
  float weight = 1.0f;
  float start = 0.0f, end = 0.0f;
  virtual engine::Vector3 GetPoint(float t) const = 0;
};

class LineScript : public BaseScript {
 public:
  engine::Vector3 startPoint, endPoint;
  engine::Vector3 GetPoint(float t) const override;
};

class CircleScript : public BaseScript {
 public:
  engine::Vector3 startPoint, controlPoint, endPoint;
  engine::Vector3 GetPoint(float t) const override;
};

class TestItem;

class HandleSection : public engine::Behaviour {
 public:
  static constexpr int kCopies = 6;
  std::vector<engine::Ref<BaseScript>> baseScripts;
  engine::Ref<engine::GameObject> go;

  void Awake() override;
  // Spreads [0, 1] over the sections by weight.
  void Layout();
  engine::Vector3 GetPoint(float t) const;
};

class TestItem : public engine::Behaviour {
 public:
  engine::Ref<HandleSection> section;
  float process = 0.0f;
  void Update() override;
};

}  // namespace Tolvane
