#pragma once

namespace engine {

// Registers every component type the engine ships (UI widgets, audio) with the
// TypeRegistry, so templates and scenes can name them. Safe to call again.
void RegisterEngineTypes();

}  // namespace engine
