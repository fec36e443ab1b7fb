// The level designer's tile reader and the tuning helper.

#include <gtest/gtest.h>

#include "debug/gm/AdjustToolMono.h"
#include "debug/gm/ReadBlockData.h"
#include "debug/gm/Tilemap.h"
#include "engine/core/GameObject.h"
#include "tests/debug/DebugFixture.h"

namespace {

class Tools : public debugtest::DebugFixture {};

TEST_F(Tools, TheTileReaderLogsTheObjectAndItsTilesColumnByColumn) {
  auto* go = engine::GameObject::Create("Level7");
  auto* map = go->AddComponent<Tolvane::Tilemap>();
  map->SetTile(0, 0, "red");
  map->SetTile(0, 1, "blue");
  map->SetTile(0, 2, "blue");
  map->SetTile(1, 0, "green");
  go->AddComponent<Tolvane::ReadBlockData>();
  engine::Engine::Step();
  EXPECT_TRUE(Logged("Level7:red,blue,blue,green"));
}

TEST_F(Tools, TheTuningHelperIsTheInstanceWhileItsObjectLives) {
  EXPECT_EQ(Tolvane::AdjustToolMono::instance(), nullptr);
  auto* go = engine::GameObject::Create("Adjust");
  auto* tool = go->AddComponent<Tolvane::AdjustToolMono>();
  EXPECT_EQ(Tolvane::AdjustToolMono::instance(), tool);
  EXPECT_TRUE(Tolvane::AdjustToolMono::EventSystemIsNull());
  Tolvane::AdjustToolMono::DebugEventSystem();
  EXPECT_TRUE(Logged("当前EventSystem:null"));
  engine::Object::DestroyImmediate(go);
  EXPECT_EQ(Tolvane::AdjustToolMono::instance(), nullptr);
}

}  // namespace
