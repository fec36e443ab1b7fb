// Screen fitting, the scene fade, the over-UI test, row
// positions, list refresh and the generic helpers.

#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ScreenPoint.h"
#include "engine/core/Time.h"
#include "framework/services/TestResets.h"
#include "engine/tween/TransformTweens.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/assets/ObjectTemplate.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/core/ClickIsOverUI.h"
#include "ui/core/GenericMembers.h"
#include "ui/core/ScreenFitting.h"
#include "ui/core/TransitionAnima.h"
#include "ui/core/UIUtils.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/ButtonScale.h"
#include "ui/input/UIExtension.h"

namespace uitest {
namespace {

using Tolvane::UtilityHelper;

TEST(UiScreenFitting, CoverNotchAndCameraSizes) {
  // The larger of the two ratios wins: 1560 / 2048 beats 720 / 2048, so the square image becomes
  // 1560 on both sides and overhangs the width.
  EXPECT_EQ(UIBGScaler::CoverSize({720, 1560}, {2048, 2048}), (engine::Vector2{1560, 1560}));
  // 900 / 1024 is larger than 1600 / 2048, so the height fits exactly and the width becomes 2048 *
  // 900 / 1024 = 1800.
  EXPECT_EQ(UIBGScaler::CoverSize({1600, 900}, {2048, 1024}), (engine::Vector2{1800, 900}));
  EXPECT_EQ(AdaptiveBangs::NotchHeight(1080, 2160, true), 0);  // exactly 2.0
  // 2340 / 1080 is about 2.17, above the limit of 2.0 that the line before shows to be exclusive.
  // The landscape call below swaps the sides and gets the same height.
  EXPECT_EQ(AdaptiveBangs::NotchHeight(1080, 2340, true), 85);
  EXPECT_EQ(AdaptiveBangs::NotchHeight(2340, 1080, false), 85);
  // At the design width of 720 this screen is 720 * 2340 / 1080 = 1560 high, and 1560 / 1280 =
  // 1.21875.
  EXPECT_FLOAT_EQ(CameraAdjust::AdjustScale(1080, 2340), 1.21875f);
  EXPECT_FLOAT_EQ(CameraAdjust::AdjustScale(1080, 1920), 1.0f);
  // Showing 7.2 units of width takes a half height of 7.2 * 2340 / 1080 / 2 = 7.8. The landscape
  // screen below would need only 2.025, so the given 6.4 stays as the minimum.
  EXPECT_FLOAT_EQ(ScreenFitCamera::OrthographicSize(6.4f, 7.2f, 1080, 2340), 7.8f);
  EXPECT_FLOAT_EQ(ScreenFitCamera::OrthographicSize(6.4f, 7.2f, 1280, 720), 6.4f);
}

// The background covers the canvas and sits on the screen's centre, also under
// a parent off the centre and on a canvas drawn through a camera.
TEST_F(UifwTest, BackgroundCoversTheCanvasCentredOnTheScreen) {
  for (bool throughCamera : {false, true}) {
    // Matching by width gives a scale of 1080 / 720 = 1.5, which turns 2340 pixels into 1560
    // canvas units.
    engine::Screen::SetResolution(1080, 2340);
    auto* canvasObject = MakeCanvas();
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    engine::Camera* cam = nullptr;
    if (throughCamera) {
      cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
      // With the camera off the origin, a result that ignored its position would miss the screen's
      // centre.
      cam->transform().SetPosition({2, -1, -10});
      cam->orthographicSize = 6.4f;
      canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(cam);
    }
    auto* panel = engine::GameObject::CreateWith<engine::RectTransform>("panel", &canvasObject->transform());
    auto* panelRect = dynamic_cast<engine::RectTransform*>(&panel->transform());
    // Anchored by its lower left corner, the panel has its centre at (300, 400) units, or pixel
    // (450, 600). A background that merely kept its parent's centre would fail the checks below.
    panelRect->SetAnchors({0, 0}, {0, 0});
    panelRect->SetPivot({0, 0});
    panelRect->SetSizeDelta({400, 400});
    panelRect->SetAnchoredPosition({100, 200});
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("bg", &panel->transform());
    auto* bgRect = dynamic_cast<engine::RectTransform*>(&bg->transform());
    // The scaler reads rectangles, so the canvas and panel need their final sizes before it runs.
    engine::UISystem::Instance().UpdateLayout();
    bg->AddComponent<UIBGScaler>()->Scaler();
    EXPECT_EQ(bgRect->sizeDelta(), (engine::Vector2{1560, 1560})) << throughCamera;  // the canvas is 720 x 1560
    // Goes from the background's pivot to world space and then to pixels, through the camera or,
    // when cam is null, without one. Half of 1080 x 2340 is the expected (540, 1170).
    const engine::Vector2 centre = engine::ScreenPoint::FromWorld(cam, bgRect->TransformPoint({0, 0, 0}));
    EXPECT_NEAR(centre.x, 540, 0.05f) << throughCamera;
    EXPECT_NEAR(centre.y, 1170, 0.05f) << throughCamera;
    engine::Object::DestroyImmediate(canvasObject);
    // The camera is not a child of the canvas, so destroying the canvas would leave it for the
    // next round.
    if (cam) engine::Object::DestroyImmediate(&cam->gameObject());
  }
}

// Expected results for one screen size. fitSize is the larger of 6.4 and 3.6 * h / w; manualHeight
// is 720 * h / w rounded, but at least 1280; scale is manualHeight / 1280. For 720 x 1600 that
// gives 8.0, 1600 and 1.25.
struct CameraFitCase {
  int w, h;
  float fitSize;  // ScreenFitCamera from 6.4
  int manualHeight;
  float scale;  // CameraAdjust
};

class CameraFitTest : public UifwTest, public testing::WithParamInterface<CameraFitCase> {
 protected:
  // Sets both the orthographic size and the field of view whatever the projection, so a test can
  // see that the value not in use stays as it was.
  static engine::Camera* MakeCamera(bool orthographic) {
    auto* cam = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    cam->transform().SetPosition({0, 0, -10});
    cam->orthographic = orthographic;
    cam->orthographicSize = 6.4f;
    cam->fieldOfView = 60;
    return cam;
  }
};

TEST_P(CameraFitTest, CamerasKeepTheDesignWidthAndGrowWithTallScreensOnTheirFirstFrame) {
  const CameraFitCase& c = GetParam();
  engine::Screen::SetResolution(c.w, c.h);
  auto* fit = MakeCamera(true);
  fit->gameObject().AddComponent<ScreenFitCamera>();
  auto* ortho = MakeCamera(true);
  ortho->gameObject().AddComponent<CameraAdjust>();
  auto* persp = MakeCamera(false);
  persp->gameObject().AddComponent<CameraAdjust>();
  // The components do their fitting in this frame; before it the cameras still hold the values
  // from MakeCamera.
  Frames(1);
  EXPECT_NEAR(fit->orthographicSize, c.fitSize, 1e-4f);
  // The design's 7.2 units of width are on screen.
  EXPECT_GE(fit->WorldToScreenPoint({-3.6f, 0, 0}).x, -0.01f);
  // On 1080 x 2340 the visible half width is 7.8 * 1080 / 2340 = 3.6, so both points lie exactly
  // on the screen's borders. The 0.01 pixel absorbs float error.
  EXPECT_LE(fit->WorldToScreenPoint({3.6f, 0, 0}).x, c.w + 0.01f);
  EXPECT_EQ(CameraAdjust::ManualHeightFor(c.w, c.h, 720, 1280), c.manualHeight);
  EXPECT_FLOAT_EQ(ortho->orthographicSize, 6.4f * c.scale);
  EXPECT_FLOAT_EQ(persp->fieldOfView, 60 * c.scale);
  // A perspective camera is adjusted through its field of view alone.
  EXPECT_FLOAT_EQ(persp->orthographicSize, 6.4f);
  // Fitted once: a later resize leaves them.
  engine::Screen::SetResolution(c.w, c.h * 2);
  // Fitting again would show here: 720 x 1280 becomes 720 x 2560, which would need a size of 12.8
  // instead of 6.4.
  Frames(1);
  EXPECT_NEAR(fit->orthographicSize, c.fitSize, 1e-4f);
  EXPECT_FLOAT_EQ(ortho->orthographicSize, 6.4f * c.scale);
}

// Screens wider than the design keep the design size: 1200 x 1600 would need only 3.6 * 1600 /
// 1200 = 4.8, below the minimum of 6.4. In the last two rows only the manual height is rounded, so
// fitSize keeps the exact ratio.
INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         testing::Values(CameraFitCase{1080, 2340, 7.8f, 1560, 1.21875f},
                                         CameraFitCase{720, 1280, 6.4f, 1280, 1},
                                         CameraFitCase{1080, 1920, 6.4f, 1280, 1},
                                         CameraFitCase{1200, 1600, 6.4f, 1280, 1},   // wider than the design
                                         CameraFitCase{1280, 720, 6.4f, 1280, 1},    // landscape
                                         CameraFitCase{720, 1600, 8.0f, 1600, 1.25f},
                                         // 1280.5 and 1281.5 round to the even neighbour
                                         CameraFitCase{1440, 2561, 7.2f * 2561 / 2880, 1280, 1},
                                         CameraFitCase{1440, 2563, 7.2f * 2563 / 2880, 1282, 1282.0f / 1280}));

struct AdaptCase {
  int w, h;
  float match;
};
class CanvasAdaptiveTest : public UifwTest, public testing::WithParamInterface<AdaptCase> {};

TEST_P(CanvasAdaptiveTest, WiderThanDesignMatchesHeight) {
  const AdaptCase& c = GetParam();
  engine::Screen::SetResolution(c.w, c.h);
  // Starts at 0.5, which is neither expected value, so the check below proves that the component
  // wrote the match. No frame runs in between, so it must do so while being added.
  auto* canvas = MakeCanvas(0.5f);
  auto* adaptive = canvas->AddComponent<CanvasAdaptive>();
  EXPECT_TRUE(AppSetting::IsPortrait);
  EXPECT_FLOAT_EQ(canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, c.match);
  // The fitter it adds follows the screen in the same mode.
  auto* fitter = canvas->GetComponent<engine::AspectRatioFitter>();
  ASSERT_NE(fitter, nullptr);
  EXPECT_EQ(adaptive->aspectFitter(), fitter);
  EXPECT_EQ(fitter->aspectMode(), c.match == 1 ? engine::AspectRatioFitter::AspectMode::HeightControlsWidth
                                               : engine::AspectRatioFitter::AspectMode::WidthControlsHeight);
  EXPECT_FLOAT_EQ(fitter->aspectRatio(), static_cast<float>(c.w) / c.h);
  engine::Screen::SetResolution(1200, 1600);  // a resize is applied in the next frame
  Frames(1);
  EXPECT_FLOAT_EQ(canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, 1.0f);
  EXPECT_EQ(fitter->aspectMode(), engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
  EXPECT_FLOAT_EQ(fitter->aspectRatio(), 0.75f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasAdaptiveTest, testing::Values(AdaptCase{1080, 1920, 0}, AdaptCase{1200, 1600, 1}));

TEST_F(UifwTest, TransitionCoversOnHideAndUncoversOnShow) {
  // The transition is shared by the whole process, so its state is cleared before the test and
  // again at the end, where it would otherwise reach later tests.
  GameFramework::TestResets::Run("TransitionAnima");
  int overs = 0;
  TransitionAnima::I()->Hide([&] { ++overs; });
  engine::Time::SetTimeScale(0);  // the fade runs in real time
  // 40 steps of 1/60 s are about 0.67 s, enough for the fade to finish.
  Frames(40);
  EXPECT_EQ(overs, 1);
  EXPECT_FLOAT_EQ(TransitionAnima::I()->image()->color().a, 1);
  TransitionAnima::I()->Hide([&] { ++overs; });  // already hidden: at once
  // No frame has run since the second Hide, so its callback was called before Hide returned.
  // Callers must be ready for that.
  EXPECT_EQ(overs, 2);
  TransitionAnima::I()->Show([&] { ++overs; });
  Frames(40);
  EXPECT_EQ(overs, 3);
  // Uncovering ends with the image disabled, not just transparent.
  EXPECT_FALSE(TransitionAnima::I()->image()->enabled());
  GameFramework::TestResets::Run("TransitionAnima");
}

TEST_F(UifwTest, PointerOverUi) {
  // Without an event system the answer is true, so a caller that ignores clicks over the UI
  // ignores them all until one exists.
  EXPECT_TRUE(ClickIsOverUI::Instance().IsPointerOverUIObject({10, 10}));  // no event system
  auto* canvas = MakeCanvas();
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("img", &canvas->transform());
  auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
  // Anchors and pivot in the corner make the image cover pixels 0 to 100 on both axes, since the
  // canvas matches this screen one to one. (50, 50) is therefore inside and (500, 500) outside.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({100, 100});
  go->AddComponent<engine::Image>();
  engine::UISystem::Instance().UpdateLayout();
  EXPECT_TRUE(ClickIsOverUI::Instance().IsPointerOverUIObject({50, 50}));
  EXPECT_FALSE(ClickIsOverUI::Instance().IsPointerOverUIObject({500, 500}));
  EXPECT_TRUE(ClickIsOverUI::Instance().IsPointerOverUIObject(canvas->GetComponent<engine::Canvas>(), {50, 50}));
}

// A layout's test-only object: shown in a test build, hidden in a release build.
class ReleaseOnlyObject : public UifwTest, public testing::WithParamInterface<bool> {};

// Changes a single answer of the quiet foundation service. InstallFake returns a reference to the
// installed object, so release can be set after installation.
struct ReleaseBuild : testsupport::QuietFoundation {
  bool IsReleaseVersion() override { return release; }
  bool release = false;
};

TEST_P(ReleaseOnlyObject, LayoutsHideTestObjectsInReleaseBuilds) {
  // Installed before the layout is instantiated, so the switch finds the right build kind whenever
  // it asks.
  testsupport::InstallFake<ReleaseBuild>(FoundationServices()).release = GetParam();
  auto tpl = engine::ObjectTemplate::FromJson(
      "Panel", R"({"name":"Panel","children":[{"name":"GmButton","components":[{"type":"ReleaseVerSwitch"}]}]})");
  ASSERT_NE(tpl, nullptr);
  engine::GameObject* panel = tpl->Instantiate();
  Frames(1);
  engine::Transform* gm = panel->transform().Find("GmButton");
  // The object must exist in both builds: a release build deactivates it but does not remove it
  // from the layout.
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->gameObject().activeSelf(), !GetParam());
}

// Names the two runs after the build kind instead of an index.
INSTANTIATE_TEST_SUITE_P(Builds, ReleaseOnlyObject, testing::Bool(),
                         [](const auto& info) { return info.param ? "Release" : "Test"; });

// Routine that plays an animation and notes its end.
engine::Routine Play(engine::Ref<engine::GameObject> target, EUIAnim anim, bool* done) {
  // Suspends until the animation's own routine has ended, and only then is the flag set. The flag
  // must outlive the routine, because it is written through a plain pointer frames later.
  co_await UIModule::UIAnim(target, anim);
  *done = true;
}

TEST_F(UifwTest, StandardAnimationsFadeAndScaleOverTheirTimes) {
  auto* grouped = engine::GameObject::CreateWith<engine::RectTransform>("grouped");
  auto* group = grouped->AddComponent<engine::CanvasGroup>();
  // The two fades end differently. A canvas group goes to 1.0 and loses its 0.7, while an image
  // without a group returns to the alpha it had, here 0.8.
  group->SetAlpha(0.7f);
  auto* plain = engine::GameObject::CreateWith<engine::RectTransform>("plain");
  auto* img = plain->AddComponent<engine::Image>();
  img->SetColor(engine::Color(1, 1, 1, 0.8f));
  bool fadeIn = false, plainIn = false, scaleIn = false;
  engine::RoutineScheduler::Start(Play(grouped, EUIAnim::FadeIn, &fadeIn));
  engine::RoutineScheduler::Start(Play(plain, EUIAnim::FadeIn, &plainIn));
  plain->transform().SetLocalScale({2, 2, 2});
  auto* scaled = engine::GameObject::CreateWith<engine::RectTransform>("scaled");
  // A scale other than 1 shows that scaling in returns to the object's own size and not to a fixed
  // 1.
  scaled->transform().SetLocalScale({2, 2, 2});
  engine::RoutineScheduler::Start(Play(scaled, EUIAnim::ScaleIn, &scaleIn));
  // One frame is 1/60 s of a 0.5 s animation, so the values must still be close to their start.
  Frames(1);
  EXPECT_LT(group->alpha(), 0.1f);  // starts at 0 whatever it was
  EXPECT_LT(img->color().a, 0.1f);
  EXPECT_LT(scaled->transform().localScale().x, 1.0f);
  Frames(40);  // 0.5 s and a little
  EXPECT_TRUE(fadeIn && plainIn && scaleIn);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(img->color().a, 0.8f);  // back to its own alpha
  EXPECT_FLOAT_EQ(scaled->transform().localScale().x, 2.0f);
}

TEST(UiUtilityHelper, CentredRows) {
  auto xs = [](const std::vector<engine::Vector2>& v) {
    std::vector<float> out;
    for (auto p : v) out.push_back(p.x);
    return out;
  };
  // Points stand 100 apart around the middle of 600: the first is at 300 - (3 - 1) * 100 / 2 =
  // 200. With two points it is at 300 - 50 = 250.
  EXPECT_EQ(xs(UtilityHelper::GetMidLayoutPos(3, 100, 600, 5)), (std::vector<float>{200, 300, 400}));
  EXPECT_EQ(xs(UtilityHelper::GetMidLayoutPos(2, 100, 600, 5)), (std::vector<float>{250, 350}));
  EXPECT_EQ(UtilityHelper::GetMidLayoutPos(2, 100, 600, 5)[0].y, 5);
  // Here the items spread over the whole width: three of 100 have centres from 50 to 550, (600 -
  // 100) / 2 = 250 apart.
  EXPECT_EQ(UtilityHelper::GetMidLayoutPosHor(3, 100, 600), (std::vector<float>{50, 300, 550}));
  // Four items of 200 do not fit into 600. An even spread would put them about 133 apart, so the
  // step stays at the item width, and the outer centres land on the borders.
  EXPECT_EQ(UtilityHelper::GetMidLayoutPosHor(4, 200, 600), (std::vector<float>{0, 200, 400, 600}));
  // A single item goes to the middle; there is no gap to divide by.
  EXPECT_EQ(UtilityHelper::GetMidLayoutPosHor(1, 200, 600), (std::vector<float>{300}));
  EXPECT_TRUE(UtilityHelper::GetMidLayoutPos(0, 100, 600, 0).empty());
}

// The board area between a 220 top and a 300 bottom bar of a 1280 screen.
TEST_F(UifwTest, AdaptiveMidRectFillsTheSpaceBetweenTheBars) {
  // One row of inputs and wanted results. wantMidY is measured from the screen's centre, because
  // the middle area is anchored there.
  struct Case {
    const char* name;
    bool banner, ballLook;
    float bannerH;
    float wantBottomY, wantMidH, wantMidY;
  };
  // With a banner of 100 the bottom bar rises by 100 + 80 = 180. The middle keeps 1280 - 220 - 300
  // - 180 = 580 and starts at 480, so its centre is at 770, which is 130 above 640. In the ball
  // look row it runs from 430 to 900, so its top is 380 below the screen's.
  const Case cases[] = {
      {"no banner flag", false, false, 0, 0, 760, 40},
      {"banner above the bottom bar", true, false, 100, 180, 580, 130},
      {"no banner yet", true, false, 0, 80, 680, 80},
      {"ball look", true, true, 0, 80, 470, 25},
  };
  for (const Case& c : cases) {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("screen");
    auto& rootRt = static_cast<engine::RectTransform&>(root->transform());
    // There is no canvas above this object to size it, so the 720 x 1280 screen is set by hand.
    rootRt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 720);
    rootRt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 1280);
    auto make = [&](const char* n, engine::Vector2 lo, engine::Vector2 hi, float h) {
      auto* go = engine::GameObject::CreateWith<engine::RectTransform>(n, &root->transform());
      auto* rt = static_cast<engine::RectTransform*>(&go->transform());
      rt->SetAnchorMin(lo);
      rt->SetAnchorMax(hi);
      // A bar whose two anchors share one height takes that edge as its pivot, so position 0 puts
      // it against the edge and its height grows inwards. The stretched middle area pivots on its
      // centre.
      rt->SetPivot({0.5f, lo.y == hi.y ? lo.y : 0.5f});
      rt->SetAnchoredPosition({0, 0});
      // Must follow the anchors, because the stored size is relative to them: for the stretched
      // area, 1280 inside a 1280 parent is a difference of 0.
      rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
      return rt;
    };
    auto* top = make("top", {0, 1}, {1, 1}, 220);
    auto* mid = make("mid", {0, 0}, {1, 1}, 1280);
    auto* bottom = make("bottom", {0, 0}, {1, 0}, 300);
    UtilityHelper::MidRectFit fit{c.ballLook, 380, 1280, c.bannerH};
    UtilityHelper::AdaptiveMidRect(top, mid, bottom, c.banner, 80, fit);
    EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, c.wantBottomY) << c.name;
    EXPECT_FLOAT_EQ(mid->rect().height, c.wantMidH) << c.name;
    EXPECT_FLOAT_EQ(mid->anchoredPosition().y, c.wantMidY) << c.name;
    engine::Object::DestroyImmediate(root);
  }
}

