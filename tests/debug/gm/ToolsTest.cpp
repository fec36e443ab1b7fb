// The level designer's tile reader and the tuning helper.

#include <gtest/gtest.h>

#include <memory>

#include "game/board/control/AdjustToolMono.h"
#include "debug/gm/ReadBlockData.h"
#include "debug/gm/Tilemap.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/stick/CupStickControl.h"
#include "game/foundation/services/SkinServices.h"
#include "engine/core/GameObject.h"
#include "tests/debug/DebugFixture.h"

namespace {

// Checks two tools as components on a bare GameObject, one that logs a tile map and one that
// offers tuning values through static calls. The reader does its work when the engine steps, so
// the tiles are set before that. The tuning tool's instance lives and dies with its object, while
// its offsets come from the board and stick controls, shared singletons that the last test creates
// and resets itself.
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
  // Column 0 is listed from row 0 to 2 before column 1; row by row the text would be
  // red,green,blue,blue.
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

TEST_F(Tools, TheTuningToolReadsTheBoardsOffsetsOnlyWhileItsControlIsThere) {
  // Asking must not create the controls: with none there, the answer is empty.
  EXPECT_FALSE(Tolvane::AdjustToolMono::curCupOffsetSp().has_value());
  EXPECT_FALSE(Tolvane::AdjustToolMono::curCupOffsetSp_Stick().has_value());

  Tolvane::StickSettings settings;
  settings.curCupOffsetSp = {{3, 4}, {5, 6}};
  Tolvane::CupStickControl::Instance().ApplySettings(settings);
  EXPECT_EQ(Tolvane::AdjustToolMono::curCupOffsetSp_Stick(), (Tolvane::AdjustToolMono::Offsets{{3, 4}, {5, 6}}));

  Tolvane::SkinServices().Install(std::make_unique<Tolvane::NoSkins>());  // the board asks for its skin
  // Merely fetching the instance creates the board control, and its offsets become readable.
  Tolvane::CupCtrl::Instance();
  EXPECT_TRUE(Tolvane::AdjustToolMono::curCupOffsetSp().has_value());
  Tolvane::CupStickControl::ResetInstance();
  Tolvane::CupCtrl::ResetInstance();
  EXPECT_FALSE(Tolvane::AdjustToolMono::curCupOffsetSp().has_value());
}

}  // namespace
