#pragma once
// The mesh a graphic builds before it is drawn: vertices in the graphic's
// local space and triangles over them. Mesh effects on the same object get
// it in turn and may change, add or replace vertices. Text gives four
// corners per glyph (top-left, top-right, bottom-right, bottom-left) and two
// triangles, so its triangle stream holds six vertices per glyph in the order
// top-left, top-right, bottom-right, bottom-right, bottom-left, top-left.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Vector3 normal{0, 0, -1};
  Vector4 tangent{1, 0, 0, -1};
  Color32 color{255, 255, 255, 255};
  Vector4 uv0, uv1, uv2, uv3;
};

class VertexHelper {
 public:
  int currentVertCount() const { return static_cast<int>(verts_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }
  void Clear() {
    verts_.clear();
    indices_.clear();
  }
  void PopulateUIVertex(UIVertex& v, int i) const { v = verts_.at(static_cast<size_t>(i)); }
  void SetUIVertex(const UIVertex& v, int i) { verts_.at(static_cast<size_t>(i)) = v; }
  void AddVert(const UIVertex& v) { verts_.push_back(v); }
  void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
  // Four corners in order around the quad, as two triangles (0,1,2) (2,3,0).
  void AddUIVertexQuad(const UIVertex (&q)[4]);
  // The triangles as a flat list, three vertices each.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  // Adds the list as triangles, three vertices each.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  const std::vector<UIVertex>& Vertices() const { return verts_; }
  const std::vector<int>& Indices() const { return indices_; }

 private:
  std::vector<UIVertex> verts_;
  std::vector<int> indices_;
};

}  // namespace engine
