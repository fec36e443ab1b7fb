/*
 * Simulates particles on the CPU and draws them as tinted squares. Play seeds the generator and
 * emits the burst; Update feeds a time step to Simulate, which moves the living, removes the dead
 * and then emits by rate; Populate turns what is left into rectangles. Births go through Emit,
 * which enforces maxParticles, and take their random numbers from the shared state_, so the order
 * of draws decides how an effect looks.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265f / 180.0f;

// The sprite's window in the texture, v up as the draw list counts it.
Rect SpriteWindow(const Sprite* s) {
  if (!s) return {0, 0, 1, 1};
  const Vector4 top = s->uv();  // (0,0) top-left
  // Flipping v swaps top and bottom: 0.25 to 0.5 from the top becomes 0.5 to 0.75 from the bottom.
  return Rect::MinMaxRect(top.x, 1.0f - top.w, top.z, 1.0f - top.y);
}
}  // namespace

void ParticleSystem::RegisterType() {
  // Lets the registration be called again without registering the type twice.
  if (TypeRegistry::Instance().Find("ParticleSystem")) return;
  TypeRegistry::Instance()
      .Register<ParticleSystem, Graphic>("ParticleSystem")
      .Field("startColor", &ParticleSystem::startColor_)
      .Field("sprite", &ParticleSystem::sprite_)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSizeRatio", &ParticleSystem::endSizeRatio)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("angle", &ParticleSystem::angle)
      .Field("spread", &ParticleSystem::spread)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("fadeOut", &ParticleSystem::fadeOut)
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .Field("randomSeed", &ParticleSystem::randomSeed);
}

void ParticleSystem::OnEnable() {
  Graphic::OnEnable();
  if (playOnAwake) Play();
}

// A pooled effect put away and shown again starts fresh.
void ParticleSystem::OnDisable() {
  Graphic::OnDisable();
  Stop(true);
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

// A zero seed becomes 1, since xorshift never leaves zero. Living particles stay and count against
// the maximum.
void ParticleSystem::Play() {
  // Each play repeats the same particles.
  state_ = randomSeed != 0 ? randomSeed : 1;
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

float ParticleSystem::NextFloat() {
  // xorshift32: small, and the same on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Spawn() {
  Particle p;
  // The square root spreads births evenly over the disc: a draw of 0.25 gives half the radius,
  // which encloses a quarter of the area.
  const float r = shapeRadius * std::sqrt(NextFloat());
  const float at = NextFloat() * 360.0f * kDegToRad;
  p.position = {r * std::cos(at), r * std::sin(at)};
  const float dir = (angle + (NextFloat() * 2.0f - 1.0f) * spread) * kDegToRad;
  // Speeds vary a little so a burst does not fly as one ring.
  const float speed = startSpeed * (0.75f + 0.5f * NextFloat());
  p.velocity = {speed * std::cos(dir), speed * std::sin(dir)};
  // The floor keeps the age / lifetime division in Populate away from zero.
  p.lifetime = std::max(0.01f, startLifetime * (0.8f + 0.4f * NextFloat()));
  p.size = startSize;
  p.color = startColor_;
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  // Removing the dead before emitting frees their places under maxParticles.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!playing_) return;
  // Fractions of a particle carry over: at 10 per second and 0.016 s steps, the seventh step
  // reaches 1.12, emits one and keeps 0.12.
  emitDebt_ += rateOverTime * dt;
  const int born = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(born);
  Emit(born);
  cycleTime_ += dt;
  if (cycleTime_ < duration) return;
  if (!looping) {
    playing_ = false;
    return;
  }
  // Keeps the overshoot, so 1.05 of a 1 s cycle continues at 0.05. A step spanning several cycles
  // still gives one burst.
  cycleTime_ = std::fmod(cycleTime_, std::max(duration, 0.01f));
  Emit(burstCount);
}

void ParticleSystem::Populate(UIDrawContext& ctx) {
  if (particles_.empty()) return;
  Sprite* s = sprite();
  const int tex = s ? ctx.Texture(s->texture()) : -1;
  const Rect uv = SpriteWindow(s);
  const Color tintNow = color() * tint();
  for (const auto& p : particles_) {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // With size 16 and ratio 0.4, half-way through life the side is 16 * 0.7 = 11.2.
    const float side = p.size * (1.0f + (endSizeRatio - 1.0f) * t);
    Color c = p.color * tintNow;
    if (fadeOut) c.a *= 1.0f - t;
    ctx.AddRect(Rect(p.position.x - side / 2, p.position.y - side / 2, side, side), uv, c, tex);
  }
}

}  // namespace engine
