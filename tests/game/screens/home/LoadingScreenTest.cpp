// The loading screen on the real UI module: its bar waits for the screen's
// atlas, but not for ever; when the bar is full the title opens, and the
// title's arrival jumps the bar to full and closes the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "game/board/views/LoadCupAnim.h"
#include "game/screens/home/LoadingUI.h"
#include "tests/game/screens/home/HomeStage.h"

namespace hometest {
namespace {

using UI::MainMenu::LoadingUI;

// The shipped resources, but the loading screen's atlas never answers.
struct SilentLoadingAtlas final : GameFramework::ResourcesUIAssetLoader {
  // Drops the done callback for a path that contains "LoadingUI", so whoever asked for that atlas
  // gets neither a result nor an error. Other paths go to the base loader, which keeps the hub and
  // the later screens loading as usual.
  void LoadAtlas(const std::string& path, bool now, std::function<void(engine::SpriteAtlas*)> done) override {
    if (path.find("LoadingUI") != std::string::npos) return;
    ResourcesUIAssetLoader::LoadAtlas(path, now, std::move(done));
  }
};

class LoadingScreen : public HomeStage {
 protected:
  std::shared_ptr<LoadingUI> Open() {
    auto loading = std::dynamic_pointer_cast<LoadingUI>(ui->Open("Tolvane.UI.MainMenu", "LoadingUI", {}));
    EXPECT_NE(loading, nullptr);
    return loading;
  }
  // Reads the names recorded by UiHomeServices rather than the open screens, so it stays true once
  // "HomeUI" has been asked for, even if that screen has closed since.
  bool TitleOpened() const {
    return std::find(homeServices->opened.begin(), homeServices->opened.end(), "HomeUI") != homeServices->opened.end();
  }
  // Turns seconds into frames at 60 a second. The cast cuts off a part frame, so the tests add or
  // take off frames around the result instead of hitting the exact one.
  static int FramesOf(float seconds) { return static_cast<int>(seconds * 60.0f); }
};

TEST_F(LoadingScreen, AnAtlasThatNeverArrivesHoldsTheBarOnlyForTheBoundedWait) {
  // The loader has to be swapped before Open, or the screen's request would go to the shipped one
  // and be answered.
  GameFramework::UIAssets::Install(std::make_unique<SilentLoadingAtlas>());
  auto loading = Open();
  ASSERT_NE(loading, nullptr);
  // Stops half a second short of the wait's end. The 40 frames that follow land 10 frames past it,
  // so the start of the bar is caught within a narrow window.
  Frames(FramesOf(LoadingUI::AtlasWaitSeconds) - 30);
  EXPECT_FALSE(loading->barRunning()) << "the bar starts before the wait is over";
  Frames(40);
  EXPECT_TRUE(loading->barRunning()) << "the bar waits for ever";
  EXPECT_FALSE(TitleOpened());
  Frames(FramesOf(LoadingUI::BarSeconds) + 10);
  EXPECT_TRUE(TitleOpened()) << "a full bar leads on to the title";
}

TEST_F(LoadingScreen, TheBarRunsSixSecondsBeforeTheTitleOpens) {
  auto loading = Open();
  ASSERT_NE(loading, nullptr);
  Frames(10);
  EXPECT_TRUE(loading->barRunning());
  // With the 10 frames above this is 20 frames short of a full bar counted from opening. The next
  // 40 go 20 frames past it, which leaves room for the few frames the atlas takes.
  Frames(FramesOf(LoadingUI::BarSeconds) - 30);
  EXPECT_FALSE(TitleOpened());
  Frames(40);
  EXPECT_TRUE(TitleOpened());
}

TEST_F(LoadingScreen, CloseProAnimJumpsTheBarToFullAndClosesTheScreenWithoutEnteringTheGame) {
  auto loading = Open();
  ASSERT_NE(loading, nullptr);
  Frames(60);
  loading->CloseProAnim();
  Frames(20);
  EXPECT_EQ(ui->GetUI<LoadingUI>(), nullptr) << "the screen stays open";
  // Runs a further full bar length. A bar tween that outlived the close would reach its end in
  // this time and ask for the title.
  Frames(FramesOf(LoadingUI::BarSeconds));
  EXPECT_FALSE(TitleOpened()) << "the killed six-second bar still entered the game";
}

// The tube stays hidden until the bar starts, then slides, fills and loops.
TEST_F(LoadingScreen, TheTubeStartsMovingWithTheBar) {
  GameFramework::UIAssets::Install(std::make_unique<SilentLoadingAtlas>());
  auto loading = Open();
  ASSERT_NE(loading, nullptr);
  Frames(5);
  auto tubes = loading->gameObject()->GetComponentsInChildren<LoadCupAnim>(true);
  ASSERT_EQ(tubes.size(), 1u) << "the loading screen has no tube animation";
  LoadCupAnim* tube = tubes.front();
  EXPECT_FALSE(tube->moving());
  EXPECT_EQ(tube->alpha(), 0.0f) << "the tube shows before the bar starts";
  // A full wait plus 10 frames on top of the 5 already run, so the bar has started by now although
  // the atlas has not answered.
  Frames(FramesOf(LoadingUI::AtlasWaitSeconds) + 10);
  ASSERT_TRUE(loading->barRunning());
  EXPECT_TRUE(tube->moving());
  auto& rect = static_cast<engine::RectTransform&>(tube->transform());
  const float x0 = rect.anchoredPosition().x;
  Frames(60);
  EXPECT_GT(rect.anchoredPosition().x, x0) << "the tube does not slide";
  EXPECT_GT(tube->alpha(), 0.0f);
  // The water is found by its place as the tube's second child, so a new order of children in the
  // layout breaks this line.
  auto* water = tube->transform().GetChild(1)->gameObject().GetComponent<engine::Image>();
  ASSERT_NE(water, nullptr);
  EXPECT_GT(water->fillAmount(), 0.0f) << "the tube does not fill";
}

}  // namespace
}  // namespace hometest
