// Cameras: world points to screen pixels and back, the main camera, rays onto planes.

#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/render/Screen.h"

namespace {

using namespace engine;

// Resets the engine on both sides of each test, so that cameras from one do not turn up in
// another's Camera::main() or allCameras(). The pixel figures in the tests rest on the 800 by 600
// screen, whose centre is (400, 300).
class CameraTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetForTests();
    Screen::SetResolution(800, 600);
  }
  void TearDown() override {
    ResetForTests();
    Screen::Reset();
  }
  static Camera* Make(const char* name, Vector3 at, Quaternion turn = Quaternion::identity()) {
    auto* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    go->transform().SetRotation(turn);
    return go->AddComponent<Camera>();
  }
};

void ExpectNear(Vector3 got, Vector3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// One point in both spaces. The z of screen is the distance from the camera along its view, not a
// world z: a camera at z -5 sees a point at z 3 at depth 8.
struct ConvertCase {
  const char* what;
  bool orthographic;
  float size;  // orthographic size or field of view
  Vector3 at;
  Quaternion turn;
  Vector3 world, screen;
};

TEST_F(CameraTest, WorldPointsMeetTheirScreenPixelsBothWays) {
  const ConvertCase cases[] = {
      // 600 pixels over 6 units: 100 a unit, the camera's place at the screen's centre.
      {"orthographic", true, 3, {0, 0, -10}, Quaternion::identity(), {1, 2, 0}, {500, 500, 10}},
      {"orthographic moved", true, 3, {2, -1, -5}, Quaternion::identity(), {2, -1, 3}, {400, 300, 8}},
      {"orthographic at half the size", true, 1.5f, {0, 0, -10}, Quaternion::identity(), {-1, 0, 0}, {200, 300, 10}},
      // Turned a quarter about its view: the world's x runs up the screen.
      {"orthographic turned", true, 3, {0, 0, -10}, Quaternion::Euler(0, 0, 90), {1, 0, 0}, {400, 200, 10}},
      // 90 degrees of view: at distance 2 the screen is 4 units high, 150 pixels a unit.
      {"perspective", false, 90, {0, 0, 0}, Quaternion::identity(), {1, 1, 2}, {550, 450, 2}},
      {"perspective farther", false, 90, {0, 0, 0}, Quaternion::identity(), {1, 1, 4}, {475, 375, 4}},
  };
  for (const auto& c : cases) {
    // Each row starts without the previous row's camera. The expected pixels still assume 800 by
    // 600 afterwards, so this reset must leave the resolution as SetUp made it.
    ResetForTests();
    Camera* cam = Make("cam", c.at, c.turn);
    cam->orthographic = c.orthographic;
    (c.orthographic ? cam->orthographicSize : cam->fieldOfView) = c.size;
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, c.what);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, c.what);
    // The matrix is built for a single depth, because perspective scale changes with distance: 150
    // pixels a unit at depth 2, but 75 at depth 4. It has to be given the point's own depth to
    // agree with WorldToScreenPoint.
    ExpectNear(cam->WorldToScreenMatrix(c.screen.z).MultiplyPoint3x4(c.world), c.screen, c.what);
    // Only the round trip is checked here, so an error that cancels out between the two viewport
    // conversions would not show.
    ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(c.world)), c.world, c.what);
  }
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedSoAndAllSortByDepth) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = Make("ui", {0, 0, 0});
  ui->depth = 1;
  Camera* world = Make("world", {0, 0, -10});
  world->depth = -1;
  EXPECT_EQ(Camera::main(), nullptr);  // none tagged
  world->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), world);
  // Lower depth comes first: world (-1) precedes ui (1) although ui was created earlier.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{world, ui}));
  world->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui}));
  // Enabled again before being destroyed, so that its absence below is due to the destruction and
  // not to the disabled state.
  world->SetEnabled(true);
  Object::DestroyImmediate(&world->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui}));
}

TEST_F(CameraTest, ScreenRaysMeetPlanesInFrontAndMissPlanesAlongOrBehind) {
  Camera* ortho = Make("ortho", {0, 0, -10});
  ortho->orthographicSize = 3;
  Vector3 hit;
  // The arguments are a pixel, a point on the plane and the plane's normal. At 100 pixels a unit,
  // (500, 200) lies 1 right of and 1 below the centre, and the ray keeps that offset down to z 4.
  ASSERT_TRUE(ortho->ScreenPointOnPlane({500, 200}, {0, 0, 4}, {0, 0, 1}, hit));
  ExpectNear(hit, {1, -1, 4}, "orthographic");
  EXPECT_FALSE(ortho->ScreenPointOnPlane({500, 200}, {0, 0, 0}, {1, 0, 0}, hit));   // edge-on
  // The camera looks towards positive z from -10, so a plane at z -20 could only be met by going
  // backwards.
  EXPECT_FALSE(ortho->ScreenPointOnPlane({500, 200}, {0, 0, -20}, {0, 0, 1}, hit));  // behind
  Camera* persp = Make("persp", {0, 0, 0});
  persp->orthographic = false;
  persp->fieldOfView = 90;
  // The normal faces the camera here and pointed away from it in the orthographic hit, so a plane
  // counts from either side.
  ASSERT_TRUE(persp->ScreenPointOnPlane({550, 450}, {0, 0, 2}, {0, 0, -1}, hit));
  ExpectNear(hit, {1, 1, 2}, "perspective");
  // A camera without a view (size 0) gives no pixels per unit rather than infinities.
  ortho->orthographicSize = 0;
  EXPECT_EQ(ortho->PixelsPerUnitAt(10), 0);
  // With no scale to apply, the pixel offset and the depth of 10 are both dropped and the camera's
  // own position comes back.
  ExpectNear(ortho->ScreenToWorldPoint({500, 200, 10}), {0, 0, -10}, "no view");
}

}  // namespace
