// Drawing through cameras: world sprites and world canvases take the camera's
// view, a camera canvas fills its camera's view and keeps its pixels.

#include "engine/render/Camera.h"
#include "engine/ui/ScreenPoint.h"
#include "engine/ui/SpriteRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using Phase = EventSystem::PointerPhase;

DrawList Build() {
  Layout();
  DrawList list;
  UISystem::Instance().BuildDrawList(list);
  return list;
}

// An orthographic camera 10 units in front of the world's origin plane;
// size 3 on the 600-pixel screen is 100 pixels a unit.
Camera* MakeCamera(const char* name, Vector3 at, float size, bool main) {
  auto* go = GameObject::Create(name);
  if (main) go->SetTag("MainCamera");
  go->transform().SetPosition(at);
  auto* cam = go->AddComponent<Camera>();
  cam->orthographicSize = size;
  return cam;
}

void ExpectCorners(const DrawQuad& q, Vector2 low, Vector2 high, const char* what) {
  EXPECT_NEAR(q.v[0].x, low.x, 1e-3f) << what;
  EXPECT_NEAR(q.v[0].y, low.y, 1e-3f) << what;
  EXPECT_NEAR(q.v[2].x, high.x, 1e-3f) << what;
  EXPECT_NEAR(q.v[2].y, high.y, 1e-3f) << what;
}

TEST_F(UiFixture, WorldSpritesDrawThroughTheMainCameraAndFollowItsSize) {
  Texture2D tex(64, 32, "atlas");
  Sprite sprite("ship", Ref<Texture2D>(&tex), Rect(16, 0, 32, 16), {0, 0}, 100);  // 0.32 x 0.16 units
  auto* go = GameObject::Create("ship");
  go->transform().SetPosition({1, 1, 0});
  go->AddComponent<SpriteRenderer>()->SetSprite(&sprite);
  Camera* cam = MakeCamera("Main Camera", {0, 0, -10}, 3, true);
  ExpectCorners(Build().Quads().at(0), {500, 400}, {532, 416}, "100 pixels a unit");
  cam->orthographicSize = 6;  // twice the view: half the pixels a unit
  ExpectCorners(Build().Quads().at(0), {450, 350}, {466, 358}, "50 pixels a unit");
  cam->transform().SetPosition({1, 1, -10});  // the camera looks at the sprite's pivot
  ExpectCorners(Build().Quads().at(0), {400, 300}, {416, 308}, "centred");
  // A camera not tagged main does not draw the world.
  cam->gameObject().SetTag("Untagged");
  ExpectCorners(Build().Quads().at(0), {1, 1}, {33, 17}, "screen pixels");
}

TEST_F(UiFixture, ACameraCanvasFillsItsCamerasViewWithTheSamePixelsAndItsWorldPoints) {
  Camera* cam = MakeCamera("UICamera", {5, 5, -10}, 3, false);
  Canvas* canvas = MakeCanvas("canvas");
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cam);
  canvas->SetPlaneDistance(10);
  Image* img = MakeImage("img", canvas, 100, 100, 200, 200);
  for (float size : {3.0f, 12.0f}) {
    cam->orthographicSize = size;
    DrawList list = Build();
    ExpectCorners(list.Quads().at(0), {100, 100}, {300, 300}, "overlay's pixels");
    EXPECT_EQ(HitNames({150, 150}), std::vector<std::string>{"img"});
    // The canvas lies on the camera's plane, one canvas unit a screen pixel of the camera's view.
    const Vector3 centre = canvas->transform().position();
    EXPECT_NEAR(centre.x, 5, 1e-4f);
    EXPECT_NEAR(centre.z, 0, 1e-4f);
    EXPECT_NEAR(canvas->transform().lossyScale().x, 2 * size / 600, 1e-6f);
    // Screen points of its world points, and back into the image's rectangle.
    auto* rt = dynamic_cast<RectTransform*>(&img->transform());
    const Vector2 corner = ScreenPoint::FromWorld(ScreenPoint::CameraOf(canvas), rt->position());
    EXPECT_NEAR(corner.x, 100, 1e-2f);
    EXPECT_NEAR(corner.y, 100, 1e-2f);
    Vector2 local;
    ASSERT_TRUE(ScreenPoint::ToLocalInRectangle(*rt, {200, 150}, cam, local));
    EXPECT_NEAR(local.x, 100, 1e-2f);
    EXPECT_NEAR(local.y, 50, 1e-2f);
  }
  // Without its camera it is an overlay again.
  Object::DestroyImmediate(&cam->gameObject());
  ExpectCorners(Build().Quads().at(0), {100, 100}, {300, 300}, "no camera");
  EXPECT_NEAR(canvas->transform().position().x, 400, 1e-4f);
  EXPECT_EQ(ScreenPoint::CameraOf(canvas), nullptr);
}

