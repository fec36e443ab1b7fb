// The demonstration screen through the whole road: layout and atlas from the
// content folder, outlets, a click, a long press, localised texts, and a
// picture compared with tests/ui/reference/UIDemoUI.png
// (TOLVANE_UPDATE_REFERENCE=1 rewrites it).

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/Sprite.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/DemoScreen.h"
#include "tests/ui/UiTestFixture.h"

#ifdef TOLVANE_WITH_SDL
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderBackend.h"
#include "tests/support/ScreenCompare.h"
#include "tests/support/UiShot.h"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>
#endif

namespace uitest {
namespace {

using Tolvane::UI::Demo::UIDemoUI;
using Phase = engine::EventSystem::PointerPhase;

// Brings up the demonstration screen over the content folder's tables, so each test starts with
// the layout loaded and English running. Press drives the real event system, and TextOf reads a
// label through its outlet name.
class DemoScreenTest : public UifwTest {
 protected:
  void SetUp() override {
    UifwTest::SetUp();
    // Needs the fake table reader the base SetUp installs, and comes before StartLang so that the
    // language module finds the shipped rows from its first lookup.
    UseContentTables();
    // Also creates the event system that Press sends its pointers to.
    MakeCanvas();
    ui = StartUi();
    LangModule* lang = StartLang();
    // Set before the languages are chosen: the tests expect English texts although ZH_CN is the
    // second argument of the next call.
    langInfo->localeCode = 0;  // an English phone
    lang->SetLocalLangLibrary(LangBit(ELangType::ZH_CN) | LangBit(ELangType::EN), ELangType::ZH_CN);
    demo = ui->Show<UIDemoUI>();
    Frames(8);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the screen's
    // object without checking it again.
    ASSERT_NE(demo->gameObject(), nullptr) << "demo layout did not load";
  }
  std::string TextOf(const std::string& outlet) { return demo->Get<engine::Text>(outlet)->text(); }
  // Holds one pointer at a screen point while frames run, so a press of 1.0 s lasts about 60
  // frames. Layout is updated first because the hit test needs current rectangles.
  void Press(engine::Vector2 at, float seconds) {
    engine::UISystem::Instance().UpdateLayout();
    eventSystem->ProcessPointer(0, at, Phase::Began);
    for (float t = 0; t < seconds; t += 1.0f / 60) Frames(1);
    eventSystem->ProcessPointer(0, at, Phase::Ended);
  }
  UIModule* ui = nullptr;
  std::shared_ptr<UIDemoUI> demo;
};

TEST_F(DemoScreenTest, ShowsLocalisedTextsAndAtlasSpritesAndCountsTapsAndHolds) {
  // Texts are the shipped table's, in the running language.
  LangModule* lang = GameFrameEntry::GetModule<LangModule>();
  // Reads taps and holds at each call, so the same lambda gives the expected text both before and
  // after the presses.
  auto counter = [&] { return lang->GetFormat("UIDemo_Count", {demo->taps, demo->holds}); };
  // If a missing text came back as its key, the comparisons below could pass with the key on both
  // sides; this line rules that out.
  EXPECT_NE(lang->Get("UIDemo_Title"), "UIDemo_Title") << "the demo's texts are missing from LanguageConfig";
  EXPECT_EQ(TextOf("Title"), lang->Get("UIDemo_Title", ELangType::EN));
  EXPECT_EQ(TextOf("Counter"), counter());
  auto* icon = demo->Get<engine::Image>("Icon");
  ASSERT_NE(icon->sprite(), nullptr);
  EXPECT_EQ(icon->sprite()->Name(), "star");
  auto* flag = demo->Get<engine::Image>("Flag");
  ASSERT_NE(flag->sprite(), nullptr);
  EXPECT_EQ(flag->sprite()->Name(), "star");  // the English entry
  auto* canvas = demo->gameObject()->GetComponent<engine::Canvas>();
  EXPECT_EQ(canvas->sortingOrder(), 10);

  // Screen points: the canvas matches the 720x1280 screen one to one.
  Press({360, 820}, 0.1f);  // tap button
  EXPECT_EQ(demo->taps, 1);
  EXPECT_EQ(demo->holds, 0);
  Press({360, 660}, 0.3f);  // hold area, too short
  EXPECT_EQ(demo->holds, 0);
  Press({360, 660}, 1.0f);
  EXPECT_EQ(demo->holds, 1);
  // The long press raised holds only; the tap count is still the one from the button.
  EXPECT_EQ(demo->taps, 1);
  EXPECT_EQ(TextOf("Counter"), counter());

  // A language change refreshes the texts and images that follow it.
  lang->SetLangType(ELangType::ZH_CN);
  Frames(2);
  EXPECT_EQ(TextOf("Title"), lang->Get("UIDemo_Title", ELangType::ZH_CN));
  // The two languages must differ, or the check above would pass on a title that never changed.
  EXPECT_NE(TextOf("Title"), lang->Get("UIDemo_Title", ELangType::EN));
  EXPECT_EQ(flag->sprite()->Name(), "heart");
}

TEST_F(DemoScreenTest, EveryComponentTypeOfTheShippedLayoutsIsRegistered) {
  for (const char* file : {"UI/UIRoot.prefab.json", "UI/Demo/UIDemoUI.prefab.json"}) {
    std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/" + file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // A file that cannot be opened also reads as empty text, so this stops with its name before
    // validation.
    ASSERT_FALSE(text.empty()) << file;
    EXPECT_EQ(engine::ValidateTemplate(file, text), std::vector<std::string>{}) << file;
  }
}

#ifdef TOLVANE_WITH_SDL
struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};
// Asks for four channels whatever the file holds, so a pixel is four bytes. The pixels are copied
// before stb's buffer is freed; a failed load leaves rgba empty.
Picture Load(const std::string& path) {
  Picture p;
  int n = 0;
  if (unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &n, 4)) {
    p.rgba.assign(data, data + static_cast<size_t>(p.w) * p.h * 4);
    stbi_image_free(data);
  }
  return p;
}

TEST_F(DemoScreenTest, PictureMatchesTheReference) {
  if (!engine::FontLibrary::Instance().DefaultLatin() || !engine::FontLibrary::Instance().DefaultCjk())
    GTEST_SKIP() << "system fonts missing";
  const std::string shot = testsupport::ShotPath("", "UIDemoUI.png");
  if (!testsupport::ShootUi(shot)) GTEST_SKIP() << "SDL offscreen video could not start";

  EXPECT_TRUE(testsupport::MatchesPicture(shot, std::string(TOLVANE_SOURCE_DIR) + "/tests/ui/reference/UIDemoUI.png"));
  Picture got = Load(shot);
  // The sizes are fatal checks because the lookup below indexes with a fixed 720 and 1280.
  ASSERT_EQ(got.w, 720);
  ASSERT_EQ(got.h, 1280);

  // Checks that do not depend on the reference: the button's blue, the star's yellow.
  auto at = [&](int x, int yUp) { return &got.rgba[(static_cast<size_t>(1280 - 1 - yUp) * 720 + x) * 4]; };
  // Row 1280 - 1 - 820 = 459 from the top, so the byte offset is (459 * 720 + 200) * 4 = 1322720.
  const unsigned char* button = at(200, 820);
  EXPECT_GT(button[2], 180);
  EXPECT_LT(button[0], 100);
  const unsigned char* star = at(240, 460);
  EXPECT_GT(star[0], 200);
  EXPECT_GT(star[1], 150);
  EXPECT_LT(star[2], 100);
}
#endif

}  // namespace
}  // namespace uitest
