#pragma once
// A board picture test: the board wears the packed art, and its shot is
// compared with tests/game/board/reference/<file> (TOLVANE_UPDATE_REFERENCE=1
// rewrites it).


#include <gtest/gtest.h>

#include <string>

#include "game/foundation/config/ConfigMgr.h"
#include "tests/game/board/picture/PackedArt.h"
#include "tests/support/ScreenCompare.h"
#include "tests/support/UiShot.h"

namespace boardtest {

template <class Stage>
class PictureFixture : public Stage {
 protected:
  // The atlas sprites of the layouts.
  void WearAtlasArt() {
    this->ui->atlasSprite = [this](const std::string& atlas, const std::string& name) { return art.AtlasSprite(atlas, name); };
    this->pool.lookup = [this](const std::string& name, std::string_view) -> engine::Object* {
      const auto slash = name.find('/');
      return slash == std::string::npos ? nullptr : art.AtlasSprite(name.substr(0, slash), name.substr(slash + 1));
    };
  }
  // The tube skins' pictures at the first skin's inside alpha, and the atlases.
  void WearTubeArt() {
    this->skins->picture = [this](const std::string& path) { return art.Picture(path); };
    this->skins->insideAlpha =
        static_cast<float>(Tolvane::ConfigMgr::Instance().settingConfig->cupInsideAlphs.at(0)) / 255.0f;
    WearAtlasArt();
  }
  // Shoots the UI into the scratch folder as `file` (kept in `shot`) and
  // compares it with its reference; skips the test when no offscreen video
  // could start.
  void ShootAndCompare(const std::string& file) {
    shot = testsupport::ShotPath("", file);
    if (!testsupport::ShootUi(shot)) GTEST_SKIP() << "SDL offscreen video could not start";
    EXPECT_TRUE(testsupport::MatchesPicture(shot, std::string(TOLVANE_SOURCE_DIR) + "/tests/game/board/reference/" + file));
  }

  PackedArt art;
  std::string shot;
};

}  // namespace boardtest
