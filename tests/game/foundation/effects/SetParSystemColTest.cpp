// The particle tint: the systems below it (inactive ones too) take the colour
// of the image its parent shows, at full alpha, and follow that image when it
// changes; a see-through image is taken again every frame; without an image
// nothing is touched.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "game/foundation/effects/SetParSystemCol.h"
#include "tests/game/foundation/RoomFixture.h"

using namespace Tolvane;

namespace {

class ParticleTint : public roomtest::RoomFixture {
 protected:
  // A wave image, the effect under it and two systems in the effect, the second one hidden.
  void Build(bool withImage) {
    auto* wave = engine::GameObject::CreateWith<engine::RectTransform>("wave");
    if (withImage) image = wave->AddComponent<engine::Image>();
    auto* effect = engine::GameObject::CreateWith<engine::RectTransform>("effect", &wave->transform());
    for (const char* name : {"drops", "mist"}) {
      auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, &effect->transform());
      systems.push_back(go->AddComponent<engine::ParticleSystem>());
    }
    systems.back()->gameObject().SetActive(false);
    tint = effect->AddComponent<SetParSystemCol>();
  }
  engine::Image* image = nullptr;
  SetParSystemCol* tint = nullptr;
  std::vector<engine::ParticleSystem*> systems;
};

TEST_F(ParticleTint, TheSystemsTakeTheImageColourAtFullAlphaAndFollowIt) {
  Build(true);
  image->SetColor(engine::Color(0.2f, 0.8f, 0.4f, 1));
  Frames(1);
  ASSERT_EQ(tint->systems().size(), 2u) << "hidden systems are collected too";
  for (auto* s : systems) EXPECT_EQ(s->startColor(), engine::Color(0.2f, 0.8f, 0.4f, 1));
  image->SetColor(engine::Color(0.9f, 0.1f, 0.1f, 1));
  Frames(1);
  for (auto* s : systems) EXPECT_EQ(s->startColor(), engine::Color(0.9f, 0.1f, 0.1f, 1));
  EXPECT_EQ(tint->parColor, engine::Color(0.9f, 0.1f, 0.1f, 1));
}

// An opaque image that keeps its colour leaves a system's own colour alone; a
// see-through one never matches the stored colour and tints again each frame.
TEST_F(ParticleTint, OnlyASeeThroughImageTintsAgainEveryFrame) {
  struct Case {
    float alpha;
    bool tintedAgain;
  } cases[] = {{1.0f, false}, {0.5f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alpha);
    systems.clear();
    Build(true);
    image->SetColor(engine::Color(0.3f, 0.3f, 0.9f, c.alpha));
    Frames(1);
    EXPECT_EQ(systems[0]->startColor(), engine::Color(0.3f, 0.3f, 0.9f, 1));
    systems[0]->SetStartColor(engine::Color::white());
    Frames(1);
    EXPECT_EQ(systems[0]->startColor(),
              c.tintedAgain ? engine::Color(0.3f, 0.3f, 0.9f, 1) : engine::Color::white());
  }
}

TEST_F(ParticleTint, WithoutAnImageAboveNothingIsTinted) {
  Build(false);
  systems[0]->SetStartColor(engine::Color(0, 1, 0, 1));
  Frames(2);
  EXPECT_EQ(systems[0]->startColor(), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(tint->parColor, engine::Color::white());
}

}  // namespace
