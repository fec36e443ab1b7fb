// A picture loaded from an image file is decoded only when its pixels are
// needed: headless frames that draw it decode nothing, a backend that shows it
// decodes it once, and a file whose body is damaged draws transparent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/assets/AssetTestUtil.h"
#include "tests/support/OffscreenRender.h"

using namespace engine;

namespace {

constexpr int kW = 64, kH = 64;

// Red on the left half, blue on the right.
Color32 Halves(int x, int) { return x < 8 ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255); }

std::unique_ptr<Texture2D> LoadPicture() { return Texture2D::Decode("halves", assettest::MakePng(16, 8, Halves)); }

// A full-screen image of the picture on a fresh canvas.
void ShowOnCanvas(Sprite& sprite) {
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  GameObject* go = GameObject::CreateWith<RectTransform>("picture", &root->transform());
  auto* rt = dynamic_cast<RectTransform*>(&go->transform());
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  go->AddComponent<Image>()->SetSprite(&sprite);
}

class TextureDecode : public testsupport::FreshEngine {
 protected:
  void SetUp() override {
    FreshEngine::SetUp();
    Screen::SetResolution(kW, kH);
  }
};

TEST_F(TextureDecode, AHeadlessDrawListNamesThePictureWithoutDecodingIt) {
  auto tex = LoadPicture();
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 16);
  EXPECT_EQ(tex->height(), 8);
  Sprite sprite("halves", Ref<Texture2D>(tex.get()), Rect(0, 0, 16, 8));
  ShowOnCanvas(sprite);
  const auto before = Texture2D::DecodedImageCount();
  for (int frame = 0; frame < 3; ++frame) {
    UISystem::Instance().UpdateLayout();
    DrawList list;
    UISystem::Instance().BuildDrawList(list);
    ASSERT_EQ(list.Textures().size(), 1u);
    EXPECT_EQ(list.Textures()[0].source, tex.get());
    EXPECT_EQ(list.Textures()[0].width, 16);
  }
  EXPECT_FALSE(tex->HasPixels());
  EXPECT_EQ(Texture2D::DecodedImageCount(), before);

  // A pixel query decodes it, once.
  EXPECT_EQ(Color32(tex->GetPixel(2, 3)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(tex->GetPixel(12, 3)), Color32(0, 0, 255, 255));
  EXPECT_TRUE(tex->HasPixels());
  EXPECT_EQ(Texture2D::DecodedImageCount(), before + 1);
}

TEST_F(TextureDecode, AnImageWithADamagedBodyReadsTransparent) {
  std::vector<std::uint8_t> png = assettest::MakePng(16, 8, Halves);
  png.resize(png.size() - 20);  // the header stands, the image data is cut short
  auto tex = Texture2D::Decode("cut", png);
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 16);
  ASSERT_EQ(tex->pixels().size(), 16u * 8u);
  EXPECT_EQ(tex->GetPixel(3, 3).a, 0.0f);
  EXPECT_EQ(Texture2D::Decode("no image", std::vector<std::uint8_t>{1, 2, 3, 4}), nullptr);
}

class TextureDecodeOnScreen : public testsupport::OffscreenRenderTest<testsupport::FreshEngine> {
 protected:
  TextureDecodeOnScreen() : OffscreenRenderTest(kW, kH) {}
};

TEST_F(TextureDecodeOnScreen, DrawingThePictureDecodesItOnceAndShowsIt) {
  auto tex = LoadPicture();
  ASSERT_NE(tex, nullptr);
  Sprite sprite("halves", Ref<Texture2D>(tex.get()), Rect(0, 0, 16, 8));
  ShowOnCanvas(sprite);
  const auto before = Texture2D::DecodedImageCount();
  testsupport::Shot first = testsupport::OffscreenRender::Load(render.ShootUi("decode_first.png"));
  testsupport::Shot second = testsupport::OffscreenRender::Load(render.ShootUi("decode_second.png"));
  EXPECT_EQ(Texture2D::DecodedImageCount(), before + 1);
  for (const auto* shot : {&first, &second}) {
    ASSERT_EQ(shot->w, kW);
    const unsigned char* left = shot->At(8, 32);
    const unsigned char* right = shot->At(56, 32);
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 50);
    EXPECT_GT(right[2], 200);
    EXPECT_LT(right[0], 50);
  }
}

}  // namespace
