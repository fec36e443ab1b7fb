#pragma once
// A 2D polygon on an object, in its local space plus an offset, that answers
// whether a world point lies inside (even-odd rule; edges count as inside
// only where the crossing test puts them). Used as a touch area.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

class PolygonCollider2D : public Behaviour {
 public:
  std::vector<Vector2> points;
  Vector2 offset;

  bool OverlapPoint(Vector2 world) const {
    Vector3 l = transform().InverseTransformPoint({world.x, world.y, 0});
    return ContainsLocal({l.x - offset.x, l.y - offset.y});
  }
  bool ContainsLocal(Vector2 p) const {
    bool in = false;
    size_t n = points.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Vector2 &a = points[i], &b = points[j];
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return n >= 3 && in;
  }
};

}  // namespace engine
