/*
 * Keeps one process-wide list of layer names in which a name's position is its id. Lookups scan
 * that list, and replacing or resetting it also clears the record of names already warned about.
 * Ids therefore hold only until the list next changes.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Debug.h"

namespace engine {

namespace {

const char* const kDefault = "Default";

// The layers this game's canvases name: the screen layers of the UI root, in
// their stacking order, with the line effects and covers on "Top".
std::vector<std::string> ProjectLayers() {
  return {kDefault, "UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage", "Top"};
}

struct State {
  std::vector<std::string> names = ProjectLayers();
  std::set<std::string> warned;
};

State& S() {
  static State s;
  return s;
}

int Find(const std::vector<std::string>& names, const std::string& name) {
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

const std::vector<std::string>& SortingLayer::layers() { return S().names; }

// Keeps the first of each repeated name and puts "Default" in front when it is missing, which
// shifts the rest up: {"A", "B", "A"} becomes {"Default", "A", "B"}, so A gets id 1. The fallback
// in GetLayerValueFromName relies on "Default" being present.
void SortingLayer::SetLayers(std::vector<std::string> names) {
  std::vector<std::string> unique;
  for (auto& n : names)
    if (Find(unique, n) < 0) unique.push_back(std::move(n));
  if (Find(unique, kDefault) < 0) unique.insert(unique.begin(), kDefault);
  S().names = std::move(unique);
  S().warned.clear();
}

void SortingLayer::Reset() {
  S().names = ProjectLayers();
  S().warned.clear();
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
  auto& s = S();
  const int at = Find(s.names, name);
  if (at >= 0) return at;
  if (s.warned.insert(name).second) Debug::LogWarning("SortingLayer: no layer named \"" + name + "\", drawn on Default");
  return Find(s.names, kDefault);
}

// Gives -1 for an unknown name, without the fallback and warning of GetLayerValueFromName.
int SortingLayer::NameToID(const std::string& name) { return Find(S().names, name); }

std::string SortingLayer::IDToName(int id) { return IsValid(id) ? S().names[static_cast<size_t>(id)] : kDefault; }

bool SortingLayer::IsValid(int id) { return id >= 0 && static_cast<size_t>(id) < S().names.size(); }

}  // namespace engine
