#pragma once
// Registers the UI component types and their fields with the TypeRegistry, so
// object templates can name them ("Image", "Text", "Button", ...) and
// Instantiate copies them. Safe to call more than once.

namespace engine {

void RegisterUITypes();

}  // namespace engine
