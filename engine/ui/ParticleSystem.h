#pragma once
// A small particle emitter that its canvas draws: particles are born around
// the object's centre, fly off at a speed in a cone, fall with gravity, and
// fade and shrink over their life. A particle keeps the start colour it was
// born with. The same seed gives the same particles, so headless runs repeat.

#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem : public Graphic {
 public:
  struct Particle {
    Vector2 position;  // in the object's local space
    Vector2 velocity;  // units per second
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
  };

  static void RegisterType();

  // The colour new particles are born with.
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Sprite* sprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* s) { sprite_ = s; }

  // Starts emitting (with the burst, if any) from the start of a cycle.
  void Play();
  // Ends emitting; living particles finish their life unless cleared.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Gives birth to count particles at once (up to the maximum).
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // Playing, or still showing particles.
  bool IsShowing() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  // Moves the system on by dt seconds: ages and moves particles, emits by rate.
  void Simulate(float dt);

  void Populate(UIDrawContext& ctx) override;
  bool HitTest(Vector2) const override { return false; }

  // Settings, as a template sets them.
  float startSize = 16;       // side of a particle at birth
  float endSizeRatio = 0.4f;  // its side at the end of its life, as a share of the start
  float startLifetime = 1;    // seconds
  float startSpeed = 100;     // units per second
  float rateOverTime = 10;    // particles per second while playing
  int burstCount = 0;         // particles born at once when a cycle starts
  int maxParticles = 50;
  float duration = 1;  // seconds of one cycle
  bool looping = true;
  bool playOnAwake = true;
  float angle = 90;         // direction of flight, degrees from +x
  float spread = 30;        // degrees either side of the direction
  float shapeRadius = 0;    // particles are born within this distance of the centre
  float gravity = 0;        // units per second squared, pulling down
  bool fadeOut = true;      // alpha falls to 0 over a particle's life
  bool useUnscaledTime = false;
  std::uint32_t randomSeed = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float NextFloat();  // in [0, 1)
  void Spawn();

  Color startColor_ = Color::white();
  Ref<Sprite> sprite_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  std::uint32_t state_ = 1;
};

}  // namespace engine
