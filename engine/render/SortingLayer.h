#pragma once
// The project's sorting layers. Canvases and renderers draw layer by layer in
// the list's order, then by their order within the layer. A layer's id is its
// place in the list; an unknown name draws on "Default".

#include <string>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  // The project's list, lowest first.
  static const std::vector<std::string>& layers();
  // Replaces the list ("Default" is added first when missing); tests restore it with Reset.
  static void SetLayers(std::vector<std::string> names);
  static void Reset();

  // The place of a layer in the list; an unknown name takes "Default"'s place (logged once per name).
  static int GetLayerValueFromName(const std::string& name);
  static int NameToID(const std::string& name);
  // The name of a layer id; an unknown id is "Default".
  static std::string IDToName(int id);
  static bool IsValid(int id);
};

}  // namespace engine
