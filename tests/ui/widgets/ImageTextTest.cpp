// Rich text with inline images and links: the placeholder of each quad tag
// gets a pooled image over it, links become colour runs whose click hands
// their parameter over as text.

#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/ui/PointerEventData.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/ImageText.h"

namespace uitest {
namespace {

using GameFramework::ImageText;

class ImageTextTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    ImageText::funLoadSprite = [this](const std::string& name) -> engine::Sprite* {
      loads.push_back(name);
      sprites.push_back(std::make_unique<engine::Sprite>(name, engine::Ref<engine::Texture2D>(&tex),
                                                         engine::Rect(0, 0, 8, 8)));
      return sprites.back().get();
    };
    auto* rt = Box("Rich", &canvas->transform(), {400, 200});
    text = rt->gameObject().AddComponent<ImageText>();
    text->SetFontSize(30);
  }
  void TearDown() override {
    ImageText::funLoadSprite = nullptr;
    WidgetTest::TearDown();
  }
  std::vector<engine::Image*> Shown() {
    std::vector<engine::Image*> out;
    for (auto& r : text->m_ImagesPool)
      if (r && r->enabled()) out.push_back(r.Get());
    return out;
  }
  engine::Texture2D tex{8, 8, "tex"};
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
  std::vector<std::string> loads;
  ImageText* text = nullptr;
};

TEST_F(ImageTextTest, EachImageTagGetsAPooledImageOverItsPlaceholder) {
  text->SetText("a" + ImageText::GetImageText("coin", 40) + "b" + ImageText::GetImageText("gem", 30));
  ASSERT_EQ(text->Images().size(), 2u);
  EXPECT_EQ(text->Images()[0].startIndex, 6);   // after "a"
  EXPECT_EQ(text->Images()[1].startIndex, 18);  // after "a", the coin and "b"
  auto shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->sprite()->Name(), "coin");
  EXPECT_EQ(shown[0]->rectTransform()->sizeDelta().x, 40);
  EXPECT_FALSE(shown[0]->raycastTarget());
  // The image sits over its square: right of the "a", left of the "b".
  auto glyphs = text->Glyphs();
  ASSERT_EQ(glyphs.size(), 4u);
  const float left = text->rectTransform()->rect().xMin();
  EXPECT_NEAR(shown[0]->transform().localPosition().x, left + glyphs[1].x + 20, 0.5f);
  EXPECT_GT(glyphs[2].x, glyphs[1].x + 39);
  // The same names again: the pool is reused and nothing is loaded afresh.
  text->SetText(ImageText::GetImageText("coin", 40) + ImageText::GetImageText("gem", 30) + " ");
  EXPECT_EQ(text->m_ImagesPool.size(), 2u);
  EXPECT_EQ(loads.size(), 2u);
  // Fewer tags hide the rest; none hides all.
  text->SetText("plain");
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(text->m_ImagesPool.size(), 2u);
}

TEST_F(ImageTextTest, AQuadWithoutTheImageFormCountsAsAGlyphButGetsNoImage) {
  text->SetText("<quad size=20/>" + ImageText::GetImageText("coin", 40));
  ASSERT_EQ(text->Images().size(), 1u);
  EXPECT_EQ(text->Images()[0].startIndex, 6);
  EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(ImageTextTest, LinksBecomeColourRunsAndAClickHandsOverTheirParameter) {
  std::vector<std::string> clicks;
  text->HelfClick = [&](const std::string& p) { clicks.push_back(p); };
  text->SetText("go " + ImageText::GetLinkText("here", "shop:1") + " or " + ImageText::GetLinkText("there", "x"));
  EXPECT_EQ(text->ConvertedText(), "go <color=yellow>here</color> or <color=yellow>there</color>");
  ASSERT_EQ(text->Links().size(), 2u);
  EXPECT_EQ(text->Links()[0].startIndex, 12);  // "go": two glyphs; the space makes none
  EXPECT_EQ(text->Links()[1].startIndex, (2 + 4 + 2) * 6);
  EXPECT_EQ(text->Links()[1].endIndex, (2 + 4 + 2 + 5) * 6 - 1);
  engine::VertexHelper vh;
  text->BuildGlyphMesh(vh);
  auto glyphs = text->Glyphs();
  // A click on the "h" of "here", then on the "t" of "there", then on "go".
  auto clickAt = [&](size_t glyph) {
    engine::PointerEventData e;
    const auto& g = glyphs[glyph];
    engine::Vector2 local{text->rectTransform()->rect().xMin() + g.x + g.advance / 2,
                          text->rectTransform()->rect().yMax() - g.baseline + 8};
    e.position = engine::Vector2(text->transform().TransformPoint({local.x, local.y, 0}).x,
                                 text->transform().TransformPoint({local.x, local.y, 0}).y);
    text->OnPointerClick(e);
  };
  clickAt(2);
  clickAt(8);
  clickAt(0);
  EXPECT_EQ(clicks, (std::vector<std::string>{"shop:1", "x"}));
}

TEST_F(ImageTextTest, ALinkThatWrapsGetsABoxPerLine) {
  auto* rt = text->rectTransform();
  rt->SetSizeDelta({150, 300});
  text->SetText(ImageText::GetLinkText("one two three four", "p"));
  engine::DrawList list;
  engine::UISystem::Instance().UpdateLayout();
  engine::UISystem::Instance().BuildDrawList(list);
  ASSERT_EQ(text->Links().size(), 1u);
  EXPECT_GE(text->Links()[0].boxes.size(), 2u);
}

TEST_F(ImageTextTest, LineBreakPairsAreStoredAsLineFeedsAndSpriteNamesStayUnderTheResourceRoot) {
  text->SetText("a\r\nb");
  EXPECT_EQ(text->text(), "a\nb");
  // Set through the plain text (as a language component does): the same, and the images follow.
  static_cast<engine::Text*>(text)->SetText("c\r\nd" + ImageText::GetImageText("coin", 20));
  EXPECT_EQ(text->text(), "c\nd" + ImageText::GetImageText("coin", 20));
  EXPECT_EQ(Shown().size(), 1u);
  ImageText::funLoadSprite = nullptr;
  text->SetText(ImageText::GetImageText("../secret", 20) + ImageText::GetImageText("/etc/x", 20));
  EXPECT_TRUE(Logged("refused sprite name outside the resource root: ../secret"));
  EXPECT_TRUE(Logged("refused sprite name outside the resource root: /etc/x"));
  for (auto* img : Shown()) EXPECT_EQ(img->sprite(), nullptr);
}

TEST_F(ImageTextTest, ALayoutsDictionaryNamesSpritesOfAtlases) {
  ImageText::funLoadSprite = nullptr;
  text->SetSpriteDictionary({{"gem", "UIAtlas/DemoIcons/heart"}, {"none", "UIAtlas/DemoIcons/no-such"}});
  EXPECT_EQ(text->m_dicSprite.size(), 1u);
  text->SetText(ImageText::GetImageText("gem", 40) + ImageText::GetImageText("none", 40));
  auto shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_NE(shown[0]->sprite(), nullptr);
  EXPECT_EQ(shown[0]->sprite()->Name(), "heart");
  EXPECT_EQ(shown[1]->sprite(), nullptr);
}

TEST_F(ImageTextTest, DisablingHidesEveryImage) {
  text->SetText(ImageText::GetImageText("coin", 40));
  ASSERT_EQ(Shown().size(), 1u);
  text->SetEnabled(false);
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace uitest
