// A demonstration screen of the widgets, drawn by the pixel backend and
// compared with tests/ui/reference/WidgetsDemo.png (TOLVANE_UPDATE_REFERENCE=1
// rewrites it): a recycling list scrolled by a real drag, a row of grey, lit
// and flashing buttons, a red dot, and a dark cover with a hole cut by an
// inverted mask.

#ifdef TOLVANE_WITH_SDL

#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/ScreenCompare.h"
#include "tests/ui/Picture.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/graphics/ReverseMark.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/DynamicItemPool.h"
#include "ui/widgets/DynamicList.h"

namespace uitest {
namespace {

using namespace GameFramework;

struct Level {
  int number = 0;
};

class LevelRow : public BaseItem, public IDynamicRender {
 public:
  void OnRenderer(const std::any& data) override {
    int n = std::any_cast<std::shared_ptr<Level>>(data)->number;
    if (auto* t = transform()->Find("Label")) t->gameObject().GetComponent<engine::Text>()->SetText("Level " + std::to_string(n));
    if (auto* img = gameObject()->GetComponent<engine::Image>())
      img->SetColor(n % 2 ? engine::Color{0.25f, 0.45f, 0.75f, 1} : engine::Color{0.3f, 0.55f, 0.85f, 1});
  }
};

class WidgetsDemoTest : public WidgetTest {};

TEST_F(WidgetsDemoTest, PictureMatchesTheReference) {
  if (!engine::FontLibrary::Instance().DefaultLatin()) GTEST_SKIP() << "system fonts missing";
  auto backend = engine::CreateRenderBackend(engine::RenderBackendKind::Offscreen);
  engine::RenderSettings settings;
  if (!backend->Init(settings)) GTEST_SKIP() << "SDL offscreen video could not start";
  DynamicItemPool::I()->OnInit();

  Touchable(Box("Background", &canvas->transform(), {720, 1280}))->SetColor({0.12f, 0.16f, 0.23f, 1});
  // The list: 1,000 levels in a masked view in the upper part.
  auto* view = Box("View", &canvas->transform(), {600, 700}, {0.5f, 1}, {0, -80});
  Touchable(view)->SetColor({0.08f, 0.1f, 0.15f, 1});
  view->gameObject().AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->decelerationRate = 0.01f;  // the list stops soon after the release
  auto* content = Box("Content", view, {600, 0}, {0, 1});
  scroll->SetContent(content);
  auto* rowTpl = Box("Row", nullptr, {600, 110}, {0, 1});
  rowTpl->gameObject().AddComponent<engine::Image>();
  auto* label = Box("Label", rowTpl, {400, 60})->gameObject().AddComponent<engine::Text>();
  label->SetFontSize(40);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  auto* list = content->gameObject().AddComponent<DynamicList>();
  list->mScrollRect = scroll;
  list->prefabItem = &rowTpl->gameObject();
  list->SpacingSize = {0, 10};
  engine::UISystem::Instance().UpdateLayout();
  list->InitRendererList<LevelRow>();
  auto data = std::make_shared<DynamicDataList<Level>>();
  for (int i = 1; i <= 1000; ++i) data->items.push_back(std::make_shared<Level>(Level{i}));
  list->SetDataProvider(data);
  Frames(1);
  Drag({360, 700}, {360, 1025}, 5);  // up by about three rows
  Frames(90);
  EXPECT_LE(content->childCount(), list->renderCount());
  EXPECT_NE(list->GetItem(8), nullptr);  // scrolled in by the drag
  EXPECT_EQ(list->GetItem(0), nullptr);

  // Buttons: plain, grey, lit and flashing.
  const char* names[4] = {"Plain", "Grey", "Lit", "Flash"};
  engine::Image* buttons[4];
  for (int i = 0; i < 4; ++i) {
    buttons[i] = Touchable(Box(names[i], &canvas->transform(), {140, 140}, {0.5f, 0}, {-240.0f + 160 * i, 300}));
    buttons[i]->SetColor({0.95f, 0.55f, 0.2f, 1});
  }
  UIExtension::SetGray(buttons[1], true);
  UIExtension::SetLight(buttons[2], true);
  UIExtension::Setflash(buttons[3], true);
  auto* dot = Touchable(Box("RedDot", &buttons[0]->transform(), {36, 36}, {1, 1}, {10, 10}));
  dot->SetColor({0.9f, 0.1f, 0.1f, 1});

  // A guide's cover with a hole over the plain button.
  auto* hole = Box("Hole", &canvas->transform(), {180, 180}, {0.5f, 0}, {-240, 280});
  Touchable(hole);
  hole->gameObject().AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
  auto* cover = Box("Cover", hole, {1440, 2560}, {0.5f, 0.5f})->gameObject().AddComponent<ReverseMark>();
  cover->SetColor({0, 0, 0, 0.6f});

  Picture got = Render(*backend, "WidgetsDemo.png");
  backend->Shutdown();
  ASSERT_EQ(got.w, 720);
  ASSERT_EQ(got.h, 1280);
  EXPECT_TRUE(testsupport::MatchesPicture(got.path, std::string(TOLVANE_SOURCE_DIR) + "/tests/ui/reference/WidgetsDemo.png"));

  // Checks that hold whatever the reference: grey has no colour, the hole
  // shows the plain button bright, the cover darkens the grey one.
  const unsigned char* grey = got.At(360 - 80, 370);
  EXPECT_NEAR(grey[0], grey[2], 4);
  const unsigned char* plain = got.At(360 - 240, 340);
  EXPECT_GT(plain[0], 200);
}

}  // namespace
}  // namespace uitest

#endif