class PressCamera : public Behaviour, public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEventData& e) override {
    pressed = true;
    camera = e.pressEventCamera();
    local = {-1, -1};
    ScreenPoint::ToLocalInRectangle(*dynamic_cast<RectTransform*>(&transform()), e.position, camera, local);
  }
  bool pressed = false;
  Camera* camera = nullptr;
  Vector2 local;
};

TEST_F(UiFixture, APressCarriesTheCameraOfItsCanvasForConvertingItsPosition) {
  Camera* cam = MakeCamera("UICamera", {-4, 2, -10}, 1, false);
  Canvas* overlay = MakeCanvas("overlay");
  Canvas* viewed = MakeCanvas("viewed", 1);
  viewed->SetRenderMode(RenderMode::ScreenSpaceCamera);
  viewed->SetWorldCamera(cam);
  auto* a = MakeImage("a", overlay, 0, 0, 100, 100)->gameObject().AddComponent<PressCamera>();
  auto* b = MakeImage("b", viewed, 200, 200, 100, 100)->gameObject().AddComponent<PressCamera>();
  EventSystem* es = MakeEventSystem();
  Layout();
  es->ProcessPointer(0, {30, 40}, Phase::Began);
  es->ProcessPointer(0, {30, 40}, Phase::Ended);
  es->ProcessPointer(0, {230, 260}, Phase::Began);
  es->ProcessPointer(0, {230, 260}, Phase::Ended);
  ASSERT_TRUE(a->pressed && b->pressed);
  EXPECT_EQ(a->camera, nullptr);
  EXPECT_EQ(b->camera, cam);
  EXPECT_NEAR(a->local.x, 30, 1e-3f);
  EXPECT_NEAR(a->local.y, 40, 1e-3f);
  EXPECT_NEAR(b->local.x, 30, 1e-2f);
  EXPECT_NEAR(b->local.y, 60, 1e-2f);
}

// The scene's UI camera is a child of its canvas: fitting the canvas must not chase it.
TEST_F(UiFixture, ACameraInsideItsCanvasTakesItsPlaceBehindItAndStaysThere) {
  Canvas* canvas = MakeCanvas("canvas");
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetPlaneDistance(10);
  canvas->transform().SetPosition({1, 2, 3});
  auto* cam = GameObject::Create("UICamera", &canvas->transform())->AddComponent<Camera>();
  cam->orthographicSize = 3;
  canvas->SetWorldCamera(cam);
  MakeImage("img", canvas, 100, 100, 200, 200);
  for (int frame = 0; frame < 3; ++frame) {
    ExpectCorners(Build().Quads().at(0), {100, 100}, {300, 300}, "overlay's pixels");
    const Vector3 at = canvas->transform().position(), eye = cam->transform().position();
    EXPECT_NEAR(at.x, 1, 1e-4f);
    EXPECT_NEAR(at.z, 3, 1e-4f);
    EXPECT_NEAR(eye.x, 1, 1e-4f);
    EXPECT_NEAR(eye.z, -7, 1e-3f);
  }
}

TEST_F(UiFixture, AWorldCanvasIsSeenThroughTheMainCamera) {
  Canvas* canvas = MakeCanvas("board");
  canvas->SetRenderMode(RenderMode::WorldSpace);
  auto* rt = canvas->rectTransform();
  rt->SetSizeDelta({200, 200});
  rt->SetPosition({0, 0, 0});
  rt->SetLocalScale({0.01f, 0.01f, 0.01f});  // 100 canvas units a world unit
  MakeImage("tile", canvas, 100, 100, 100, 100);  // (0, 0)..(1, 1) in the world
  ExpectCorners(Build().Quads().at(0), {0, 0}, {1, 1}, "no camera: world units are pixels");
  Camera* cam = MakeCamera("Main Camera", {0, 0, -10}, 3, true);
  ExpectCorners(Build().Quads().at(0), {400, 300}, {500, 400}, "through the camera");
  EXPECT_EQ(HitNames({450, 350}), std::vector<std::string>{"tile"});
  cam->orthographicSize = 1.5f;
  ExpectCorners(Build().Quads().at(0), {400, 300}, {600, 500}, "closer view");
}

}  // namespace
}  // namespace uitest
