#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/host/Engine.h"

namespace {

// Templates name engine components by type; every one the engine ships must be
// known once the engine is up, also after the registry was reset.
TEST(EngineTypes, EngineInitRegistersTheShippedComponentTypes) {
  engine::TypeRegistry::Instance().Reset();
  engine::Engine::Init(engine::EngineSettings{});
  for (const char* name : {"RectTransform", "Canvas", "Image", "Text", "Button", "ScrollRect", "AudioSource"}) {
    EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name;
  }
  engine::Engine::Init(engine::EngineSettings{});  // again: no duplicate registration trouble
  EXPECT_NE(engine::TypeRegistry::Instance().Find("Image"), nullptr);
  engine::ResetForTests();
}

}  // namespace
