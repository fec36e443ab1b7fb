/*
 * Resolves named model nodes from references set by code or from layout paths. The three lists are
 * matched by index, and GetNode searches a map built from them on first use.
 */
#include "ui/core/ModelOutlet.h"

namespace GameFramework {

std::vector<ModelOutlet::ModelOutletInfo> ModelOutlet::OutletInfos() const {
  std::vector<ModelOutletInfo> out;
  out.reserve(names.size());
  auto& self = const_cast<ModelOutlet&>(*this).transform();
  for (size_t i = 0; i < names.size(); ++i) {
    ModelOutletInfo info{names[i], {}};
    if (i < nodes.size() && nodes[i]) {
      info.transform = nodes[i];
    } else if (i < nodePaths.size()) {
      info.transform = nodePaths[i].empty() ? &self : self.Find(nodePaths[i]);
    }
    out.push_back(std::move(info));
  }
  return out;
}

void ModelOutlet::Add(const std::string& name, engine::Transform* node) {
  names.push_back(name);
  nodePaths.resize(names.size());
  // Pads the entries that have only a path, so the new node lands at its name's index: after two
  // layout names it goes to index 2.
  nodes.resize(names.size() - 1);
  nodes.emplace_back(node);
  // Makes the next GetNode rebuild the map; direct edits to the lists don't.
  mapped_ = false;
}

engine::Transform* ModelOutlet::GetNode(const std::string& name) {
  if (!mapped_) {
    nodeMap_.clear();
    // The first entry of a name wins, as the layout lists them.
    for (auto& info : OutletInfos()) nodeMap_.emplace(info.NodeName, info.transform);
    mapped_ = true;
  }
  auto it = nodeMap_.find(name);
  return it == nodeMap_.end() ? nullptr : it->second.Get();
}

}  // namespace GameFramework