struct Row : BaseItem {};

TEST_F(UifwTest, RefreshListShowsHidesAndCreates) {
  // Owns the rows, while items holds plain pointers into it, so it has to outlive each list that
  // is refreshed.
  std::vector<std::unique_ptr<Row>> own;
  std::vector<Row*> items;
  for (int i = 0; i < 3; ++i) {
    own.push_back(std::make_unique<Row>());
    own.back()->InstantiateNoNewItem(engine::GameObject::CreateWith<engine::RectTransform>("row"));
    items.push_back(own.back().get());
  }
  std::vector<int> refreshed, created;
  std::function<void(Row*, const int&)> refresh = [&](Row*, const int& d) { refreshed.push_back(d); };
  std::function<void(const int&)> create = [&](const int& d) { created.push_back(d); };
  // One value for three rows: the first row is refreshed and shown, and the two left over are
  // hidden but stay in the list for reuse.
  UIUtils::RefreshList<Row, int>(items, {7}, refresh, create);
  EXPECT_EQ(refreshed, (std::vector<int>{7}));
  EXPECT_TRUE(items[0]->gameObject()->activeSelf());
  EXPECT_FALSE(items[1]->gameObject()->activeSelf());
  EXPECT_FALSE(items[2]->gameObject()->activeSelf());
  std::vector<Row*> one{items[0]};
  refreshed.clear();
  // Three values for one row: the row takes 1, and the values 2 and 3 go to the create callback in
  // order.
  UIUtils::RefreshList<Row, int>(one, {1, 2, 3}, refresh, create);
  EXPECT_EQ(refreshed, (std::vector<int>{1}));
  EXPECT_EQ(created, (std::vector<int>{2, 3}));
  own[0]->Dispose();
  // Lets a frame pass so that a deferred destruction is done too; disposing of one row must leave
  // the others their objects.
  Frames(1);
  EXPECT_EQ(items[1]->gameObject() != nullptr, true);
}

