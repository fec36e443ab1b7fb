#include <gtest/gtest.h>
#include "framework/services/TestResets.h"

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "framework/pools/GameObjectPool.h"

using namespace GameFramework;

TEST(GameObjectPool, RecycledObjectsComeBackByName) {
  engine::ResetForTests();
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine::Init(engine::EngineSettings{});
  GameFramework::TestResets::Run("GameObjectPool");
  auto& pool = GameObjectPool::GetInstance();
  auto* go = engine::GameObject::Create("Star");
  pool.RecycleObj(go);
  EXPECT_FALSE(go->activeSelf());
  auto* back = pool.GetObj("Star", {1, 2, 3}, "Prefabs/");
  EXPECT_EQ(back, go);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(go->transform().position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(pool.GetObj("NoSuchTemplate", {}, "Prefabs/"), nullptr);
  GameFramework::TestResets::Run("GameObjectPool");
  engine::ResetForTests();
}
