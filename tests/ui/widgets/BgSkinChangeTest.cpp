// The background restyling adapter: the background's own sprite first, else
// the soft or dark look of its colour-adjust type; and its layout fields.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetLookup.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/foundation/services/SkinServices.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/BgSkinChange.h"

using namespace uitest;
using GameFramework::BgSkinChange;

namespace {

class BgSkinChangeTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    for (const char* name : {"soft", "dark", "own", "other"}) sprites_[name] = engine::Sprite::Create(&tex_, {0, 0, 4, 4});
    // While the scope lives, asset names resolve to the fixture's four sprites; an unknown name
    // gives null.
    lookup_ = std::make_unique<engine::AssetLookup::Scope>([this](const std::string& name, std::string_view) -> engine::Object* {
      auto it = sprites_.find(name);
      return it == sprites_.end() ? nullptr : it->second.get();
    });
  }
  void TearDown() override {
    lookup_.reset();
    WidgetTest::TearDown();
  }
  engine::Sprite* S(const std::string& name) { return sprites_.at(name).get(); }
  // An element with an image and a text under it, restyled by one adapter.
  BgSkinChange* Element(bool withText) {
    // Each call builds a new object, so image refers to the element made last, and text to the
    // last one made with a text.
    auto* rt = Box("Element", &canvas->transform(), {100, 40});
    image = rt->gameObject().AddComponent<engine::Image>();
    if (withText) text = rt->gameObject().AddComponent<engine::Text>();
    auto* c = rt->gameObject().AddComponent<BgSkinChange>();
    c->isChangeSp = c->isChangeCol = true;
    c->spInSoft = S("soft");
    c->spInDark = S("dark");
    c->colInSoft = engine::Color{0.2f, 0.2f, 0.3f, 1};
    c->colInDark = engine::Color{0.9f, 0.9f, 1, 1};
    // Skins 205 and 206 have a sprite of their own; 201 and 203 have no entry, so for them the
    // type passed to ChangeSkin decides the look.
    c->bgAdjustSpDatas = {{205, "own"}, {206, "other"}};
    return c;
  }

  // Members are destroyed in reverse order: first the lookup that reads the sprites, then the
  // sprites, then the texture they were created on.
  engine::Texture2D tex_{4, 4, "t"};
  std::map<std::string, std::unique_ptr<engine::Sprite>> sprites_;
  std::unique_ptr<engine::AssetLookup::Scope> lookup_;
  engine::Image* image = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(BgSkinChangeTest, TheBackgroundsOwnSpriteWinsElseTheSoftOrDarkLookOfItsType) {
  const engine::Color untouched{0.5f, 0.5f, 0.5f, 1};
  struct Case {
    int skin, type;
    const char* sprite;  // nullptr: the image keeps its sprite
    bool textChanges;
    bool darkColour;
  } cases[] = {
      {205, BgSkinChange::kDark, "own", false, false},   // its own sprite, no soft or dark styling at all
      {206, BgSkinChange::kSoft, "other", false, false},
      {201, BgSkinChange::kSoft, "soft", true, false},
      {203, BgSkinChange::kDark, "dark", true, true},
      {203, 7, nullptr, false, false},  // a type the look does not know changes nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.skin) + "/" + std::to_string(c.type));
    auto* adapter = Element(true);
    // The sprite is cleared and the text set to a grey that neither look uses, so a case that
    // changes nothing can be told from one that applies a look. For 205 with kDark the sprite
    // becomes "own" and the text stays grey, although colInDark is set.
    image->SetSprite(nullptr);
    text->SetColor(untouched);
    adapter->ChangeSkin(c.skin, c.type);
    EXPECT_EQ(image->sprite(), c.sprite ? S(c.sprite) : nullptr);
    const engine::Color want = !c.textChanges ? untouched : c.darkColour ? adapter->colInDark : adapter->colInSoft;
    EXPECT_EQ(text->color(), want);
  }
}

TEST_F(BgSkinChangeTest, WithItsSwitchesOffTheFoundPartsStillTakeTheLookOfTheType) {
  auto* adapter = Element(false);
  adapter->isChangeSp = adapter->isChangeCol = false;
  // Skin 205 has the entry "own", yet the dark sprite is what shows.
  adapter->ChangeSkin(205, BgSkinChange::kDark);  // the own-sprite list is only read with isChangeSp
  EXPECT_EQ(image->sprite(), S("dark"));
  // A text added later is found only with isChangeCol on.
  auto* late = adapter->gameObject().AddComponent<engine::Text>();
  // White differs from colInSoft, so a text still white after the next call was not restyled.
  late->SetColor(engine::Color::white());
  adapter->ChangeSkin(201, BgSkinChange::kSoft);
  EXPECT_EQ(late->color(), engine::Color::white());
  adapter->isChangeCol = true;
  // Same skin and type as before, so the switch alone explains the new colour. It also shows that
  // a later ChangeSkin still looks for a text that earlier calls did not pick up.
  adapter->ChangeSkin(201, BgSkinChange::kSoft);
  EXPECT_EQ(late->color(), adapter->colInSoft);
}

TEST_F(BgSkinChangeTest, ItFollowsTheSkinsFaceAndItsLayoutListDropsMalformedEntries) {
  struct DarkSkins final : Tolvane::NoSkins {
    int CurBgSkinId() override { return 203; }
    int BgColorAdjustType() override { return BgSkinChange::kDark; }
  };
  Tolvane::SkinServices().Install(std::make_unique<DarkSkins>());
  auto* adapter = Element(true);
  // Without arguments, the skin and type come from the installed service: 203 has no sprite of its
  // own, so kDark selects the dark sprite and colour.
  adapter->ChangeSkin();
  EXPECT_EQ(image->sprite(), S("dark"));
  EXPECT_EQ(text->color(), adapter->colInDark);

  const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("BgSkinChange");
  ASSERT_NE(info, nullptr) << "layouts can name it";
  const engine::FieldInfo* list = nullptr;
  for (const auto& f : info->fields)
    if (f.name == "bgAdjustSpDatas") list = &f;
  ASSERT_NE(list, nullptr);
  // Only the first entry has both a numeric skinID and a sprite. The second has text as its ID,
  // the third is no object and the fourth has no skinID. Writing replaces the two entries set by
  // Element, hence a size of 1 rather than 3.
  list->write(*adapter,
              nlohmann::json::parse(R"([{"skinID": 204, "sprite": "own"}, {"skinID": "x"}, 5, {"sprite": "other"}])"),
              engine::FieldContext{});
  ASSERT_EQ(adapter->bgAdjustSpDatas.size(), 1u);
  EXPECT_EQ(adapter->bgAdjustSpDatas[0].skinID, 204);
  // Reading back gives only the surviving entry, in the same JSON shape that was written.
  EXPECT_EQ(list->read(*adapter, engine::FieldContext{}), nlohmann::json::parse(R"([{"skinID": 204, "sprite": "own"}])"));
}

}  // namespace
