#pragma once
// A component that changes the mesh of the graphic on its object each time
// the graphic builds it (text gradients, outline preparation). Text with such
// a component on its object is built glyph by glyph as a mesh.

#include "engine/core/Behaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Behaviour {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;
  // Whether the pass runs while the component is disabled (an outline's does).
  virtual bool ModifiesWhenInactive() const { return false; }
  Graphic* graphic() const;
};

}  // namespace engine
