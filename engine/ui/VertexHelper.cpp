/*
 * Converts between the indexed mesh and flat triangle lists; going through a list unshares
 * corners, so a quad's four vertices become six.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::AddUIVertexQuad(const UIVertex (&q)[4]) {
  const int base = currentVertCount();
  for (const auto& v : q) verts_.push_back(v);
  AddTriangle(base, base + 1, base + 2);
  AddTriangle(base + 2, base + 3, base);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (int i : indices_)
    if (i >= 0 && i < currentVertCount()) stream.push_back(verts_[static_cast<size_t>(i)]);
}

// Indices start after the existing vertices. With 7 vertices, two triangles are added and the
// seventh stays unindexed.
void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  const int base = currentVertCount();
  verts_.insert(verts_.end(), stream.begin(), stream.end());
  for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3) AddTriangle(base + i, base + i + 1, base + i + 2);
}

}  // namespace engine
