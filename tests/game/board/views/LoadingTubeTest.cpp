// The board's pictures outside the board: the tube pictures coloured from a
// tube string, and the loading screen's tube that slides, fills, shows its
// finished look and fades, on real time.

#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/views/GifAnimTool.h"
#include "game/board/views/LoadCupAnim.h"
#include "tests/game/board/BoardFixture.h"

namespace boardtest {
namespace {

class LoadingTube : public BoardFixture {
 protected:
  // A null parent hangs the object straight under the canvas.
  engine::GameObject* Ui(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent ? parent : &canvas->transform());
  }
  // The cast is unchecked, so pass only objects whose transform is a RectTransform, such as those
  // Ui makes.
  static engine::RectTransform& R(engine::GameObject* go) { return static_cast<engine::RectTransform&>(go->transform()); }
};

// A prepared picture: its layers sit at child 0 / 2 / 0 / 0 of the tool's object.
TEST_F(LoadingTube, PicturesTakeTheirLayersFromTheTubeStrings) {
  auto* set = Ui("set", nullptr);
  std::vector<std::vector<engine::Image*>> layers;
  for (int p = 0; p < 3; ++p) {
    auto* pic = Ui("pic" + std::to_string(p), &set->transform());
    pic->AddComponent<GifAnimTool>();
    auto* body = Ui("body", &pic->transform());
    // Child order matters: frame and cap take places 0 and 1 so that inside lands at 2, and body /
    // inside / mask / waters reads 0 / 2 / 0 / 0.
    Ui("frame", &body->transform());
    Ui("cap", &body->transform());
    auto* inside = Ui("inside", &body->transform());
    auto* waters = Ui("waters", &Ui("mask", &inside->transform())->transform());
    std::vector<engine::Image*> imgs;
    for (int i = 0; i < 4; ++i) {
      auto* img = Ui("w" + std::to_string(i), &waters->transform())->AddComponent<engine::Image>();
      // Layers start full, so a later fill of 0 shows that the tool emptied them.
      img->SetFillAmount(1);
      imgs.push_back(img);
    }
    layers.push_back(imgs);
  }
  set->transform().GetChild(2)->gameObject().SetActive(false);  // inactive pictures are coloured too
  auto* tool = set->AddComponent<GifCreatorTool>();
  // Semicolons part the pictures and slashes their layers: picture 0 gets ids 3, 3 and 9, picture
  // 1 nothing, picture 2 id 1 and a part that is no number.
  tool->datas = "3/3/9;#;1/x";
  tool->InitGifAnimTools();

  // The tolerance is under one 8-bit step (1/255 is about 0.0039), so a channel one step off
  // fails.
  auto expectColour = [](engine::Image* img, engine::Color c) {
    EXPECT_NEAR(img->color().r, c.r, 1e-3);
    EXPECT_NEAR(img->color().g, c.g, 1e-3);
    EXPECT_NEAR(img->color().b, c.b, 1e-3);
  };
  const engine::Color grey(0x8D / 255.0f, 0x96 / 255.0f, 0xB3 / 255.0f, 1), yellow(0xFA / 255.0f, 0xF0 / 255.0f, 0x49 / 255.0f, 1);
  expectColour(layers[0][0], grey);
  expectColour(layers[0][1], grey);
  expectColour(layers[0][2], yellow);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(layers[0][static_cast<std::size_t>(i)]->fillAmount(), 1);
  EXPECT_FLOAT_EQ(layers[0][3]->fillAmount(), 0) << "the layers above the string stay empty";
  for (auto* img : layers[1]) EXPECT_FLOAT_EQ(img->fillAmount(), 0) << "\"#\" is an empty tube";
  expectColour(layers[2][0], GifAnimTool::PictureColor(1));
  expectColour(layers[2][1], engine::Color::white());  // a part that does not parse is id 0
  EXPECT_FLOAT_EQ(layers[2][1]->fillAmount(), 1);
  EXPECT_EQ(GifAnimTool::PictureColor(13).r, 1.0f);
}

TEST_F(LoadingTube, TheLoadingTubeFillsThenFinishesAndLoopsOnRealTime) {
  auto* group = Ui("tubeGroup", nullptr);
  auto* tube = Ui("imgTube", &group->transform())->AddComponent<engine::Image>();
  auto* water = Ui("imgWater", &group->transform())->AddComponent<engine::Image>();
  R(&water->gameObject()).SetSizeDelta({100, 400});
  auto* level = Ui("level", &water->transform());
  auto* top = Ui("top", &water->transform());
  auto* anim = group->AddComponent<LoadCupAnim>();
  EXPECT_FALSE(level->activeSelf());
  EXPECT_FALSE(top->activeSelf());
  EXPECT_EQ(R(top).anchoredPosition().y, -4.0f);

  // At 64 the alpha is 64 / 128 = 0.5, and level sits at the fill times the water's height, 0.25 *
  // 400 = 100.
  anim->MoveTo(64);
  EXPECT_FLOAT_EQ(anim->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(water->fillAmount(), 0.25f);
  EXPECT_TRUE(level->activeSelf());
  EXPECT_FLOAT_EQ(R(level).anchoredPosition().y, 100.0f);
  EXPECT_EQ(R(&tube->gameObject()).anchoredPosition().y, 208.0f);
  // 384 is 512 - 128, the last place before the fade, so the alpha is still 1 while top has
  // replaced level.
  anim->MoveTo(384);
  EXPECT_FLOAT_EQ(water->fillAmount(), 1);
  EXPECT_TRUE(top->activeSelf());
  EXPECT_FALSE(level->activeSelf());
  EXPECT_FLOAT_EQ(anim->alpha(), 1.0f);
  anim->MoveTo(448);
  EXPECT_FLOAT_EQ(anim->alpha(), 0.5f) << "fades out over the last 128";

  // With the game's time stopped the tube still moves, and wraps at 512.
  anim->MoveTo(0);
  anim->StartMove();
  engine::Time::SetTimeScale(0);
  Frames(60);
  EXPECT_NEAR(R(group).anchoredPosition().x, 100.0f, 2.0f);
  // The first 60 frames cover about 100 units, so 360 more reach about 700; one wrap takes off 512
  // and leaves 188.
  Frames(6 * 60);
  EXPECT_GE(R(group).anchoredPosition().x, 0.0f);
  EXPECT_LT(R(group).anchoredPosition().x, 512.0f);
  EXPECT_NEAR(R(group).anchoredPosition().x, 700.0f - 512.0f, 3.0f);
  // The time scale is shared by the whole process, so it goes back to 1 here; the EXPECTs above
  // let the test run on to this line even when one fails.
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace boardtest