TEST_F(UifwTest, KillTweenCompletesOrStopsAndKeepsFinishedOnes) {
  for (bool complete : {true, false}) {
    auto* go = engine::GameObject::Create("mover");
    int done = 0;
    engine::Tween t = engine::TweenLocalMoveX(&go->transform(), 10, 1.0f);
    t.OnComplete([&done] { ++done; });
    // 6 frames are about 0.1 s of a 1 s move, so the tween is stopped well before its end.
    Frames(6);
    KillTween(t, complete);
    EXPECT_FALSE(t.IsActive());
    // Completing moves the object to the end value and calls the callback once; plain stopping
    // leaves it part of the way without a callback.
    EXPECT_EQ(done, complete ? 1 : 0);
    float x = go->transform().localPosition().x;
    if (complete)
      EXPECT_FLOAT_EQ(x, 10);
    else
      EXPECT_LT(x, 10);
  }
}

TEST_F(UifwTest, PassEventReachesACoveredTargetOnly) {
  auto* canvas = MakeCanvas();
  auto make = [&](const char* name) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, &canvas->transform());
    auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({100, 100});
    go->AddComponent<engine::Image>();
    return go;
  };
  auto* target = make("target");
  // Has the same rectangle as the target and comes later among the siblings, so a normal click at
  // (50, 50) would reach this object instead.
  make("cover");  // drawn above the target
  int clicks = 0;
  UIExtension::AddClick(target, [&] { ++clicks; });
  engine::UISystem::Instance().UpdateLayout();
  engine::PointerEventData e;
  e.position = {50, 50};
  // Names the handler method to call; PassEvent itself only finds the target and supplies the
  // event data.
  auto click = [](engine::IPointerClickHandler& h, engine::PointerEventData& d) { h.OnPointerClick(d); };
  EXPECT_TRUE(PassEvent<engine::IPointerClickHandler>(target, e, click));
  e.position = {500, 500};
  // The target is not under this point, so nothing is delivered. The count of 1 below confirms it
  // beyond the return value.
  EXPECT_FALSE(PassEvent<engine::IPointerClickHandler>(target, e, click));
  EXPECT_EQ(clicks, 1);

  std::map<std::string, engine::GameObject*> outlets{{"t", target}};
  EXPECT_NE(GetOutletComponent<engine::Image>(outlets, "t"), nullptr);
  // An unknown outlet name gives null and a log line that ends with the name, so callers must
  // check the result.
  EXPECT_EQ(GetOutletComponent<engine::Image>(outlets, "gone"), nullptr);
  EXPECT_TRUE(Logged("未找到GameObject对象,请在UIOutlet中设置:gone"));
  std::map<std::string, engine::GameObject*> cache{{"k", target}};
  // A null value is ignored: the entry already stored under the key stays.
  SetCache<engine::GameObject>("k", nullptr, &cache);
  EXPECT_EQ(cache["k"], target);
}

TEST_F(UifwTest, ButtonScaleShrinksOnlyInteractableButtons) {
  for (bool interactable : {true, false}) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("b");
    // Set before the press, since the button's state decides whether the scale reacts at all.
    go->AddComponent<engine::Button>()->SetInteractable(interactable);
    auto* scale = go->AddComponent<ButtonScale>();
    engine::PointerEventData e;
    scale->OnPointerDown(e);
    // 20 frames are about 0.33 s, enough to reach the pressed scale of 0.8.
    Frames(20);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, interactable ? 0.8f : 1.0f);
    // Also sent to the button that never shrank; the release must leave it at 1.0.
    scale->OnPointerUp(e);
    Frames(20);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.0f);
  }
}

}  // namespace
}  // namespace uitest
