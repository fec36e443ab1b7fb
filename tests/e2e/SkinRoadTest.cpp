// A tube skin on the running game: after the first level the player buys a
// random tube skin with coins (through the skin owner: the skin screen is not
// built yet), plays on, and the board of the next level wears the skin bought.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "HostProcess.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/level/LevelControl.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "tests/e2e/ChildProbe.h"
#include "tests/e2e/PlayDirs.h"

namespace {

namespace fs = std::filesystem;
using Tolvane::NewSkinUIControl;

// The tube frames the board drew, before and after the buy (read in the game's process).
struct Probe {
  int boughtId = 0, boughtRes = 0, coinsLeft = -1;
  bool bought = false, frameSeenAfter = false;
  bool oldFrameAfter = false;  // the last board seen still had a tube in the default frame
  std::string FrameName(int res) const { return "cupFrame_" + std::string(res < 10 ? "0" : "") + std::to_string(res); }
  void Look() {
    if (!NewSkinUIControl::HasInstance() || !NewSkinUIControl::I()->cupSkinControl) return;
    if (!Tolvane::LevelControl::HasInstance()) return;
    auto* level = Tolvane::LevelControl::I();
    auto& cup = *NewSkinUIControl::I()->cupSkinControl;
    if (!bought && level->CurLevelIndex() >= 2) {
      level->AddCoin(cup.unlockCoinParam);
      const int before = level->CurCoinNum();
      bought = cup.CheckRandomIsCanUnlockByCoin([this](Tolvane::NewSkinConst::SkinType, int res) { boughtRes = res; });
      boughtId = cup.CurUseSkinId();
      coinsLeft = before - level->CurCoinNum();
      return;
    }
    if (!bought) return;
    // The last frame that showed tubes tells what the board of level 2 wore.
    bool anyFrame = false, defaultFrame = false;
    for (auto* image : engine::GameObject::FindObjectsOfType<engine::Image>()) {
      auto* sprite = image->sprite();
      auto* texture = sprite ? sprite->texture() : nullptr;
      if (!texture || !image->enabled()) continue;
      const std::string& name = texture->Name();
      if (name.find("cupFrame_") == std::string::npos) continue;
      anyFrame = true;
      if (name.find(FrameName(boughtRes)) != std::string::npos) frameSeenAfter = true;
      if (name.find(FrameName(1)) != std::string::npos) defaultFrame = true;
    }
    if (anyFrame) oldFrameAfter = defaultFrame;
  }
  void Write(const fs::path& file) const {
    std::ofstream(file) << bought << " " << boughtId << " " << boughtRes << " " << coinsLeft << " " << frameSeenAfter
                        << " " << oldFrameAfter << "\n";
  }
  static Probe Read(const fs::path& file) {
    Probe p;
    std::ifstream(file) >> p.bought >> p.boughtId >> p.boughtRes >> p.coinsLeft >> p.frameSeenAfter >> p.oldFrameAfter;
    return p;
  }
};

TEST(SkinRoad, ATubeSkinBoughtWithCoinsIsWornByTheNextLevelsBoard) {
  const fs::path dir = e2e::FreshDir("skin-road");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 2;
  o.errorFile = (dir / "errors.txt").string();
  const e2e::ChildProbe<Probe> probe(dir / "probe.txt");
  o.onFrame = probe.OnFrame();
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  const Probe seen = probe.Read();
  ASSERT_TRUE(seen.bought) << "the buy went through after level 1";
  EXPECT_GT(seen.coinsLeft, 0) << "the buy was paid for";
  EXPECT_NE(seen.boughtId, 101) << "a skin other than the default one is in use";
  EXPECT_TRUE(seen.frameSeenAfter) << "the board drew the bought tube's frame " << seen.FrameName(seen.boughtRes);
  EXPECT_FALSE(seen.oldFrameAfter) << "no tube of the last board kept the default frame";
  e2e::ExpectSavesSound(dir / "data", play.result);
}

}  // namespace
