/*
 * Pushes SDL events at an offscreen window and checks what the engine makes of them, from touches
 * and keys to canvas size, pause and quit. The WindowAppTest fixture starts the engine, then the
 * backend, then attaches the window app, and pushed events wait in the SDL queue until
 * Engine::Step or PumpEvents reads them. The last two tests use no window: one draws a frame on
 * the headless backend, the other checks the canvas scale arithmetic.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/host/RenderLoop.h"
#include "engine/host/SdlWindowApp.h"
#include "engine/input/Input.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

class WindowAppTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetForTests();
    Engine::Init(EngineSettings{});
    backend_ = std::make_unique<SdlRenderBackend>(true);
    RenderSettings s;
    s.width = 320;
    s.height = 200;
    // A skip here leaves SetUp before Attach, but gtest still runs TearDown, so Detach and
    // Shutdown must cope with a start that got only this far.
    if (!backend_->Init(s)) GTEST_SKIP() << "SDL offscreen video could not start";
    SdlWindowApp::Attach(*backend_);
  }
  void TearDown() override {
    // Attach was given the backend by reference, so the app lets go of it before it is shut down.
    SdlWindowApp::Detach();
    if (backend_) backend_->Shutdown();
    ResetForTests();
    Screen::Reset();
  }
  // SDL copies the event into its queue, so the local copy may end with this call.
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  std::unique_ptr<SdlRenderBackend> backend_;
};

TEST_F(WindowAppTest, MouseBecomesTouchZeroWithYUpAndEscapeIsTheBackKey) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 30;
  down.button.y = 50;
  Push(down);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  Engine::Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // SDL counts y down from the top and the engine counts up from the bottom, so 50 in a window 200
  // high becomes 150.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 150));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  Push(wheel);
  Engine::Step();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
}

TEST_F(WindowAppTest, ResizeRefitsScaledCanvasAndCloseQuits) {
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {320, 200};
  scaler->matchWidthOrHeight = 1;  // match height
  // The canvas gets its size during a step, so one must run before the rectangle is read.
  Engine::Step();
  auto* rt = dynamic_cast<RectTransform*>(&root->transform());
  EXPECT_EQ(rt->rect().size(), Vector2(320, 200));

  // This resizes the backend, and the event pushed after it is the notice a real window would
  // send.
  backend_->Resize(640, 400);
  SDL_Event ev{};
  ev.type = SDL_WINDOWEVENT;
  ev.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  Push(ev);
  Engine::Step();
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_EQ(Screen::height(), 400);
  // Matching height gives 400 / 200 = 2. The canvas keeps its 320x200 units because 640x400 is
  // divided by that factor, while the draw list is measured in real pixels.
  EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->scaleFactor(), 2);
  EXPECT_EQ(rt->rect().size(), Vector2(320, 200));
  EXPECT_EQ(RenderLoop::LastList().Width(), 640);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Engine::Step();
  EXPECT_TRUE(Application::quitRequested());
}

// Closing the window is what a phone does before it ends a game: focus lost,
// then paused (when the game saves), once, then quit.
TEST_F(WindowAppTest, ClosingTheWindowGoesToTheBackgroundOnceThenQuits) {
  std::vector<std::string> seen;
  Application::focusChanged().Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  Application::pauseChanged().Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  Application::quitting().Add([&] { seen.push_back("quit"); });
  // Closing a window can bring both this event and SDL_QUIT. With both queued, blur and pause must
  // still be seen just once.
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(close);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // Called directly and not through a step, to read the return value, which is false once a quit
  // has come in.
  EXPECT_FALSE(SdlWindowApp::PumpEvents());
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_TRUE(Application::isPaused());
  EXPECT_FALSE(Application::isFocused());
  // No "quit" yet: the request only sets a flag, and the quitting listeners run in
  // Engine::Shutdown.
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause"}));
  Engine::Shutdown();
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "quit"}));
}

TEST(RenderLoopTest, HeadlessBackendKeepsTheFrameAndRefusesScreenshots) {
  ResetForTests();
  Engine::Init(EngineSettings{});
  HeadlessRenderBackend headless;
  RenderSettings s;
  s.width = 200;
  s.height = 100;
  headless.Init(s);
  RenderLoop::Attach(&headless);
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  GameObject* img = GameObject::CreateWith<RectTransform>("img", &root->transform());
  img->AddComponent<Image>();
  Engine::Step();
  EXPECT_EQ(headless.FramesPresented(), 1);
  // An Image with nothing set on it still draws one quad.
  ASSERT_EQ(headless.LastFrame().Quads().size(), 1u);
  EXPECT_FLOAT_EQ(headless.LastFrame().Quads()[0].v[0].x, 50);  // 100x100 centred on 200x100
  // There are no pixels to save, so the call must report failure.
  EXPECT_FALSE(headless.SaveScreenshot("/nonexistent/shot.png"));
  RenderLoop::Detach();
  ResetForTests();
  Screen::Reset();
}

TEST(CanvasScalerTest, ScaleFactorForScreenSizes) {
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    Vector2 screen;
    float scale;
  };
  // Against the 720x1280 reference, a 1440x1280 screen has a width ratio of 2 and a height ratio
  // of 1. Match 0 takes the first and match 1 the second, while 0.5 gives their geometric mean,
  // the root of 2, and not 1.5. Expand takes the smaller ratio and Shrink the larger. A screen of
  // zero size counts as one pixel, so the scale stays above zero.
  const Case cases[] = {
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {1440, 1280}, 2},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, {1440, 1280}, 1},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1440, 1280}, 1.41421356f},
      {CanvasScaler::ScreenMatchMode::Expand, 0, {1440, 1280}, 1},
      {CanvasScaler::ScreenMatchMode::Shrink, 0, {1440, 1280}, 2},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {0, 0}, 1 / 720.0f},
  };
  // Used without a game object, as ComputeScale works here from the fields set below and its
  // arguments.
  CanvasScaler scaler;
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {720, 1280};
  for (const auto& c : cases) {
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ComputeScale(c.screen, 96), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y << " m" << c.match;
  }
}

}  // namespace
