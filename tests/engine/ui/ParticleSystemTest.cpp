// The particle emitter: bursts and rates while playing, particles that live
// their lifetime and keep the start colour they were born with, stopping and
// clearing, a pooled object shown again starting over the same way, and the
// canvas drawing one fading quad per particle.
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UITypes.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// Both sources of particles are zeroed, so a test sees just the births it asks for. The lifetime
// of 1 makes ages easy to read as fractions of a life.
ParticleSystem* MakeSystem(Canvas* canvas) {
  GameObject* go = GameObject::CreateWith<RectTransform>("splash", &canvas->transform());
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->rateOverTime = 0;
  ps->burstCount = 0;
  ps->startLifetime = 1;
  return ps;
}

TEST_F(UiFixture, ParticlesAreBornByBurstAndRateAndLiveTheirLifetime) {
  auto* ps = MakeSystem(MakeCanvas("canvas"));
  ps->burstCount = 4;
  ps->rateOverTime = 10;
  ps->looping = false;
  ps->duration = 0.5f;
  ps->Play();
  // The burst is born inside Play() itself, before any time is simulated.
  EXPECT_EQ(ps->particleCount(), 4) << "the burst";
  // Five steps of 0.1 s fill the 0.5 s duration exactly, giving 10 * 0.5 = 5 births. None of the
  // burst has died yet, as the shortest life is 0.8 s.
  for (int i = 0; i < 5; ++i) ps->Simulate(0.1f);
  EXPECT_EQ(ps->particleCount(), 9) << "five more at ten a second";
  EXPECT_FALSE(ps->isPlaying()) << "a cycle that does not loop ends";
  // Showing depends on living particles and not on playing, so the last ones can fade out after
  // the cycle has ended.
  EXPECT_TRUE(ps->IsShowing());
  // One step longer than the longest life clears even the particles born last.
  ps->Simulate(1.3f);
  EXPECT_EQ(ps->particleCount(), 0) << "a lifetime is at most 1.2 of the start lifetime";
  EXPECT_FALSE(ps->IsShowing());

  ps->maxParticles = 3;
  // Emit() works although the cycle is over, and the cap cuts ten down to three.
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 3) << "never more than the maximum";
}

TEST_F(UiFixture, AParticleKeepsTheStartColourItWasBornWithAndFadesAsItAges) {
  auto* canvas = MakeCanvas("canvas");
  auto* ps = MakeSystem(canvas);
  dynamic_cast<RectTransform&>(ps->transform()).SetAnchoredPosition({0, 0});
  // Without speed, and with an end size equal to the start size, each quad stays where and as
  // large as it was born, which the exact geometry checks below rely on.
  ps->startSpeed = 0;
  ps->startSize = 10;
  ps->endSizeRatio = 1;
  ps->SetStartColor(Color(1, 0, 0, 1));
  ps->Play();
  ps->Emit(1);
  // The colour changes between two births: the first particle has to stay red.
  ps->SetStartColor(Color(0, 0, 1, 1));
  ps->Emit(1);
  ps->Simulate(0.25f);
  Layout();
  DrawList list;
  UISystem::Instance().BuildDrawList(list);
  // An assertion that ends the test, because the two quads are indexed next. They come in order of
  // birth.
  ASSERT_EQ(list.Quads().size(), 2u);
  const auto& red = list.Quads()[0];
  const auto& blue = list.Quads()[1];
  EXPECT_EQ(red.color.r, 1);
  EXPECT_EQ(red.color.b, 0);
  EXPECT_EQ(blue.color.b, 1);
  EXPECT_EQ(blue.color.r, 0);
  for (const auto* q : {&red, &blue}) {
    // After 0.25 s a life of 0.8 s is 31% gone and one of 1.2 s is 21% gone, so a fade in step
    // with age leaves an alpha of about 0.69 to 0.79, inside these bounds.
    EXPECT_GT(q->color.a, 0.65f);
    EXPECT_LT(q->color.a, 0.85f) << "a quarter of a life of 0.8 to 1.2 seconds gone";
    // Centred on the middle of the 800x600 screen, 10 units a side.
    EXPECT_FLOAT_EQ(q->v[2].x - q->v[0].x, 10);
    EXPECT_FLOAT_EQ((q->v[0].x + q->v[2].x) / 2, 400);
    EXPECT_FLOAT_EQ((q->v[0].y + q->v[2].y) / 2, 300);
  }
}

TEST_F(UiFixture, StoppingEndsBirthsAndAShownAgainObjectStartsOverTheSameWay) {
  auto* ps = MakeSystem(MakeCanvas("canvas"));
  ps->burstCount = 3;
  ps->rateOverTime = 20;
  ps->gravity = 50;
  ps->shapeRadius = 5;
  ps->Play();
  ps->Simulate(0.2f);
  // auto drops any reference, so this is a copy that outlives the clearing below. It holds the
  // burst of 3 and the 20 * 0.2 = 4 born by rate.
  const auto first = ps->particles();
  ps->Stop();
  // Still emitting, the system would gain two particles here. At 0.3 s none is old enough to die,
  // so the count must stand still.
  ps->Simulate(0.1f);
  EXPECT_EQ(ps->particleCount(), static_cast<int>(first.size())) << "stopped: none born, the living go on";
  // The flag also removes the living particles, which a plain Stop() leaves to age.
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);

  // Back from the pool: hidden clears, shown plays again from the burst.
  ps->gameObject().SetActive(false);
  ps->gameObject().SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  // The same single step as in the first run. Equal positions then show that the random choices
  // repeat too, after a restart that needed no call to Play().
  ps->Simulate(0.2f);
  ASSERT_EQ(ps->particles().size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_FLOAT_EQ(ps->particles()[i].position.x, first[i].position.x) << i;
    EXPECT_FLOAT_EQ(ps->particles()[i].position.y, first[i].position.y) << i;
  }
  ps->gameObject().SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

// A plain TEST has no SetUp(), so it calls ResetForTests() itself at both ends. The types must be
// registered before the registry can find one by name or read its fields.
TEST(ParticleSystemType, ATemplateSetsItsSettingsAndStartColour) {
  ResetForTests();
  RegisterUITypes();
  const TypeInfo* info = TypeRegistry::Instance().Find("ParticleSystem");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(TypeRegistry::Instance().IsA("ParticleSystem", "Graphic"));
  GameObject* go = GameObject::CreateWith<RectTransform>("p");
  auto* ps = go->AddComponent<ParticleSystem>();
  // The colour comes as a nested object and the others as plain numbers; the whole number 3 has to
  // arrive in gravity as a float.
  TypeRegistry::Instance().ReadFields(
      *ps, {{"startColor", {{"r", 0.5}, {"g", 0.25}, {"b", 1}, {"a", 1}}}, {"gravity", 3}, {"burstCount", 2}});
  EXPECT_FLOAT_EQ(ps->startColor().g, 0.25f);
  EXPECT_FLOAT_EQ(ps->gravity, 3);
  EXPECT_EQ(ps->burstCount, 2);
  ResetForTests();
}

}  // namespace
}  // namespace uitest
